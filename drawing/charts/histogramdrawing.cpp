#include "histogramdrawing.h"

#include "analysisstate.h"
#include "picturepainter.h"
#include "textinkquery.h"

PictureElements HistogramPicture(const HistogramLayout& layout) {
    PictureElements picture(layout.axes.cbegin(), layout.axes.cend());
    if (!layout.plotted)
        return picture;
    // The bars' colour is set even when no bar is drawn.
    picture.push_back(PictureTextStyle{kHistogramBarColor, {}, {}});
    picture.insert(picture.end(), layout.bars.cbegin(), layout.bars.cend());
    picture.push_back(PictureTextStyle{kTextColor, {}, {}});
    picture.insert(picture.end(), {layout.variableUnit, layout.frequencyUnit});

    // The value labels share their size and stretch, set once for the row.
    picture.push_back(PictureTextStyle{{}, layout.gridLabelPoints, layout.valueLabelStretch});
    for (const GridLineLayout& mark : layout.verticalGrid) {
        PictureText label = mark.label;
        label.points = layout.gridLabelPoints;
        label.stretch = layout.valueLabelStretch;
        picture.insert(picture.end(), {mark.line, label});
    }
    picture.push_back(PictureTextStyle{{}, {}, 100});
    picture.push_back(PictureTextStyle{{}, layout.frequencyLabelPoints, {}});
    for (const GridLineLayout& mark : layout.horizontalGrid) {
        PictureText label = mark.label;
        label.points = layout.frequencyLabelPoints;
        picture.insert(picture.end(), {mark.line, label});
    }
    picture.push_back(layout.closingLine);

    // The title last, on a box of the background that hides the grid behind
    // it; the surface is left black at the grid labels' size.
    if (layout.titleBoxed)
        picture.push_back(layout.titleBox);
    picture.push_back(layout.title);
    picture.push_back(PictureTextStyle{kTextColor, layout.gridLabelPoints, {}});
    return picture;
}

HistogramContent HistogramContentOf(const AnalysisState& state) {
    return {CountedClassesOf(state), state.LineCount,     state.BarWidth,
            state.FrequencyLabel,    state.FrequencyUnit, state.VariableUnit};
}

double PaintHistogram(const HistogramContent& content, SurfaceOperations& surface) {
    TextInkQuery query;
    const HistogramLayout layout = LayOutHistogram(content, query);
    PaintPicture(HistogramPicture(layout), surface);
    return layout.plotted ? layout.unitHeight : 0;
}

void DrawHistogram(AnalysisState& state, SurfaceOperations& surface) {
    const double unitHeight = PaintHistogram(HistogramContentOf(state), surface);
    // What the histogram writes into the record.
    if (state.ClassCount != 0)
        state.UnitHeight = unitHeight;
}
