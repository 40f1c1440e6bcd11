#pragma once

#include "closerlook.h"

#include <QList>
#include <QString>

// A group's values in order, numbered as a textbook finds the median and the
// quartiles from them: the values split into a lower and an upper half, the
// middle one of an odd count set apart, each quartile at one position or the
// mean of two.

// Where a position lies for the quartiles.
enum class SortedHalf { Lower, Middle, Upper };

struct QuartilePosition {
    // 「第2四分位数（中央値）」, 「第1四分位数」, 「第3四分位数」.
    QString name;
    // 「20番目と21番目の値の平均」, or 「10番目の値」 for one position.
    QString explanation;
    // As the representative values write it: 「153.35」.
    QString value;
    // 1-based; the same for one position.
    int firstPosition = 1;
    int lastPosition = 1;

    // 「第1四分位数：10番目と11番目の値の平均 148.95」.
    QString line() const;
};

class SortedValues {
public:
    // valueDecimals: the most decimals among the group's own values, so a
    // quartile is written as the table writes it.
    SortedValues(const ValueGroup& group, int valueDecimals);

    const QString& groupName() const { return groupName_; }
    int count() const { return static_cast<int>(values_.size()); }
    // Each text is made when asked for, so a list of 100,000 values costs
    // only the rows on screen.
    // 「1番目」 for index 0.
    static QString positionText(int index);
    // As SortedValueText writes it.
    QString valueText(int index) const;
    SortedHalf halfOf(int index) const;
    // The median first, as it splits the values, then the quartiles of the
    // halves.
    const QList<QuartilePosition>& quartiles() const { return quartiles_; }

    // One line per value (番号 TAB 値), an empty line, one line per quartile
    // (名前 TAB 説明 TAB 値); LF after every line.
    QString copyText() const;

private:
    QString groupName_;
    QList<double> values_;
    QList<QuartilePosition> quartiles_;
};

// A value at 15 digits as the list writes it: its shortest form, 152.0 as
// 「152」; past the reach of fixed digits in the general form, as the table
// writes it: 「1E+300」, 「2.47032822920623E-323」.
QString SortedValueText(double shownValue);

// 「前半」, 「後半」, and for the middle value what the rule does with it.
QString SortedHalfText(SortedHalf half);
