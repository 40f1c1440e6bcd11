#pragma once

#include <optional>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

// Where a text's ink lands when a saved picture draws it again at 3 ×, in
// the drawing's own pixels. Hinting at the larger size moves each glyph by a
// fraction of a pixel, and a long condensed text by more than a pixel in all:
// a layout that keeps a gap at 1 × asks this too, so that the gap holds in
// the saved picture as well.
class ReplayedInk {
public:
    ReplayedInk();

    // The ink of text with its line box at position; empty for a text
    // without ink.
    QRectF at(const QString& text, QPointF position, double points, int stretch = 100);

private:
    struct Size {
        double points = 0;
        int stretch = 100;
        friend bool operator==(const Size&, const Size&) = default;
        friend size_t qHash(const Size& size, size_t seed = 0) {
            return qHashMulti(seed, size.points, size.stretch);
        }
    };

    QImage device_;
    // Looked up at the first question, as the ink query does.
    std::optional<QFont> face_;
    QHash<Size, QFontMetricsF> metrics_;
};
