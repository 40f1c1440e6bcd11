#include "detailsortedlist.h"

#include "controls.h"
#include "japanesefont.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

constexpr double kListPoints = 12;
// Set apart from the halves, as the rule leaves it out of them.
const QColor kMiddleColor(0xB0, 0x30, 0x00);
const QColor kLowerHalfColor(0xEE, 0xF4, 0xFF);
const QColor kUpperHalfColor(0xFF, 0xF4, 0xE8);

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
        case Half:
            return SortedHalfText(half);
        }
        return {};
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
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
}

void DetailSortedList::showGroups(std::span<const ValueGroup> groups, int valueDecimals) {
    for (const List& list : lists_)
        delete list.box;
    lists_.clear();
    for (const ValueGroup& group : groups) {
        const int index = static_cast<int>(lists_.size());
        List list;
        list.box = new QWidget(this);
        auto* column = new QVBoxLayout(list.box);
        column->setContentsMargins(0, 0, 0, 0);
        if (groups.size() > 1) {
            auto* name = new QLabel(group.name(), list.box);
            name->setFont(JapaneseGothicFont(kListPoints, true));
            column->addWidget(name);
        }
        list.model = new SortedValuesModel(SortedValues(group, valueDecimals), list.box);
        list.view = new QTableView(list.box);
        SetNames(list.view, u"SortedValues%1"_s.arg(index + 1),
                 groups.size() > 1 ? group.name() + u"の資料を小さい順に"_s
                                   : u"資料を小さい順に"_s);
        list.view->setFont(JapaneseGothicFont(kListPoints));
        list.view->setModel(list.model);
        list.view->verticalHeader()->hide();
        // Rows of one height, so the view never measures 100,000 of them.
        list.view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        list.view->verticalHeader()->setDefaultSectionSize(list.view->fontMetrics().height() + 4);
        list.view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list.view->horizontalHeader()->setStretchLastSection(true);
        list.view->setSelectionBehavior(QAbstractItemView::SelectRows);
        list.view->setContextMenuPolicy(Qt::CustomContextMenu);
        list.view->installEventFilter(this);
        connect(list.view, &QWidget::customContextMenuRequested, this,
                [this, index](const QPoint& at) {
                    openMenu(index, lists_[std::size_t(index)].view->viewport()->mapToGlobal(at));
                });
        column->addWidget(list.view, 1);
        QStringList lines;
        for (const QuartilePosition& quartile : list.model->values().quartiles())
            lines.append(quartile.line());
        auto* quartiles = new QLabel(lines.join(u'\n'), list.box);
        quartiles->setObjectName(u"SortedQuartiles%1"_s.arg(index + 1));
        quartiles->setFont(JapaneseGothicFont(kListPoints));
        quartiles->setWordWrap(true);
        quartiles->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(quartiles);
        layout()->addWidget(list.box);
        lists_.push_back(list);
    }
}

QString DetailSortedList::copyText(int list) const {
    return lists_[std::size_t(list)].model->values().copyText();
}

void DetailSortedList::copy(int list) const {
    QGuiApplication::clipboard()->setText(copyText(list));
}

void DetailSortedList::openMenu(int list, QPoint globalPosition) {
    QMenu menu(this);
    menu.setObjectName(u"SortedListMenu"_s);
    menu.addAction(u"コピー"_s, this, [this, list] { copy(list); });
    menu.exec(globalPosition);
}

bool DetailSortedList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        QTableView* view = lists_[i].view;
        if (watched != view)
            continue;
        if (key->matches(QKeySequence::Copy)) {
            copy(static_cast<int>(i));
            return true;
        }
        // The menu key reaches the view's own menu request; Shift+F10 does
        // not on every desktop.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            const QRect current = view->visualRect(view->currentIndex());
            openMenu(static_cast<int>(i), view->viewport()->mapToGlobal(
                                              current.isValid() ? current.center() : QPoint(8, 8)));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
