#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// A workbook of several sheets: which one holds the groups. Offered after
// the first sheet has been read, so 「読み込む」 on it changes nothing.
class SheetChoiceDialog final : public QDialog {
    Q_OBJECT

public:
    SheetChoiceDialog(const QString& sourceName, const QStringList& sheetNames, int current,
                      QWidget* parent = nullptr);

    // The sheet chosen, counted from 0.
    int chosenSheet() const;

    static inline const QString kTitle = QStringLiteral("シートを選ぶ");

private:
    QListWidget* list_ = nullptr;
};
