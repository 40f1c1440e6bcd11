/*
 * Lists the candidate columns as rows with check boxes and keeps the ticks within the room left.
 * Rows stand in the order of the groups given, so a row's number is also its group's index. A
 * changed tick runs keepWithinRoom(), which counts through chosenGroups() and then enables or
 * disables the rows and the add button. The caller reads the same chosenGroups() once the dialog
 * is accepted.
 */
#include "columnchoicedialog.h"

#include "numberconversions.h"

#include <algorithm>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Enough to recognise a column by its first values.
constexpr int kShownValues = 5;

// Six values show the first five and then the ellipsis; five show no ellipsis, and an empty list
// gives an empty text.
QString FirstValues(const QList<double>& values) {
    QStringList shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(values.size(), kShownValues); ++i)
        shown.append(FormatNumber(values[i], NumberPattern::Width2).trimmed());
    QString text = shown.join(u"、"_s);
    if (values.size() > kShownValues)
        text += u"、…"_s;
    return text;
}

} // namespace

// A room below 1 counts as 1, so that there is a column to tick.
ColumnChoiceDialog::ColumnChoiceDialog(const QString& sourceName,
                                       const QList<CandidateGroup>& groups, int room,
                                       QWidget* parent)
    : QDialog(parent)
    , room_(std::max(room, 1)) {
    setWindowTitle(kTitle);
    setObjectName(u"columnChoiceDialog"_s);

    auto* explanation =
        new QLabel(u"資料【 "_s + sourceName + u" 】の列から、比べる列を選びましょう（"_s +
                   QString::number(room_) + u"つまで）。"_s);
    explanation->setObjectName(u"columnChoiceExplanation"_s);
    explanation->setWordWrap(true);

    list_ = new QTreeWidget;
    list_->setObjectName(u"columnList"_s);
    list_->setAccessibleName(u"比べる列"_s);
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({u"列"_s, u"名前"_s, u"資料の個数"_s, u"はじめの値"_s});
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const CandidateGroup& group = groups[i];
        auto* item = new QTreeWidgetItem(list_, {group.column, group.name,
                                                 QString::number(group.values.size()),
                                                 FirstValues(group.values)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The first room_ rows start ticked: with room for 3 and five columns, rows 0 to 2.
        // itemChanged is connected only further down, so filling the list does not run
        // keepWithinRoom().
        item->setCheckState(0, i < room_ ? Qt::Checked : Qt::Unchecked);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox;
    add_ = buttons->addButton(u"追加"_s, QDialogButtonBox::AcceptRole);
    add_->setObjectName(u"addColumnsButton"_s);
    add_->setDefault(true);
    QPushButton* cancel = buttons->addButton(u"キャンセル"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"cancelColumnsButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemChanged, this, [this] { keepWithinRoom(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // The ticks set while filling went unnoticed, so the first state of the rows and of the add
    // button is worked out here, once both exist.
    keepWithinRoom();
    resize(std::max(sizeHint().width(), 480), sizeHint().height());
}

QList<int> ColumnChoiceDialog::chosenGroups() const {
    QList<int> chosen;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        if (list_->topLevelItem(i)->checkState(0) == Qt::Checked)
            chosen.append(i);
    }
    return chosen;
}

// Once the room is taken, the unticked columns cannot be ticked; 追加 needs
// at least one ticked.
void ColumnChoiceDialog::keepWithinRoom() {
    const qsizetype ticked = chosenGroups().size();
    // Changing an item's flags emits itemChanged as well, which would call this method again from
    // inside its own loop.
    const QSignalBlocker blocker(list_);
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        // A ticked row stays enabled so that it can be unticked: with room for 2 and rows 0 and 1
        // ticked, row 2 is disabled until one of them is cleared.
        const bool mayTick = item->checkState(0) == Qt::Checked || ticked < room_;
        item->setFlags(mayTick ? item->flags() | Qt::ItemIsEnabled
                               : item->flags() & ~Qt::ItemIsEnabled);
    }
    add_->setEnabled(ticked > 0);
}
