#pragma once

#include "sortedvalues.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <span>
#include <vector>

class QComboBox;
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

// 「資料を小さい順に並べる」: one group's values in order, under them the
// positions its quartiles are read from. With several groups a choice above
// the list names the group shown: eight lists side by side would leave none
// of them room to be read. The list's menu (right click, the menu key,
// Shift+F10) and Ctrl+C copy it as text.
class DetailSortedList final : public QWidget {
    Q_OBJECT

public:
    explicit DetailSortedList(QWidget* parent = nullptr);

    // The group shown stays while one of its name is among the new groups.
    void showGroups(std::span<const ValueGroup> groups);
    int groupCount() const { return static_cast<int>(groups_.size()); }
    // The group shown, by its index in the groups given.
    int shownGroup() const { return shown_; }
    void showGroup(int group);
    QString copyText() const;
    void copy() const;
    // The choice of the group, while there is one, then the list; made once,
    // so the window sets their Tab order once.
    QList<QWidget*> focusOrder() const;
    // As wide as a list of the longest numbers needs.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The group's rows and quartiles, whatever was shown before.
    void present(int group);
    void openMenu(QPoint globalPosition);

    std::vector<SortedValues> groups_;
    int shown_ = -1;
    QComboBox* chooser_ = nullptr;
    QTableView* view_ = nullptr;
    SortedValuesModel* model_ = nullptr;
    QLabel* quartiles_ = nullptr;
};
