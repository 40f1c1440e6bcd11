/*
 * Paints a plain text editor window and reports where its texts lie. The client area is painted
 * first, in coordinates of its own: menu bar, writing area with scroll bar, text and cursor,
 * status bar. The frame is then put round it, and the rectangles measured in the client are
 * shifted by the frame's border and top so that they fit the finished picture. The same font
 * metrics place the cursor and measure the parts of the header line, so the reported boxes follow
 * the painted text.
 */
#include "editorwindow.h"

#include "japanesefont.h"
#include "windowframe.h"

#include <algorithm>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

using namespace Qt::StringLiterals;

namespace {

constexpr WindowFrameMetrics kEditorFrame{4, 28};
constexpr int kMenuHeight = 22;
constexpr int kStatusHeight = 24;
constexpr int kScrollBarWidth = 18;
constexpr int kTextMargin = 4;
// Wide enough that the arrows of the hints can pass between the menu items.
constexpr int kMenuGap = 28;

const QColor kChromeColor(0xF0, 0xF0, 0xF0);
const QColor kChromeEdge(0xA0, 0xA0, 0xA0);

// The editor writes in a fixed-pitch face, as plain text editors do.
QFont EditorFont(int pixels) {
    QFont font;
    // Families are tried in this order, with Latin and Japanese spellings of the same face side by
    // side; the style hint below guides the choice if none is installed.
    font.setFamilies({u"MS Gothic"_s, u"ＭＳ ゴシック"_s, u"IPAGothic"_s, u"IPAゴシック"_s,
                      u"Noto Sans Mono CJK JP"_s});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixels);
    return font;
}

// A note pad with ruled lines: the editor's own little icon.
QImage EditorIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.fillRect(QRect(6, 3, 20, 26), QColor(0x40, 0x40, 0x40));
    painter.fillRect(QRect(7, 4, 18, 24), Qt::white);
    painter.fillRect(QRect(6, 3, 20, 4), QColor(0x40, 0x70, 0xC0));
    // Rules at y = 11, 15, 19 and 23, all on the white sheet.
    for (int y = 11; y < 27; y += 4)
        painter.fillRect(QRect(9, y, 14, 1), QColor(0x80, 0xA0, 0xD0));
    return icon;
}

// Returns the box of each item, as high as the bar, for the caller to report as places to avoid. A
// box is one pixel wider than its text, so 27 of the kMenuGap pixels stay free between two boxes.
QList<QRectF> PaintMenuBar(QPainter& painter, const QRect& bar) {
    QList<QRectF> items;
    painter.fillRect(bar, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(JapaneseGothicFont(10.5));
    const QFontMetricsF metrics(painter.font());
    double x = bar.left() + 8;
    for (const QString& item :
         {u"ファイル(F)"_s, u"編集(E)"_s, u"書式(O)"_s, u"表示(V)"_s, u"ヘルプ(H)"_s}) {
        const QRectF box(x, bar.top(), metrics.horizontalAdvance(item) + 1, bar.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, item);
        items.append(box);
        x += metrics.horizontalAdvance(item) + kMenuGap;
    }
    return items;
}

void PaintArrowButton(QPainter& painter, const QRect& box, bool up) {
    painter.fillRect(box, kChromeColor);
    const QPointF centre = QRectF(box).center();
    const double half = box.width() / 4.0;
    // y grows downwards, so -1 puts the tip above the centre. For a box 18 wide, half is 4.5: the
    // tip lies 2.25 above the centre and the base 2.25 below it.
    const double direction = up ? -1 : 1;
    const QPolygonF arrow{{centre.x() - half, centre.y() - direction * half / 2},
                          {centre.x() + half, centre.y() - direction * half / 2},
                          {centre.x(), centre.y() + direction * half / 2}};
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x60, 0x60, 0x60));
    painter.drawPolygon(arrow);
    // Switched off again so that the straight edges painted afterwards stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintScrollBar(QPainter& painter, const QRect& bar, int visibleLines, int totalLines) {
    painter.fillRect(bar, kChromeColor);
    const QRect up(bar.left(), bar.top(), bar.width(), bar.width());
    const QRect down(bar.left(), bar.bottom() - bar.width() + 1, bar.width(), bar.width());
    PaintArrowButton(painter, up, true);
    PaintArrowButton(painter, down, false);
    // The thumb at the very top: the view shows the start of a longer file.
    const int track = down.top() - up.bottom() - 1;
    // The thumb takes the visible share of the track: with a track of 200, 10 lines of 40 give 50.
    // A file shorter than the view makes the divisor visibleLines, so the thumb fills the track
    // and never outgrows it that way.
    const int thumb =
        std::max(bar.width(), track * visibleLines / std::max(visibleLines, totalLines));
    painter.fillRect(QRect(bar.left() + 3, up.bottom() + 2, bar.width() - 6, thumb - 2),
                     QColor(0xC0, 0xC0, 0xC0));
}

void PaintStatusBar(QPainter& painter, const QRect& bar, int line, int column) {
    painter.fillRect(bar, kChromeColor);
    painter.setPen(kChromeEdge);
    painter.drawLine(bar.topLeft(), bar.topRight());
    const int paneLeft = bar.right() - 170;
    painter.drawLine(paneLeft, bar.top() + 3, paneLeft, bar.bottom() - 3);
    painter.setPen(Qt::black);
    painter.setFont(JapaneseGothicFont(10.5));
    painter.drawText(QRect(paneLeft + 10, bar.top(), 160, bar.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, u"%1 行、%2 列"_s.arg(line).arg(column));
}

} // namespace

// Needs at least one line and a visibleLines of at least 1, since the first line is read as the
// header and the last shown one carries the cursor. Lines beyond visibleLines are not drawn;
// totalLines affects only the scroll bar's thumb.
EditorPicture PaintEditorWindow(QSize outerSize, const QStringList& lines, int visibleLines,
                                int totalLines) {
    const QSize clientSize(outerSize.width() - 2 * kEditorFrame.border,
                           outerSize.height() - kEditorFrame.clientTop - kEditorFrame.border);
    QImage client(clientSize, QImage::Format_RGB32);
    UseScreenResolution(client);
    client.fill(kChromeColor);
    QPainter painter(&client);

    const QRect menuBar(0, 0, clientSize.width(), kMenuHeight);
    const QList<QRectF> menuItems = PaintMenuBar(painter, menuBar);
    const QRect status(0, clientSize.height() - kStatusHeight, clientSize.width(), kStatusHeight);

    // The writing area with its sunken edge and the scroll bar inside it.
    const QRect edit(0, kMenuHeight, clientSize.width(), status.top() - kMenuHeight);
    painter.setPen(kChromeEdge);
    // A one-pixel outline reaches one pixel beyond its rectangle to the right and below, so the
    // rectangle is shrunk to keep the edge inside the area.
    painter.drawRect(edit.adjusted(0, 0, -1, -1));
    const QRect inside = edit.adjusted(1, 1, -1, -1);
    const QRect scrollBar(inside.right() - kScrollBarWidth + 1, inside.top(), kScrollBarWidth,
                          inside.height());
    const QRect writing(inside.left(), inside.top(), inside.width() - kScrollBarWidth,
                        inside.height());
    painter.fillRect(writing, Qt::white);
    PaintScrollBar(painter, scrollBar, visibleLines, totalLines);

    // Exactly visibleLines whole lines fill the writing area.
    const double lineHeight = double(writing.height() - 2) / visibleLines;
    const QFont font = EditorFont(int(lineHeight * 0.82));
    // Measured for the image that is painted on, so that widths agree with the drawn text.
    const QFontMetricsF metrics(font, &client);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double left = writing.left() + kTextMargin;
    const double top = writing.top() + 1;
    // drawText takes a baseline position, so the text is centred in its row first: a row of 20
    // with a font height of 16 and an ascent of 14 gives 2 + 14 = 16.
    const double baselineOffset = (lineHeight - metrics.height()) / 2 + metrics.ascent();
    const int shown = std::min<int>(visibleLines, lines.size());
    double widest = 0;
    for (int i = 0; i < shown; ++i) {
        painter.drawText(QPointF(left, top + i * lineHeight + baselineOffset), lines.at(i));
        // The header is left out because widest is the width of the value lines alone.
        if (i > 0)
            widest = std::max(widest, metrics.horizontalAdvance(lines.at(i)));
    }

    // The cursor after the last visible character, where typing goes on.
    const QString& last = lines.at(shown - 1);
    const double cursorX = left + metrics.horizontalAdvance(last) + 1;
    painter.fillRect(QRectF(cursorX, top + (shown - 1) * lineHeight + 2, 2, lineHeight - 4),
                     Qt::black);
    // The column counts from 1 and is the one after the last character: a line of four characters
    // gives 5.
    PaintStatusBar(painter, status, shown, int(last.size()) + 1);
    // Painting on the client must be finished before its image is handed on to be framed.
    painter.end();

    EditorPicture picture;
    picture.image = FrameWindow(client, kEditorFrame, u"1.txt - メモ帳"_s, EditorIcon());
    const QPointF origin(kEditorFrame.border, kEditorFrame.clientTop);

    // The header line: name (unit) label (unit), split at its parentheses.
    const QString& header = lines.at(0);
    // Box of the characters from from up to but not including to; its left edge is the width of
    // all the text before them.
    const auto span = [&](qsizetype from, qsizetype to) {
        return QRectF(left + metrics.horizontalAdvance(header.left(from)), top,
                      metrics.horizontalAdvance(header.mid(from, to - from)), lineHeight)
            .translated(origin);
    };
    // Needs two pairs of ASCII parentheses; full-width ones are not found. For "身長(cm) 度数(人)"
    // open1 is 2, close1 6, label 7, open2 9 and close2 12, so the name is characters 0 to 1, its
    // unit 2 to 5, the gap 6, the label 7 to 8 and its unit 9 to 11.
    const qsizetype open1 = header.indexOf(u'(');
    const qsizetype close1 = header.indexOf(u')', open1) + 1;
    qsizetype label = close1;
    while (label < header.size() && header.at(label).isSpace())
        ++label;
    const qsizetype open2 = header.indexOf(u'(', label);
    const qsizetype close2 = header.indexOf(u')', open2) + 1;
    picture.variableName = span(0, open1);
    picture.variableUnit = span(open1, close1);
    picture.gap = span(close1, label);
    picture.frequencyLabel = span(label, open2);
    picture.frequencyUnit = span(open2, close2);
    // Starts one row down, below the header; with only the header shown its height is 0.
    picture.valueLines =
        QRectF(left, top + lineHeight, widest, (shown - 1) * lineHeight).translated(origin);
    picture.textArea = QRectF(writing).translated(origin);
    picture.menuBar = QRectF(menuBar).translated(origin);
    for (const QRectF& item : menuItems)
        picture.chromeTexts.append(item.translated(origin));
    // Not shifted by origin, as it is worked out from the width of the framed picture. The title
    // must be the same string that was given to FrameWindow, or the box would not fit the painted
    // caption.
    picture.chromeTexts.append(
        FrameCaptionBox(picture.image.width(), kEditorFrame, u"1.txt - メモ帳"_s));
    return picture;
}
