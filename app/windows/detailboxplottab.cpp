/*
 * Turns the compared groups into the content of one picture and builds it anew when the groups,
 * the message, the text scale or a drawing choice changes. showGroups() keeps the table in the
 * order added; redraw() derives the shown rows from it, and content() joins them with the choices
 * for the surface to lay out. The copied text is made from the same shown rows, so it follows the
 * picture's order.
 */
#include "detailboxplottab.h"

#include "controls.h"
#include "detailsortedlist.h"
#include "detailsurface.h"
#include "japanesefont.h"

#include <numeric>
#include <QBoxLayout>
#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

constexpr double kControlPoints = 12;

} // namespace

BoxPlotTab::BoxPlotTab(TextInkQuery& measure, QWidget* parent)
    : QWidget(parent)
    , measure_(measure) {
    setObjectName(u"BoxPlotTab"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(6);
    auto* choices = new QHBoxLayout;
    // For the choices that change the picture: a toggle runs redraw(), which starts again from the
    // stored table, so the groups need not be handed over again.
    const auto addChoice = [&](const QString& name, const QString& text) {
        auto* box = new QCheckBox(text, this);
        SetNames(box, name, text);
        box->setFont(JapaneseGothicFont(kControlPoints));
        choices->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &BoxPlotTab::redraw);
        return box;
    };
    values_ = addChoice(u"BoxPlotValues"_s, u"値を表示"_s);
    byMedian_ = addChoice(u"BoxPlotsByMedian"_s, u"中央値の大きい順に並べる"_s);
    outliers_ = addChoice(u"BoxPlotOutliers"_s, u"外れ値を ○ で表す"_s);
    // Beside the box plots, where the quartiles they are drawn at are found.
    sortedChoice_ = new QCheckBox(u"資料を小さい順に並べる"_s, this);
    // Built apart from the other choices because its toggle only shows or hides the list and needs
    // no redraw.
    SetNames(sortedChoice_, u"SortedValuesChoice"_s, u"資料を小さい順に並べる"_s);
    sortedChoice_->setFont(JapaneseGothicFont(kControlPoints));
    choices->addWidget(sortedChoice_);
    choices->addStretch(1);
    column->addLayout(choices);
    auto* drawings = new QHBoxLayout;
    drawings->setSpacing(8);
    // Made before the picture, so that Tab reaches the list first, as it stands.
    sortedList_ = new DetailSortedList(this);
    sortedList_->hide();
    connect(sortedChoice_, &QCheckBox::toggled, sortedList_, &QWidget::setVisible);
    drawings->addWidget(sortedList_);
    surface_ = new DetailSurface(this);
    SetNames(surface_, u"BoxPlotPicture"_s, u"箱ひげ図"_s);
    drawings->addWidget(surface_, 1);
    column->addLayout(drawings, 1);
    // Comes last because redraw() uses the surface and the check boxes; without groups yet, it
    // sets a content with an empty message.
    redraw();
}

void BoxPlotTab::showGroups(std::span<const ValueGroup> groups, const QString& axisTitle) {
    message_.clear();
    axisTitle_ = axisTitle;
    table_ = MakeBoxPlotTable(groups);
    // These are indexes into the rows of table_, so both have to be made from the same groups.
    medianOrder_ = OrderByMedian(groups);
    sortedList_->showGroups(groups);
    redraw();
}

// The old axis title and median order stay behind, but neither is read while there is no table.
void BoxPlotTab::showMessage(const QString& message) {
    message_ = message;
    table_.reset();
    sortedList_->showGroups({});
    redraw();
}

void BoxPlotTab::setTextScale(double scale) {
    if (scale == textScale_)
        return;
    textScale_ = scale;
    redraw();
}

QString BoxPlotTab::copyText() const {
    return shown_ ? BoxPlotCopyText(*shown_) : QString();
}

QList<QWidget*> BoxPlotTab::tabOrder() const {
    return QList<QWidget*>{values_, byMedian_, outliers_, sortedChoice_} +
           sortedList_->focusOrder() + QList<QWidget*>{surface_};
}

void BoxPlotTab::redraw() {
    shown_.reset();
    shownOrder_.clear();
    if (table_) {
        // The copy also gives the list its length; unless sorting is ticked, the indexes are
        // overwritten with 0, 1, 2 and so on. A median order of 1, 2, 0 shows row 1 of the table
        // first.
        shownOrder_ = medianOrder_;
        if (!byMedian_->isChecked())
            std::iota(shownOrder_.begin(), shownOrder_.end(), 0);
        BoxPlotTable shown;
        for (const int index : shownOrder_)
            shown.rows.append(table_->rows[index]);
        shown_ = std::move(shown);
    }
    // Stored in the member before the surface gets its layout function, which reads content_ when
    // it is called and not a copy taken now. That function also uses measure_, which therefore has
    // to outlive the tab.
    content_ = content();
    surface_->setPictureLayout(
        [this](QSizeF size) { return LayOutBoxPlotTab(content_, size, measure_); });
    surface_->drawIfStale();
}

BoxPlotTabContent BoxPlotTab::content() const {
    BoxPlotTabContent content;
    content.textScale = textScale_;
    if (!shown_) {
        content.message = message_;
        return content;
    }
    content.axisTitle = axisTitle_;
    for (const BoxPlotColumn& column : BoxPlotColumns())
        content.headings.append(column.shownName);
    const bool values = values_->isChecked();
    const bool outliers = outliers_->isChecked();
    for (qsizetype i = 0; i < shown_->rows.size(); ++i) {
        const BoxPlotRow& row = shown_->rows[i];
        BoxPlotTabContent::Plot plot;
        plot.name = row.name;
        // The ink goes by the place in which the group was added: in the shown order 1, 2, 0 the
        // first plot has ink 1, so sorting does not change a group's ink.
        plot.ink = std::size_t(shownOrder_[i]);
        plot.hasValues = row.hasValues;
        plot.minimum = row.minimum;
        plot.firstQuartile = row.firstQuartile;
        plot.median = row.median;
        plot.thirdQuartile = row.thirdQuartile;
        plot.maximum = row.maximum;
        // With a minimum of 2 and a lowestUsual of 10, the low whisker ends at 10 while outliers
        // are marked, and at 2 otherwise.
        plot.lowWhisker = outliers ? row.lowestUsual : row.minimum;
        plot.highWhisker = outliers ? row.highestUsual : row.maximum;
        if (outliers)
            plot.outliers.assign(row.outliers.begin(), row.outliers.end());
        // 最小値, the quartiles and 最大値 as the table writes them.
        if (values && row.hasValues)
            plot.valueTexts = {row.texts[1], row.texts[2], row.texts[3], row.texts[4],
                               row.texts[5]};
        content.plots.push_back(std::move(plot));
        // Plots and table rows are added in step, so the same index means the same group in both.
        // texts[0] follows the name here but is not among the plot's value texts.
        content.rows.push_back(QStringList{row.name} + row.texts);
    }
    return content;
}
