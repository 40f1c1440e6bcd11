#include "sortedvalues.h"

#include "exactdecimal.h"
#include "numberconversions.h"
#include "showndecimal.h"
#include "valuesummary.h"

using namespace Qt::StringLiterals;

namespace {

// The middle of count values from the 1-based position first: one position
// for an odd count, two for an even one.
QuartilePosition MiddleOf(QString name, int first, int count, const Exact& value,
                          int valueDecimals) {
    QuartilePosition position;
    position.name = std::move(name);
    position.firstPosition = first + (count + 1) / 2 - 1;
    position.lastPosition = first + count / 2;
    const QString low = SortedValues::positionText(position.firstPosition - 1);
    position.explanation = position.firstPosition == position.lastPosition
                               ? low + u"の値"_s
                               : low + u"と"_s +
                                     SortedValues::positionText(position.lastPosition - 1) +
                                     u"の値の平均"_s;
    // As the window's own row writes it.
    position.value = RepresentativeText(value, valueDecimals);
    return position;
}

} // namespace

QString QuartilePosition::line() const {
    return name + u"："_s + explanation + u' ' + value;
}

SortedValues::SortedValues(const ValueGroup& group, int valueDecimals)
    : groupName_(group.name())
    , values_(group.sortedValues()) {
    const int n = count();
    if (n == 0)
        return;
    const ValueSummary& summary = group.summary();
    // The halves hold n / 2 values each, so an odd count leaves the middle
    // value out of both; a single value is all three quartiles.
    const int half = n / 2;
    const int halfCount = half == 0 ? 1 : half;
    quartiles_ = {
        MiddleOf(u"第2四分位数（中央値）"_s, 1, n, summary.median, valueDecimals),
        MiddleOf(u"第1四分位数"_s, 1, halfCount, summary.firstQuartile, valueDecimals),
        MiddleOf(u"第3四分位数"_s, n - halfCount + 1, halfCount, summary.thirdQuartile,
                 valueDecimals),
    };
}

QString SortedValues::positionText(int index) {
    return QString::number(index + 1) + u"番目"_s;
}

QString SortedValues::valueText(int index) const {
    return SortedValueText(values_[index]);
}

QString SortedValueText(double shownValue) {
    // 1e300 and subnormal values as the table writes them: their fixed
    // digits would run to hundreds.
    return ShortestOrGeneralText(ToShownDecimal(shownValue));
}

SortedHalf SortedValues::halfOf(int index) const {
    const int half = count() / 2;
    if (index < half)
        return SortedHalf::Lower;
    if (index >= count() - half)
        return SortedHalf::Upper;
    return SortedHalf::Middle;
}

QString SortedValues::copyText() const {
    QString text;
    text.reserve(count() * 12);
    for (int i = 0; i < count(); ++i)
        text += QString::number(i + 1) + u'\t' + valueText(i) + u'\n';
    text += u'\n';
    for (const QuartilePosition& quartile : quartiles_)
        text += quartile.name + u'\t' + quartile.explanation + u'\t' + quartile.value + u'\n';
    return text;
}

QString SortedHalfText(SortedHalf half) {
    switch (half) {
    case SortedHalf::Lower:
        return u"前半"_s;
    case SortedHalf::Upper:
        return u"後半"_s;
    case SortedHalf::Middle:
        break;
    }
    return u"まん中（前半にも後半にも入れない）"_s;
}
