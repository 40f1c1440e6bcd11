/*
 * Turns a set of worksheet choices into check boxes and back again. The constructor ticks the
 * boxes from the choices it is given, and choices() builds a new set from the boxes as they stand.
 * Nothing is saved or printed here: the output kind only picks the text of the accepting button.
 * Both directions must cover the same fields, or a choice would fall back to its default on the
 * way through.
 */
#include "worksheetdialog.h"

#include "controls.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The representative values stand in this many columns, so that fourteen
// of them keep the dialog on a small screen.
constexpr int kValueColumns = 2;

// The box's parent is the group box whose grid it joins. The span counts columns only; a box takes
// one row.
QCheckBox* AddBox(QWidget* parent, QGridLayout* grid, int row, int column, const QString& name,
                  const QString& text, bool checked, int columnSpan = 1) {
    auto* box = new QCheckBox(text, parent);
    SetNames(box, name, text);
    box->setChecked(checked);
    grid->addWidget(box, row, column, 1, columnSpan);
    return box;
}

} // namespace

WorksheetDialog::WorksheetDialog(WorksheetOutput output, const QStringList& valueNames,
                                 bool cumulativeFrequencies, const WorksheetChoices& start,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kTitle);
    setObjectName(u"WorksheetDialog"_s);

    auto* blanks = new QGroupBox(u"空らんにするもの"_s, this);
    blanks->setObjectName(u"WorksheetBlanks"_s);
    auto* table = new QGridLayout(blanks);
    classMarks_ = AddBox(blanks, table, 0, 0, u"BlankClassMarks"_s, u"階級値"_s, start.classMarks);
    frequencies_ = AddBox(blanks, table, 0, 1, u"BlankFrequencies"_s, u"度数"_s, start.frequencies);
    relativeFrequencies_ = AddBox(blanks, table, 0, 2, u"BlankRelativeFrequencies"_s, u"相対度数"_s,
                                  start.relativeFrequencies);
    cumulativeFrequencies_ = AddBox(blanks, table, 1, 0, u"BlankCumulativeFrequencies"_s,
                                    u"累積度数"_s, start.cumulativeFrequencies);
    // Disabling leaves the tick alone, so choices() still reports the value that came in through
    // start.
    cumulativeFrequencies_->setEnabled(cumulativeFrequencies);
    cumulativeRelativeFrequencies_ =
        AddBox(blanks, table, 1, 1, u"BlankCumulativeRelativeFrequencies"_s, u"累積相対度数"_s,
               start.cumulativeRelativeFrequencies);
    // Spans all three columns, so its long text does not widen the first one.
    histogram_ = AddBox(blanks, table, 2, 0, u"BlankHistogram"_s,
                        u"ヒストグラム（軸と目もりだけ）"_s, start.histogram, 3);

    auto* values = new QGroupBox(u"代表値"_s, this);
    values->setObjectName(u"WorksheetValues"_s);
    auto* valueGrid = new QGridLayout(values);
    for (qsizetype i = 0; i < valueNames.size(); ++i) {
        const QString& name = valueNames[i];
        // Fills row by row: the fourth name, i = 3, goes to row 1, column 1, and its object name
        // ends in 4, as those count from 1. A name in start.values that is not among valueNames
        // gets no box and so is missing from choices().
        values_.append(AddBox(values, valueGrid, int(i) / kValueColumns, int(i) % kValueColumns,
                              u"BlankValue%1"_s.arg(i + 1), name, start.values.contains(name)));
    }

    answerPage_ = new QCheckBox(u"答えのページもつける"_s, this);
    SetNames(answerPage_, u"AnswerPage"_s, u"答えのページもつける"_s);
    answerPage_->setChecked(start.answerPage);

    auto* buttons = new QDialogButtonBox(this);
    const QString goText = output == WorksheetOutput::Save ? u"保存"_s : u"印刷"_s;
    QPushButton* go = buttons->addButton(goText, QDialogButtonBox::AcceptRole);
    SetNames(go, u"WorksheetGo"_s, goText);
    go->setDefault(true);
    QPushButton* cancel = buttons->addButton(u"キャンセル"_s, QDialogButtonBox::RejectRole);
    SetNames(cancel, u"WorksheetCancel"_s, u"キャンセル"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(blanks);
    layout->addWidget(values);
    layout->addWidget(answerPage_);
    layout->addWidget(buttons);
    // The keyboard starts at the first box rather than on a button; Enter still presses the
    // default one.
    classMarks_->setFocus();
}

WorksheetChoices WorksheetDialog::choices() const {
    WorksheetChoices choices;
    choices.classMarks = classMarks_->isChecked();
    choices.frequencies = frequencies_->isChecked();
    choices.relativeFrequencies = relativeFrequencies_->isChecked();
    // Kept as it was where there is no such column, for the next worksheet.
    choices.cumulativeFrequencies = cumulativeFrequencies_->isChecked();
    choices.cumulativeRelativeFrequencies = cumulativeRelativeFrequencies_->isChecked();
    // The box's text is the value's name, so it must stay exactly as given for the next dialog's
    // start.values to match. The names come out in the order of valueNames.
    for (QCheckBox* box : values_)
        if (box->isChecked())
            choices.values.append(box->text());
    choices.histogram = histogram_->isChecked();
    choices.answerPage = answerPage_->isChecked();
    return choices;
}
