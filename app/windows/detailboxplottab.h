#pragma once

#include "boxplottablayout.h"
#include "boxplottable.h"

#include <optional>
#include <QString>
#include <QWidget>
#include <span>

class DetailSortedList;
class DetailSurface;
class QCheckBox;
class TextInkQuery;

// The 箱ひげ図 tab of the 「くわしく調べる」 window: the choices 「値を表示」,
// 「中央値の大きい順に並べる」 and 「外れ値を ○ で表す」 over one picture, the
// groups' box plots on a number line of their own above their table, and
// 「資料を小さい順に並べる」 with the sorted values beside it. The
// window hands it the groups at every change and wires the picture's menu.
class BoxPlotTab final : public QWidget {
    Q_OBJECT

public:
    BoxPlotTab(TextInkQuery& measure, QWidget* parent);

    // The groups as the window compares them now, their values' variable
    // named under the number line (「身長(cm)」).
    void showGroups(std::span<const ValueGroup> groups, const QString& axisTitle);
    // Nothing to draw, and why.
    void showMessage(const QString& message);
    // The window's text scale, as its other drawings have it.
    void setTextScale(double scale);

    // The table and its copy in the order the picture shows the groups;
    // empty without groups.
    const std::optional<BoxPlotTable>& table() const { return shown_; }
    QString copyText() const;
    DetailSurface* picture() const { return surface_; }
    // The choices, the sorted list, then the picture.
    QList<QWidget*> tabOrder() const;

private:
    void redraw();
    BoxPlotTabContent content() const;

    TextInkQuery& measure_;
    QString message_;
    QString axisTitle_;
    double textScale_ = 1;
    // In the order added.
    std::optional<BoxPlotTable> table_;
    QList<int> medianOrder_;
    // In the order shown.
    std::optional<BoxPlotTable> shown_;
    QList<int> shownOrder_;
    BoxPlotTabContent content_;

    QCheckBox* values_ = nullptr;
    QCheckBox* byMedian_ = nullptr;
    QCheckBox* outliers_ = nullptr;
    QCheckBox* sortedChoice_ = nullptr;
    DetailSortedList* sortedList_ = nullptr;
    DetailSurface* surface_ = nullptr;
};
