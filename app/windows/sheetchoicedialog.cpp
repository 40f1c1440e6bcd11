/*
 * Asks which sheet of a workbook to read, and hands back only a row number. The constructor fills
 * the list and selects a starting row; after the dialog closes, chosenSheet() reads the selection
 * from the same list, so the dialog must still exist then.
 */
#include "sheetchoicedialog.h"

#include <algorithm>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SheetChoiceDialog::SheetChoiceDialog(const QString& sourceName, const QStringList& sheetNames,
                                     int current, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kTitle);
    setObjectName(u"sheetChoiceDialog"_s);

    auto* explanation =
        new QLabel(u"資料【 "_s + sourceName +
                   u" 】にはシートがいくつかあります。列を読むシートを選びましょう。"_s);
    explanation->setWordWrap(true);

    list_ = new QListWidget;
    list_->setObjectName(u"sheetList"_s);
    list_->setAccessibleName(u"シート"_s);
    list_->addItems(sheetNames);
    // An index outside the list falls back to the first sheet: with 3 sheets, 3 or -1 selects row
    // 0.
    list_->setCurrentRow(current >= 0 && current < sheetNames.size() ? current : 0);

    auto* buttons = new QDialogButtonBox;
    QPushButton* read = buttons->addButton(u"読み込む"_s, QDialogButtonBox::AcceptRole);
    read->setObjectName(u"readSheetButton"_s);
    read->setDefault(true);
    QPushButton* cancel = buttons->addButton(u"キャンセル"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"cancelSheetButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

int SheetChoiceDialog::chosenSheet() const {
    // An empty list has the current row -1, which becomes 0 here.
    return std::max(list_->currentRow(), 0);
}
