/*
 * Carries a record's table to the surface: the content is taken from the record, laid out,
 * flattened into one ordered list of elements and painted. Only DrawFrequencyTable changes the
 * record, and it does so before the content is taken.
 */
#include "frequencytabledrawing.h"

#include "analysisstate.h"
#include "headerlabels.h"
#include "picturepainter.h"
#include "textinkquery.h"

PictureElements FrequencyTablePicture(const FrequencyTableLayout& layout) {
    PictureElements picture(layout.frame.cbegin(), layout.frame.cend());
    picture.insert(picture.end(), {layout.totalHeading, layout.lowerHeading, layout.upperHeading});
    // Without classes the layout stops early, leaving the four headings, the rows and the total
    // unset.
    if (!layout.classes)
        return picture;
    picture.insert(picture.end(), layout.headings.cbegin(), layout.headings.cend());
    for (const TableRowLayout& row : layout.rows) {
        picture.insert(picture.end(), {row.bounds, row.count});
        // The first row has no separator, so three rows add eight elements: six texts and two
        // lines.
        if (row.separator)
            picture.push_back(*row.separator);
    }
    picture.push_back(layout.total);
    return picture;
}

FrequencyTableContent TableContentOf(const AnalysisState& state) {
    return {CountedClassesOf(state), state.TotalCount,     state.VariableName,
            state.VariableUnit,      state.FrequencyLabel, state.FrequencyUnit};
}

void PaintFrequencyTable(const FrequencyTableContent& content, SurfaceOperations& surface) {
    TextInkQuery query;
    PaintPicture(FrequencyTablePicture(LayOutFrequencyTable(content, query)), surface);
}

void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& surface) {
    // What the table writes into the record, before it is drawn.
    if (state.ClassCount != 0)
        SplitHeaderLabels(state);
    // Taken only after the split, so that the content holds the labels just written.
    PaintFrequencyTable(TableContentOf(state), surface);
}
