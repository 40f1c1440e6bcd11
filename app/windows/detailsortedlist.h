#pragma once

#include "sortedvalues.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <span>
#include <vector>

class QLabel;
class QTableView;

// One group's sorted values as rows of 番号, 値 and which half: a model that
// writes a row only when the view asks for it, so that 100,000 values cost
// the rows on screen.
class SortedValuesModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SortedValuesModel(SortedValues values, QObject* parent = nullptr);

    const SortedValues& values() const { return values_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    SortedValues values_;
};

// 「資料を小さい順に並べる」: each group's values in order beside each other,
// under each list the positions its quartiles are read from. A list's menu
// (right click, the menu key, Shift+F10) and Ctrl+C copy it as text.
class DetailSortedList final : public QWidget {
    Q_OBJECT

public:
    explicit DetailSortedList(QWidget* parent = nullptr);

    // valueDecimals: as the table writes its values.
    void showGroups(std::span<const ValueGroup> groups, int valueDecimals);
    int listCount() const { return static_cast<int>(lists_.size()); }
    QString copyText(int list) const;
    void copy(int list) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct List {
        QWidget* box = nullptr;
        QTableView* view = nullptr;
        SortedValuesModel* model = nullptr;
    };
    void openMenu(int list, QPoint globalPosition);

    std::vector<List> lists_;
};
