#pragma once

#include "worksheetchoices.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;

// 「ワークシート」: what the worksheet leaves blank, and whether the answer
// page comes with it. Its default button, 「保存」 or 「印刷」, goes on.
class WorksheetDialog final : public QDialog {
    Q_OBJECT

public:
    // valueNames: the representative values in the table's order. Without
    // a 累積度数 column (compared groups) its box is not offered.
    WorksheetDialog(WorksheetOutput output, const QStringList& valueNames,
                    bool cumulativeFrequencies, const WorksheetChoices& start,
                    QWidget* parent = nullptr);

    WorksheetChoices choices() const;

    static inline const QString kTitle = QStringLiteral("ワークシート");

private:
    QCheckBox* classMarks_ = nullptr;
    QCheckBox* frequencies_ = nullptr;
    QCheckBox* relativeFrequencies_ = nullptr;
    QCheckBox* cumulativeFrequencies_ = nullptr;
    QCheckBox* cumulativeRelativeFrequencies_ = nullptr;
    QList<QCheckBox*> values_;
    QCheckBox* histogram_ = nullptr;
    QCheckBox* answerPage_ = nullptr;
};
