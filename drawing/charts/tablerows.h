#pragma once

#include "textfitting.h"
#include "textinkquery.h"

#include <array>
#include <optional>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <utility>

// One row of the frequency table: a text in the class column and one in the
// frequency column, and the band of background they are centred in, from the
// first free pixel row below what lies above to the first pixel row of what
// lies below.
struct TableRow {
    QString left;
    double leftX = 0;
    QString right;
    double rightX = 0;
    double bandTop = 0;
    double bandBottom = 0;
};

// The two columns: the class column from the edge to the divider's pixels,
// the frequency column from after them to the surface's width.
struct TableColumns {
    double dividerX = 170;
    double areaWidth = 325;
};

// How a set of rows is drawn: all at one size and the left texts all at one
// stretch, so the column reads evenly. The rows are condensed first, then
// drawn smaller, the largest size that keeps every text kInkGap (and the
// replay margin) clear of its band's edges and of the columns' edges.
struct TableRowFit {
    double points = 18;
    int leftStretch = 100;
    // Each row's text y, its ink centred in its band.
    QList<double> ys;
    // False when not even the smallest size fits: the rows then stand at
    // the tops of their bands.
    bool fits = true;
};

inline constexpr double kRowPoints = 18;
inline constexpr double kBoundsX = 30;
inline constexpr double kCountX = 230;

// How far up and down the ink of a row's characters reaches at every pixel
// ratio a picture is drawn at: the window's and the 3 × of a saved one. A row
// leaves little room, so its reach is not guessed with a margin: the face's
// glyphs are hinted anew at each ratio's size and rounded to its device
// pixels, on the baseline the 1 × line box sets, and smoothing adds a device
// pixel either way. Each answer is kept for the life of one layout.
class RowInkReach {
public:
    // At the layout query's pixel ratio and the others, in its face.
    explicit RowInkReach(TextInkQuery& layout);

    // The ink's top and bottom for a text y, as offsets from it.
    std::pair<double, double> at(const QString& glyphs, double points, double y);
    // The ink's top and bottom as laid out at 1 x, from the line box's top;
    // both the same for glyphs without ink.
    std::pair<double, double> laidOut(const QString& glyphs, double points);
    // Across, a long text's ink as a saved picture draws it.
    TextInkQuery& replayed() { return ratios_[4]; }

private:
    // At the window's pixel ratios, 1 × first, and the 3 × of a saved
    // picture last.
    std::array<TextInkQuery, 5> ratios_;
    // Every row of a fit asks of the same glyphs at the same size: the last
    // answer is kept at hand rather than asked of five queries again.
    struct Asked {
        QString glyphs;
        double points = 0;
        double ascent = 0;
        std::array<GlyphRows, 5> rows;
    };
    std::optional<Asked> last_;
};

TableRowFit FitTableRows(TextInkQuery& query, RowInkReach& reach, const QList<TableRow>& rows,
                         const TableColumns& columns, double largestPoints = kRowPoints);
