/*
 * Keeps a SortedValues for each group and shows one of them at a time as a table, with its
 * quartile lines below. Each change of the group shown passes through present, which brings
 * shown_, the chooser, the quartile label and the table's model into step. The model is made only
 * while the widget is visible: showEvent supplies a missing one by calling present again. Copying
 * reads groups_ directly, so it works whether or not there is a model.
 */
#include "detailsortedlist.h"

#include "controls.h"
#include "japanesefont.h"
#include "valuesummary.h"

#include <algorithm>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

constexpr double kListPoints = 12;
// Set apart from the halves, as the rule leaves it out of them.
const QColor kMiddleColor(0xB0, 0x30, 0x00);
const QColor kLowerHalfColor(0xEE, 0xF4, 0xFF);
const QColor kUpperHalfColor(0xFF, 0xF4, 0xE8);

// The order here is the order on screen, as the view's column numbers are compared with these
// names. ColumnCount must stay last to be the count, 3; a new column also needs its case in data
// and headerData.
enum Column { Number, Value, Half, ColumnCount };

} // namespace

SortedValuesModel::SortedValuesModel(SortedValues values, QObject* parent)
    : QAbstractTableModel(parent)
    , values_(std::move(values)) {}

int SortedValuesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : values_.count();
}

int SortedValuesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SortedValuesModel::data(const QModelIndex& index, int role) const {
    // An index that is invalid or past the last row gets an empty QVariant before halfOf or
    // valueText is asked for the row.
    if (!index.isValid() || index.row() >= values_.count())
        return {};
    const int row = index.row();
    const SortedHalf half = values_.halfOf(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case Number:
            return SortedValues::positionText(row);
        case Value:
            return values_.valueText(row);
        // Only the shown text is shortened: AccessibleTextRole gets SortedHalfText for the middle
        // row as for the others.
        case Half:
            // The list stands narrow beside the box plots: the middle row
            // says まん中 there, and why in its tooltip.
            return half == SortedHalf::Middle && role == Qt::DisplayRole ? u"まん中"_s
                                                                         : SortedHalfText(half);
        }
        return {};
    case Qt::ToolTipRole:
        return index.column() == Half && half == SortedHalf::Middle ? QVariant(SortedHalfText(half))
                                                                    : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == Half ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (half == SortedHalf::Middle)
            return {};
        return half == SortedHalf::Lower ? kLowerHalfColor : kUpperHalfColor;
    case Qt::ForegroundRole:
        return half == SortedHalf::Middle ? QVariant(kMiddleColor) : QVariant();
    default:
        return {};
    }
}

QVariant SortedValuesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Number:
        return u"番号"_s;
    case Value:
        return u"値"_s;
    case Half:
        return u"前半・後半"_s;
    }
    return {};
}

DetailSortedList::DetailSortedList(QWidget* parent)
    : QWidget(parent) {
    setObjectName(u"SortedList"_s);
    setAccessibleName(u"資料を小さい順に並べる"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    chooser_ = new QComboBox(this);
    SetNames(chooser_, u"SortedGroupChoice"_s, u"並べる組"_s);
    chooser_->setFont(JapaneseGothicFont(kListPoints));
    chooser_->hide();
    // activated is sent only for a choice made by the user, so the setCurrentIndex in present does
    // not come back through showGroup.
    connect(chooser_, &QComboBox::activated, this, &DetailSortedList::showGroup);
    column->addWidget(chooser_);

    view_ = new QTableView(this);
    SetNames(view_, u"SortedValues"_s, u"資料を小さい順に"_s);
    view_->setFont(JapaneseGothicFont(kListPoints));
    view_->verticalHeader()->hide();
    // Rows of one height, so the view never measures 100,000 of them.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Measured from the view's font, so it must follow setFont above.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the list rather than walk its cells; the arrows walk them.
    view_->setTabKeyNavigation(false);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees the view's keys before the view does, so Ctrl+C can copy the whole list
    // where the table view itself would copy only the current cell.
    view_->installEventFilter(this);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { openMenu(view_->viewport()->mapToGlobal(at)); });
    column->addWidget(view_, 1);

    quartiles_ = new QLabel(this);
    quartiles_->setObjectName(u"SortedQuartiles"_s);
    quartiles_->setFont(JapaneseGothicFont(kListPoints));
    quartiles_->setWordWrap(true);
    quartiles_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(quartiles_);
}

void DetailSortedList::showGroups(std::span<const ValueGroup> groups) {
    // The name is read before groups_ is cleared, as shown_ is an index into the old groups.
    // Example: B is shown out of A, B; the new groups are A, C, B; shown becomes 2 and B stays. If
    // no name matches, shown keeps 0, the first group.
    const QString shownName = shown_ >= 0 ? groups_[std::size_t(shown_)].groupName() : QString();
    // As the tables write the groups' values: with the most decimals any has.
    int valueDecimals = 0;
    // A pass of its own, because each SortedValues needs the maximum over all groups when it is
    // made: groups with 0 and 2 decimals are both given 2.
    for (const ValueGroup& group : groups)
        valueDecimals = std::max(valueDecimals, group.summary().decimals);
    groups_.clear();
    const QSignalBlocker quiet(chooser_);
    chooser_->clear();
    int shown = 0;
    for (const ValueGroup& group : groups) {
        if (group.name() == shownName)
            shown = static_cast<int>(groups_.size());
        groups_.emplace_back(group, valueDecimals);
        chooser_->addItem(group.name());
    }
    chooser_->setVisible(groups_.size() > 1);
    present(groups_.empty() ? -1 : shown);
}

// An index at or past groupCount() is ignored, and so is the group already shown, unless its rows
// are still missing while the list is visible.
void DetailSortedList::showGroup(int group) {
    if (group < groupCount() && (group != shown_ || (!model_ && isVisible())))
        present(group);
}

// Takes an index into groups_, or -1 for no group, which empties the quartile label, the chooser's
// selection and the table.
void DetailSortedList::present(int group) {
    shown_ = group;
    {
        const QSignalBlocker quiet(chooser_);
        chooser_->setCurrentIndex(group);
    }
    view_->setAccessibleName(groups_.size() > 1
                                 ? chooser_->itemText(group) + u"の資料を小さい順に"_s
                                 : u"資料を小さい順に"_s);
    QStringList lines;
    if (group >= 0)
        for (const QuartilePosition& quartile : groups_[std::size_t(group)].quartiles())
            lines.append(quartile.line());
    quartiles_->setText(lines.join(u'\n'));
    // The rows wait until the list is shown: the groups change at every
    // load and rename while the list is mostly not ticked.
    SortedValuesModel* old = model_;
    model_ = group >= 0 && isVisible() ? new SortedValuesModel(groups_[std::size_t(group)], this)
                                       : nullptr;
    // The view is moved to the new model before the old one is deleted, so it is not left pointing
    // to a deleted model. The view does not own its model, and as a child of this widget each old
    // one would otherwise live until the widget goes.
    view_->setModel(model_);
    delete old;
}

void DetailSortedList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Rows already made are kept while the list is hidden and shown again; a present that ran
    // while hidden leaves model_ null, and its rows are made here.
    if (!model_ && shown_ >= 0)
        present(shown_);
}

QList<QWidget*> DetailSortedList::focusOrder() const {
    return {chooser_, view_};
}

QSize DetailSortedList::sizeHint() const {
    // 番号 and 値 at their longest and the halves' heading, the view's
    // frame and scroll bar: the box plots keep the rest of the tab.
    const QFontMetrics metrics(view_->font());
    // Room around the text of one column: a header margin of 4 gives 2 × 4 + 8 = 16, and so 48 for
    // the three columns.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view_) + 8;
    const int columns = metrics.horizontalAdvance(u"100000番目"_s) +
                        metrics.horizontalAdvance(u"0000.00"_s) +
                        metrics.horizontalAdvance(u"前半・後半"_s) + 3 * padding;
    const int frame =
        2 * view_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    return {columns + frame, QWidget::sizeHint().height()};
}

QString DetailSortedList::copyText() const {
    return shown_ >= 0 ? groups_[std::size_t(shown_)].copyText() : QString();
}

void DetailSortedList::copy() const {
    if (shown_ >= 0)
        QGuiApplication::clipboard()->setText(copyText());
}

void DetailSortedList::openMenu(QPoint globalPosition) {
    QMenu menu(this);
    menu.setObjectName(u"SortedListMenu"_s);
    menu.addAction(u"コピー"_s, this, [this] { copy(); });
    menu.exec(globalPosition);
}

bool DetailSortedList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    // The menu key reaches the view's own menu request; Shift+F10 does not
    // on every desktop.
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
        // visualRect is empty without a current cell; the menu then opens near the view's top left
        // corner, at (8, 8).
        const QRect current = view_->visualRect(view_->currentIndex());
        openMenu(
            view_->viewport()->mapToGlobal(current.isValid() ? current.center() : QPoint(8, 8)));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
