#include "annotations.h"

#include "japanesefont.h"

#include <cmath>
#include <optional>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

const QColor kRed(0xE0, 0x00, 0x00);
const QColor kBlue(0x00, 0x30, 0xE0);
constexpr double kStroke = 3;
constexpr double kHalo = 2; // white edge on each side of a stroke
constexpr double kHeadLength = 11;
constexpr double kHeadHalfWidth = 5.5;
constexpr int kTextPixels = 16;
// Space kept between an arrow and a text it passes.
constexpr double kClearance = 4;

QFont AnnotationFont() {
    QFont font = JapaneseGothicFont(12, true);
    font.setPixelSize(kTextPixels);
    return font;
}

QPointF TopAt(const QRectF& box, double x) {
    return {x, box.top()};
}

QPointF BottomAt(const QRectF& box, double x) {
    return {x, box.bottom()};
}

// An x in [from, to] where a vertical stroke from bottom up to top passes
// clear of every text in the way, as near to prefer as possible.
std::optional<double> ClearColumn(double from, double to, double top, double bottom,
                                  const QList<QRectF>& texts, double prefer) {
    std::optional<double> best;
    for (double x = from; x <= to; x += 0.5) {
        bool clear = true;
        for (const QRectF& text : texts) {
            const bool besideVertically = text.bottom() < top || text.top() > bottom;
            const bool besideHorizontally = x + kStroke / 2 + kClearance < text.left() ||
                                            x - kStroke / 2 - kClearance > text.right();
            if (!besideVertically && !besideHorizontally)
                clear = false;
        }
        if (clear && (!best || std::abs(x - prefer) < std::abs(*best - prefer)))
            best = x;
    }
    return best;
}

class Painter {
public:
    explicit Painter(QImage& picture)
        : painter_(&picture) {
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }

    void underline(const QRectF& text, const QColor& color) {
        const double y = text.bottom() - 1;
        stroke({{text.left(), y}, {text.right(), y}}, color, Qt::FlatCap);
    }

    // A thick arrow along the points, its filled head at the last one. Each
    // arrow carries a white edge, so one that crosses another stays traceable.
    void arrow(const QPolygonF& route, const QColor& color) {
        const QPointF tip = route.last();
        const QPointF from = route.at(route.size() - 2);
        const QPointF along = (tip - from) / QLineF(from, tip).length();
        const QPointF across(-along.y(), along.x());
        const QPointF base = tip - along * kHeadLength;
        const QPolygonF head{tip, base + across * kHeadHalfWidth, base - across * kHeadHalfWidth};

        QPolygonF shaft = route;
        shaft.last() = base + along;
        QPainterPath path;
        path.addPolygon(shaft);
        QPainterPath headPath;
        headPath.addPolygon(head);
        headPath.closeSubpath();

        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(
            QPen(Qt::white, kStroke + 2 * kHalo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.drawPath(path);
        painter_.drawPath(headPath);
        painter_.setPen(QPen(color, kStroke, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter_.drawPath(path);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(color);
        painter_.drawPath(headPath);
        painter_.setBrush(Qt::NoBrush);
    }

    // Lines of text one under another, with a thin white edge so that they
    // stay readable wherever they stand. Answers the box they take.
    QRectF caption(QPointF topLeft, const QStringList& lines, const QColor& color) {
        const QFont font = AnnotationFont();
        const QFontMetricsF metrics(font);
        QPainterPath path;
        double width = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            path.addText(topLeft + QPointF(0, metrics.ascent() + i * metrics.lineSpacing()), font,
                         lines.at(i));
            width = std::max(width, metrics.horizontalAdvance(lines.at(i)));
        }
        painter_.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(color);
        painter_.drawPath(path);
        painter_.setBrush(Qt::NoBrush);
        return QRectF(topLeft, QSizeF(width, lines.size() * metrics.lineSpacing()));
    }

    static QSizeF captionSize(const QStringList& lines) {
        const QFontMetricsF metrics(AnnotationFont());
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        return {width, lines.size() * metrics.lineSpacing()};
    }

private:
    void stroke(const QPolygonF& points, const QColor& color, Qt::PenCapStyle cap) {
        painter_.setPen(QPen(color, kStroke, Qt::SolidLine, cap, Qt::RoundJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolyline(points);
    }

    QPainter painter_;
};

// The edit button's arrow runs between two class rows, so it hides no bound.
double GapBetweenRowsNear(const QList<QRectF>& rows, double y) {
    double best = y;
    double bestDistance = INFINITY;
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        const double gap = (rows.at(i).bottom() + rows.at(i + 1).top()) / 2;
        if (std::abs(gap - y) < bestDistance) {
            bestDistance = std::abs(gap - y);
            best = gap;
        }
    }
    return best;
}

} // namespace

// The arrows from the editor's first line to the headings above the editor
// leave through its title bar, between the menu items. Those bound for the
// table cannot cross the histogram's frequency labels, so they run left along
// the empty middle of the title bar and leave it in the strip between the
// two surfaces: the one from furthest right runs highest, so that none of the
// three crosses another.
bool PaintHintAnnotations(QImage& picture, const HintTargets& t, QString& error) {
    Painter paint(picture);
    const double headerTop = t.editorVariableName.top();
    const double editorTop = t.editorWindow.top();
    const double above = editorTop - 4;
    // Inside the frame's edge, above the menu bar.
    const double titleTop = editorTop + 2;
    const double titleBand = t.editorMenuBar.top() - titleTop;
    const double highLevel = titleTop + titleBand * 0.2;
    const double middleLevel = titleTop + titleBand * 0.5;
    const double lowLevel = titleTop + titleBand * 0.8;

    const auto column = [&](const QRectF& span, double top, double prefer, const char* what) {
        const std::optional<double> x =
            ClearColumn(span.left() + 3, span.right() - 3, top, headerTop, t.editorChrome, prefer);
        if (!x)
            error = u"no clear way up from the editor's "_s + QString::fromLatin1(what);
        return x.value_or(prefer);
    };

    // Underlines first, so that arrows start on top of them.
    paint.underline(t.editorVariableName, kRed);
    paint.underline(t.editorFrequencyLabel, kRed);
    paint.underline(t.editorVariableUnit, kBlue);
    paint.underline(t.editorFrequencyUnit, kBlue);

    // The name, up between two menu items near its end, then across the empty
    // part of the title bar to its heading.
    const double menuTop = t.editorMenuBar.top();
    const double nameColumn =
        column(t.editorVariableName, menuTop, t.editorVariableName.right() - 40, "name");
    paint.arrow({TopAt(t.editorVariableName, nameColumn),
                 {nameColumn, menuTop},
                 BottomAt(t.tableVariableName, t.tableVariableName.right() - 5) + QPointF(0, 1)},
                kRed);

    // The strip between the table's frequency unit and the histogram's, right
    // of the name's arrow.
    const double stripLeft =
        std::max(t.tableFrequencyUnit.right() + kClearance, nameColumn + 2 * kClearance);
    const double stripRight =
        t.histogramFrequencyUnit.left() + t.histogramFrequencyUnit.width() / 2;
    const double stripStep = (stripRight - stripLeft) / 3;

    // The three bound for the table's frequency column and its class unit.
    const double unitColumn =
        column(t.editorVariableUnit, lowLevel, t.editorVariableUnit.center().x(), "unit");
    paint.arrow({TopAt(t.editorVariableUnit, unitColumn),
                 {unitColumn, lowLevel},
                 {stripLeft, lowLevel},
                 {t.tableVariableUnit.right() + 2, t.tableVariableUnit.center().y()}},
                kBlue);
    const double labelColumn = column(t.editorFrequencyLabel, middleLevel,
                                      t.editorFrequencyLabel.left() + 25, "frequency label");
    paint.arrow(
        {TopAt(t.editorFrequencyLabel, labelColumn),
         {labelColumn, middleLevel},
         {stripLeft + stripStep, middleLevel},
         BottomAt(t.tableFrequencyLabel, t.tableFrequencyLabel.center().x()) + QPointF(0, 1)},
        kRed);
    const double frequencyUnitColumn = column(t.editorFrequencyUnit, highLevel,
                                              t.editorFrequencyUnit.left() + 8, "frequency unit");
    paint.arrow({TopAt(t.editorFrequencyUnit, frequencyUnitColumn),
                 {frequencyUnitColumn, highLevel},
                 {stripLeft + 2 * stripStep, highLevel},
                 {t.tableFrequencyUnit.right() + 2, t.tableFrequencyUnit.center().y()}},
                kBlue);

    // Up to the histogram's title and its frequency unit.
    const double titleColumn = column(t.editorFrequencyLabel, above,
                                      t.editorFrequencyLabel.right() - 8, "frequency label");
    paint.arrow({TopAt(t.editorFrequencyLabel, titleColumn),
                 BottomAt(t.histogramTitle, t.histogramTitle.left() + 40) + QPointF(0, 1)},
                kRed);
    const double cornerColumn =
        column(t.editorFrequencyUnit, above, t.editorFrequencyUnit.right() - 6, "frequency unit");
    paint.arrow({TopAt(t.editorFrequencyUnit, cornerColumn),
                 {cornerColumn, above},
                 {t.histogramFrequencyUnit.right() + 2, t.histogramFrequencyUnit.center().y()}},
                kBlue);

    // The class unit down to the end of the histogram's axis: straight down
    // beside the values, then under the axis labels from the left.
    const double downColumn = t.editorVariableUnit.left() + 4;
    const double turn = t.editorTextArea.bottom() - 50;
    paint.arrow({BottomAt(t.editorVariableUnit, downColumn),
                 {downColumn, turn},
                 {t.histogramVariableUnit.left() - 2, t.histogramVariableUnit.center().y()}},
                kBlue);

    // Texts to the right of that arrow: the units, with the space inside
    // their two arrows, then the saving.
    const QStringList unitsText{u"単位は（　）ではさむ"_s};
    const QSizeF unitsSize = Painter::captionSize(unitsText);
    const double rightEdge = t.editorTextArea.right() - 12;
    const QRectF units =
        paint.caption({rightEdge - 14 - unitsSize.width(), headerTop + 130}, unitsText, kBlue);
    paint.arrow({{units.left() + 10, units.top()},
                 BottomAt(t.editorVariableUnit, t.editorVariableUnit.right() - 8) + QPointF(0, 2)},
                kBlue);
    paint.arrow({{units.right() + 3, units.center().y()},
                 {rightEdge, units.center().y()},
                 {rightEdge, t.editorFrequencyUnit.center().y()},
                 {t.editorFrequencyUnit.right() + 2, t.editorFrequencyUnit.center().y()}},
                kBlue);

    // Inside the elbow of the arrow to the frequency unit.
    const QStringList spaceText{u"1文字スペースを空ける"_s};
    const double spaceLeft = rightEdge - 2 * kClearance - Painter::captionSize(spaceText).width();
    const QRectF space = paint.caption({spaceLeft, headerTop + 52}, spaceText, kRed);
    paint.arrow({{space.left() + 6, space.top()},
                 BottomAt(t.editorGap, t.editorGap.center().x()) + QPointF(0, 2)},
                kRed);

    paint.caption({t.editorValueLines.right() + 18, t.editorValueLines.top() + 8},
                  {u"データは"_s, u"2行目から"_s}, kRed);

    const QStringList savingText{u"最後に上書き保存をする"_s, u"メモ帳を閉じなくてもよい"_s};
    const QSizeF savingSize = Painter::captionSize(savingText);
    paint.caption({rightEdge - savingSize.width(), turn - 20 - savingSize.height()}, savingText,
                  kBlue);

    // From the edit button to the editor it opens.
    const double y = GapBetweenRowsNear(t.tableRows, t.editButton.center().y());
    paint.arrow({{t.editButton.right() + 3, y}, {t.editorWindow.left() - 1, y}}, kRed);
    return error.isEmpty();
}
