#pragma once

#include "candidategroups.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// 「比べる列を選ぶ」: the columns of a source that could be groups, each with its
// name, 資料の個数 and first values and a check box. As many are ticked at the
// start as there is room for, and no more can be ticked than that, so the
// groups in the window never pass their limit. 「追加」 adds the ticked ones.
class ColumnChoiceDialog final : public QDialog {
    Q_OBJECT

public:
    // room: how many groups the window can still take, at least 1.
    ColumnChoiceDialog(const QString& sourceName, const QList<CandidateGroup>& groups, int room,
                       QWidget* parent = nullptr);

    // The indexes into the groups given, of the ticked ones, from the left.
    QList<int> chosenGroups() const;

    static inline const QString kTitle = QStringLiteral("比べる列を選ぶ");

private:
    void keepWithinRoom();

    QTreeWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    int room_ = 1;
};
