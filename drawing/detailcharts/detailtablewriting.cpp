/*
 * Turns a finished Plan and a chosen placement of the values into the text and line items of a
 * DetailPicture. WritePicture measures the content again at the plan's two sizes, writes the
 * table, works out where the other blocks start, then writes the notes and the values. All drawing
 * goes through TableWriter, which holds the picture's right and bottom limits and remembers
 * whether anything failed to fit. The table and the notes with values each have their own writer
 * on the same picture, because their text sizes may differ. Positions are added up here from the
 * plan's pitches and widths, so they hold only with the plan that the placement was chosen for.
 */
#include "detailtablewriting.h"

#include "detailtablespacing.h"
#include "surfacelook.h"
#include "textfitting.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace detailtable {

namespace {

constexpr double kMessagePoints = 14;
// The row of the class pointed at in the graph, as its bar and dots there.
const QColor kMarkedRowColor(0xB0, 0x30, 0x00);

// The list may be shorter than what it describes: an index past its end counts as not blank.
bool Blank(const std::vector<bool>& blanks, std::size_t index) {
    return index < blanks.size() && blanks[index];
}

// Adds texts and rules of one size to a picture it only refers to, so the picture and the measure
// must outlive it. Ink rectangles come in relative to the text's own position and are moved to
// picture coordinates before the limits are checked.
class TableWriter {
public:
    // Everything it writes ends at bottom at the lowest.
    TableWriter(DetailPicture& picture, TextInkQuery& measure, double points, double bottom)
        : picture_(picture)
        , measure_(measure)
        , points_(points)
        , right_(picture.size.width() - kLeastEdge)
        , bottom_(bottom) {}

    // The text with its ink's left edge at x, its line box top at y.
    void left(const QString& text, const QRectF& ink, double x, double y) {
        // The ink seldom starts exactly at the text's origin: with ink.left() 1.5 and x 10 the
        // text is placed at 8.5, so that the ink starts at 10.
        place(text, ink, x - (ink.isEmpty() ? 0 : ink.left()), y);
    }
    void right(const QString& text, const QRectF& ink, double x, double y) {
        place(text, ink, x - (ink.isEmpty() ? 0 : ink.right()), y);
    }
    // The text's line box from x.
    void at(const QString& text, const QRectF& ink, double x, double y) { place(text, ink, x, y); }
    void centred(const QString& text, const QRectF& ink, double x, double y) {
        place(text, ink, x - (ink.isEmpty() ? 0 : ink.center().x()), y);
    }
    // Condensed or cut to end within right; false when cut.
    bool leftWithin(const QString& text, double x, double y, double right) {
        const PictureText fitted =
            *FitText(measure_, text, {}, points_, right - x, Overflow::CondenseThenCut);
        // When not even a cut text fits, nothing is added, and that counts as cut unless the text
        // was empty to begin with.
        if (fitted.text.isEmpty())
            return text.isEmpty();
        // Only ink reaching left of the origin moves the text: with ink.left() at -1.5 it is
        // placed at x + 1.5, so no ink falls before x.
        const QPointF position(x - std::min(0.0, fitted.ink.left()), y);
        add({fitted.text, position, points_, fitted.stretch, kTextColor,
             fitted.ink.translated(position)});
        // A text that was only condensed counts as whole. One refused by add for the bottom or
        // right limit also returns true here and shows only in leftOut(), so callers need both
        // answers.
        return fitted.text == text;
    }
    void groupColumns(const QRectF& columns) { picture_.groupColumns.push_back(columns); }
    // For the texts placed from now on.
    void setColor(QColor color) { color_ = color; }
    // A rule across or down, from its top or left end: one reaching past the
    // edges stops there.
    void line(double x0, double y0, double x1, double y1) {
        // A rule starting past a limit is dropped whole, while one that merely ends past it is
        // clipped; both mark the picture as incomplete. In a picture 300 wide, a rule from 6 to
        // 310 ends at 298.
        if (x0 > right_ || y0 > bottom_) {
            leftOut_ = true;
            return;
        }
        if (x1 > right_ || y1 > bottom_)
            leftOut_ = true;
        picture_.shapes.push_back(
            PictureLine{{x0, y0}, {std::min(x1, right_), std::min(y1, bottom_)}, kRuleColor});
    }
    // Whether a text or a rule did not fit.
    bool leftOut() const { return leftOut_; }

private:
    void place(const QString& text, const QRectF& ink, double x, double y) {
        if (text.isEmpty())
            return;
        const QPointF position(x, y);
        add({text, position, points_, 100, color_, ink.isEmpty() ? ink : ink.translated(position)});
    }
    // A line that would reach past the bottom is left out whole rather than
    // cut through, and so is a cell past the right edge.
    void add(const PictureText& text) {
        // The ink is compared and not the line box, so empty space under the letters may pass the
        // limit. A text without ink is let through.
        if (!text.ink.isEmpty() && (text.ink.bottom() > bottom_ || text.ink.right() > right_)) {
            leftOut_ = true;
            return;
        }
        picture_.texts.push_back(text);
    }

    DetailPicture& picture_;
    TextInkQuery& measure_;
    double points_;
    double right_;
    double bottom_;
    QColor color_ = kTextColor;
    // Never cleared: a single miss marks everything this writer wrote.
    bool leftOut_ = false;
};

// Each edge is the left side of a rule one unit wide, so column c has its room from edges[c] + 1
// to edges[c + 1]. Columns of 40 and 30 from 6 give the edges 6, 47 and 78.
std::vector<double> ColumnEdges(const Plan& plan, double left) {
    const std::size_t columnCount = plan.columns.size();
    std::vector<double> edges(columnCount + 1);
    edges[0] = left;
    for (std::size_t c = 0; c < columnCount; ++c)
        edges[c + 1] = edges[c] + plan.columns[c] + 1;
    return edges;
}

// The groups' names over their columns, then the headings, each centred
// in its columns by its ink. Returns the rule under the headings; edgeTops
// gets where each column's edge starts.
double WriteHeadings(const DetailTableContent& content, const Measured& m, const Plan& plan,
                     const std::vector<double>& edges, double top, double bottom,
                     std::vector<double>& edgeTops, TableWriter& out) {
    const std::size_t columnCount = plan.columns.size();
    double headingsTop = top;
    if (plan.groupLine) {
        // Subtracting headingInkTop puts the ink, not the line box, at the least gap under the top
        // rule.
        const double y = top + 1 + kRuleGap - m.headingInkTop;
        const double groupRule = top + 1 + kRuleGap + plan.headingPitch + kRuleGap;
        for (std::size_t g = 0; g < content.groupHeadings.size(); ++g) {
            const auto& group = content.groupHeadings[g];
            // A group reaching past the planned columns would read beyond edges; one ending
            // exactly at the last column is fine, as edges has one entry more than there are
            // columns.
            if (group.columnCount == 0 || group.firstColumn + group.columnCount > columnCount)
                continue;
            const double from = edges[group.firstColumn];
            const double to = edges[group.firstColumn + group.columnCount];
            out.centred(group.name, m.groupNames[g], (from + 1 + to) / 2, y);
            // Covers the rules on both sides as well as the columns: edges 47 and 139 give a width
            // of 93, and the height runs from the top rule through the bottom one.
            out.groupColumns(QRectF(from, top, to - from + 1, bottom - top + 1));
            out.line(from, groupRule, to, groupRule);
            // Edges inside the group start at its rule, so that they do not run through the
            // group's name; its outer edges keep the full height.
            for (std::size_t c = group.firstColumn + 1; c < group.firstColumn + group.columnCount;
                 ++c)
                edgeTops[c] = groupRule;
        }
        // From here the group rule stands in for the top rule, also for columns without a group,
        // so all headings share the same two lines.
        headingsTop = groupRule;
    }
    const double heading1 = headingsTop + 1 + kRuleGap - m.headingInkTop;
    const double heading2 = heading1 + plan.headingPitch;
    for (std::size_t c = 0; c < content.headings.size() && c < columnCount; ++c) {
        const double centre = (edges[c] + 1 + edges[c + 1]) / 2;
        out.centred(content.headings[c].top, m.headingTop[c], centre, heading1);
        out.centred(content.headings[c].bottom, m.headingBottom[c], centre, heading2);
    }
    return headingsTop + 1 + kRuleGap + 2 * plan.headingPitch + kRuleGap;
}

void WriteBounds(const DetailTableContent& content, const Measured& m, const Plan& plan,
                 const std::vector<double>& edges, const std::vector<QString>& texts,
                 const std::vector<QRectF>& ink, const std::vector<double>& points, double y,
                 TableWriter& out) {
    // points[0] is an offset inside the text, and subtracting it brings that spot to the same x in
    // every row. With edges[0] 6, lowerEnd 50 and an inset of 10, offsets of 22 and 30 start the
    // texts at 25 and 17, and both spots land on 47. Without an inset, or where the offset is NaN,
    // the ink is aligned right instead.
    if (plan.lowerPointInset > 0 && !std::isnan(points[0]))
        out.at(texts[0], ink[0], edges[0] + 1 + plan.lowerEnd - plan.lowerPointInset - points[0],
               y);
    else
        out.right(texts[0], ink[0], edges[0] + 1 + plan.lowerEnd, y);
    // The middle of the gap between the two bounds: with edges[0] 6, lowerEnd 50 and upperStart 62
    // it is (57 + 69) / 2 = 63.
    const double tildeCentre = (edges[0] + 1 + plan.lowerEnd + edges[0] + 1 + plan.upperStart) / 2;
    if (content.tilde && (!texts[0].isEmpty() || !texts[1].isEmpty()))
        out.centred(u"～"_s, m.tilde, tildeCentre, y);
    // The upper bound is set from the column's right edge, while the lower one is set from the
    // left.
    if (plan.upperPointInset > 0 && !std::isnan(points[1]))
        out.at(texts[1], ink[1], edges[1] - plan.upperPointInset - points[1], y);
    else
        out.right(texts[1], ink[1], edges[1] - kCellPad, y);
}

// Cells 0 and 1 share the first column, so cell c from 2 on lies in column c - 1, whose right edge
// is edges[c]. The total has one centred text in the first column in place of two bounds.
void WriteRow(const DetailTableContent& content, const Measured& m, const Plan& plan,
              const std::vector<double>& edges, const DetailTableContent::Row& row,
              const std::vector<QRectF>& ink, const std::vector<double>& points, double y,
              bool total, TableWriter& out) {
    const std::size_t columnCount = plan.columns.size();
    const auto texts = Cells(row);
    if (total)
        out.centred(texts[0], ink[0], (edges[0] + 1 + edges[1]) / 2, y);
    else
        WriteBounds(content, m, plan, edges, texts, ink, points, y, out);
    // blankColumns starts counting after the class column, hence c - 2. A blank column loses only
    // its cell texts; its heading and rules are written elsewhere.
    for (std::size_t c = 2; c < texts.size() && c <= columnCount; ++c) {
        if (Blank(content.blankColumns, c - 2))
            continue;
        const double inset = plan.pointInsets[c - 1];
        const double point = points[c];
        if (inset > 0 && !std::isnan(point))
            out.at(texts[c], ink[c], edges[c] - inset - point, y);
        else
            out.right(texts[c], ink[c], edges[c] - kCellPad, y);
    }
}

// The classes' rows and the total's; returns the rule over the total.
double WriteRows(const DetailTableContent& content, const Measured& m, const Plan& plan,
                 const std::vector<double>& edges, double headingRule, TableWriter& out) {
    double rowTop = headingRule + 1 + kRuleGap;
    for (std::size_t r = 0; r < content.rows.size(); ++r) {
        // A markedRow of -1 matches no row and leaves them all in the usual colour.
        out.setColor(static_cast<int>(r) == content.markedRow ? kMarkedRowColor : kTextColor);
        // Centres the ink common to all rows in the pitch: with a pitch of 20 and ink from 3 to
        // 15, the text goes at rowTop + 1 and its ink fills rowTop + 4 to rowTop + 16.
        WriteRow(content, m, plan, edges, content.rows[r], m.cells[r], m.cellPoints[r],
                 rowTop - m.rowInkTop + (plan.pitch - (m.rowInkBottom - m.rowInkTop)) / 2, false,
                 out);
        rowTop += plan.pitch;
    }
    out.setColor(kTextColor);
    const double totalRule = rowTop + kRuleGap;
    // The total is the last entry of the measured cells, after one for each class. It is centred
    // by the line ink and linePitch, not by the class rows' pitch.
    WriteRow(content, m, plan, edges, content.total, m.cells.back(), m.cellPoints.back(),
             totalRule + 1 + kRuleGap - m.lineInkTop +
                 (plan.linePitch - (m.lineInkBottom - m.lineInkTop)) / 2,
             true, out);
    return totalRule;
}

void WriteTable(const DetailTableContent& content, const Measured& m, const Plan& plan,
                QPointF origin, TableWriter& out) {
    const double left = origin.x();
    const double top = origin.y();
    const std::vector<double> edges = ColumnEdges(plan, left);
    const double right = edges.back();
    // The bottom rule is part of the table's height: from 6 with a height of 200 it lies at 205.
    // It comes from the plan, while the rules above it come from adding up what was written, so
    // the two must agree.
    const double bottom = top + plan.tableHeight - 1;
    std::vector<double> edgeTops(edges.size(), top);
    const double headingRule = WriteHeadings(content, m, plan, edges, top, bottom, edgeTops, out);
    const double totalRule = WriteRows(content, m, plan, edges, headingRule, out);
    for (double y : {top, headingRule, totalRule, bottom})
        out.line(left, y, right, y);
    // Must follow WriteHeadings, which lowers the tops of the edges inside groups.
    for (std::size_t c = 0; c < edges.size(); ++c)
        out.line(edges[c], edgeTops[c], edges[c], bottom);
}

// Where the values and the notes start, beside the table or under it.
struct BlockPlaces {
    // The defaults are those for values under the table, where both blocks start at the left edge.
    double valuesLeft = kEdge;
    double valuesTop = 0;
    double notesLeft = kEdge;
    double notesTop = 0;
};

BlockPlaces PlaceBlocks(const Plan& plan, const ValuesPlacement& values,
                        const NotesPlacement& notes) {
    BlockPlaces places;
    const double tableBottom = kEdge + plan.tableHeight;
    places.notesTop = tableBottom + kBlockGap / 2;
    if (values.beside) {
        places.valuesLeft = kEdge + plan.tableWidth + kBlockGap;
        places.valuesTop = kEdge;
        // Notes under the table must also clear the values beside it: with a table 200 high and
        // values 240 high, they start at max(206, 246) + 8 = 254.
        places.notesTop = std::max(tableBottom, kEdge + ValuesHeight(plan, values)) + kBlockGap / 2;
        if (notes.underValues) {
            places.notesLeft = places.valuesLeft;
            // Notes in the values' column follow the values directly, however far down the table
            // reaches.
            places.notesTop = kEdge + ValuesHeight(plan, values) + kBlockGap / 2;
        }
    } else {
        // Under the table the notes come first and the values after them: a table 200 high puts
        // the notes at 214, and notes 30 high put the values at 252.
        places.valuesTop = places.notesTop + notes.height + kBlockGap / 2;
    }
    return places;
}

void WriteNotes(const DetailTableContent& content, const Plan& plan, const NotesPlacement& notes,
                const BlockPlaces& places, double lead, double right, TableWriter& out) {
    double noteY = places.notesTop + lead;
    for (std::size_t i = 0; i < notes.lines.size() && qsizetype(i) < content.notes.size(); ++i) {
        const QStringList pieces = NotePieces(content.notes[qsizetype(i)]);
        qsizetype next = 0;
        // Each count takes that many pieces for one line: counts of 2 and 1 over A, B, C write AB
        // and then C. The pieces must be split just as they were when the lines were counted.
        for (const int count : notes.lines[i]) {
            out.leftWithin(pieces.mid(next, count).join(QString()), places.notesLeft, noteY,
                           notes.underValues ? places.notesLeft + notes.width : right);
            next += count;
            noteY += plan.linePitch;
        }
    }
}

// Returns whether some value or name did not fit.
bool WriteValues(const DetailTableContent& content, const Plan& plan, const Measured& chosenValues,
                 const ValuesPlacement& values, const BlockPlaces& places, double lead,
                 double right, TableWriter& out) {
    const std::size_t perColumn = PerColumn(plan, values);
    const double entryWidth = EntryWidth(plan, values);
    const double nameWidth = NameWidth(plan, values);
    bool valueCut = false;
    double y = places.valuesTop + lead;
    for (std::size_t i = 0; i < content.values.size(); ++i) {
        // Each column starts again at the top. With 4 values in a column, value 5 is the second
        // one in the second column.
        if (i % perColumn == 0)
            y = places.valuesTop + lead;
        const double x =
            places.valuesLeft + static_cast<double>(i / perColumn) * (entryWidth + kBlockGap);
        const double columnRight = std::min(right, x + entryWidth);
        // A long name's parenthesis on the next line, under its start.
        std::optional<QString> rest;
        if (NameBreaks(plan, values, i)) {
            const auto parts = NameParts(content, i);
            valueCut |= !out.leftWithin(parts->first, x, y, x + nameWidth);
            rest = parts->second;
        } else {
            out.left(content.values[i].first, chosenValues.names[i], x, y);
        }
        // A blank value still takes up its lines, so the names and the later values stand where
        // they would with it filled in.
        const bool written = !Blank(content.blankValues, i);
        if (!Stacked(plan, values, i)) {
            if (written)
                valueCut |= !out.leftWithin(content.values[i].second,
                                            x + nameWidth + plan.valueIndent, y, columnRight);
            y += plan.linePitch;
            // Beside a broken name the value stays on the name's first line, and the entry takes
            // two lines.
            if (rest) {
                valueCut |= !out.leftWithin(*rest, x, y, x + nameWidth);
                y += plan.linePitch;
            }
            continue;
        }
        if (rest) {
            y += plan.linePitch;
            valueCut |= !out.leftWithin(*rest, x, y, x + nameWidth);
        }
        const QStringList pieces = ValuePieces(content.values[i].second);
        qsizetype next = 0;
        // Each value line moves down before it is written, since y is still on the name's last
        // line. A broken name with two value lines thus takes four line pitches in all.
        // ValuesHeight has to count the same, as PlaceBlocks puts the notes by it.
        for (const int count : ValueLines(plan, i, entryWidth - plan.valueIndent)) {
            y += plan.linePitch;
            if (written)
                valueCut |= !out.leftWithin(pieces.mid(next, count).join(QString()),
                                            x + plan.valueIndent, y, columnRight);
            next += count;
        }
        y += plan.linePitch;
    }
    return valueCut;
}

} // namespace

// The message gets a single line, condensed or cut to the width, and the caller is not told if it
// was cut.
DetailPicture MessagePicture(const QString& message, QSizeF size, TextInkQuery& measure) {
    DetailPicture picture{size, kSurfaceBackground, {}, {}, {}};
    TableWriter out(picture, measure, kMessagePoints, size.height() - kLeastEdge);
    out.leftWithin(message, kEdge, kEdge, size.width() - kEdge);
    return picture;
}

// The second result is true when something was dropped, clipped or, among the values and their
// names, shortened.
std::pair<DetailPicture, bool> WritePicture(const DetailTableContent& content, const Plan& plan,
                                            const ValuesPlacement& values, QSizeF size,
                                            double bottom, TextInkQuery& measure) {
    // The plan keeps block sizes but not the ink of every cell, so the texts are measured anew.
    // Widths of note pieces are not needed, because PlaceNotes already says how many pieces each
    // line takes.
    const Measured chosen = Measure(content, plan.points, measure, NotePieceWidths::None);
    const Measured chosenValues =
        Measure(content, plan.valuesPoints, measure, NotePieceWidths::None);

    DetailPicture picture{size, kSurfaceBackground, {}, {}, {}};
    TableWriter out(picture, measure, plan.points, bottom);
    const QPointF origin(kEdge, kEdge);
    WriteTable(content, chosen, plan, origin, out);

    const double right = size.width() - kEdge;
    const NotesPlacement notes = PlaceNotes(plan, values);
    const BlockPlaces places = PlaceBlocks(plan, values, notes);
    TableWriter valuesOut(picture, measure, plan.valuesPoints, bottom);
    const double lineInk = chosenValues.lineInkBottom - chosenValues.lineInkTop;
    // Centres the ink in its line: with a pitch of 18 and ink from 2 to 14, lead is 3 - 2 = 1, and
    // the ink starts 3 below the line's top.
    const double lead = (plan.linePitch - lineInk) / 2 - chosenValues.lineInkTop;
    WriteNotes(content, plan, notes, places, lead, right, valuesOut);
    const bool valueCut =
        WriteValues(content, plan, chosenValues, values, places, lead, right, valuesOut);
    // Shortening a value does not set leftOut(), so valueCut has to be added to the two writers'
    // answers.
    const bool leftOut = out.leftOut() || valuesOut.leftOut() || valueCut;
    return {std::move(picture), leftOut};
}

// Adds to a picture already written, under the same bottom limit as a message. A text too long for
// the room up to right is shortened without notice.
void WriteLineWithin(DetailPicture& picture, TextInkQuery& measure, const QString& text,
                     double points, QPointF at, double right) {
    TableWriter out(picture, measure, points, picture.size.height() - kLeastEdge);
    out.leftWithin(text, at.x(), at.y(), right);
}

} // namespace detailtable
