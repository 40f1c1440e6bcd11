#pragma once

#include "detailpicture.h"
#include "inkgap.h"

#include <algorithm>
#include <QRectF>
#include <QString>

// The legibility rules over a detail drawing's plain data, for the tests of
// the libraries that lay them out: the drawings' own "apart" (inkgap.h).

inline QString DescribeText(const PictureText& text) {
    return QStringLiteral("「%1」 %2 pt at %3 %, at (%4, %5), ink x %6 to %7, y %8 to %9")
        .arg(text.text)
        .arg(text.points)
        .arg(text.stretch)
        .arg(text.position.x())
        .arg(text.position.y())
        .arg(text.ink.left())
        .arg(text.ink.right())
        .arg(text.ink.top())
        .arg(text.ink.bottom());
}

// What is wrong with a picture's texts, or nothing: a text within kInkGap of
// an edge, another text or any other ink, or condensed past its steps;
// neighbouring texts on one row closer than sameRowGap.
inline QString PictureTextFaults(const DetailPicture& picture, double sameRowGap = kInkGap) {
    for (std::size_t a = 0; a < picture.texts.size(); ++a) {
        const PictureText& text = picture.texts[a];
        if (text.ink.isEmpty())
            continue;
        if (!InkWithin(text.ink, picture.size))
            return QStringLiteral("near the edge: ") + DescribeText(text);
        if (text.stretch < 60 || text.stretch > 100)
            return QStringLiteral("stretch out of its steps: ") + DescribeText(text);
        for (std::size_t b = a + 1; b < picture.texts.size(); ++b) {
            const PictureText& other = picture.texts[b];
            if (other.ink.isEmpty())
                continue;
            const bool sameRow = InksShareRows(text.ink, other.ink, 0);
            if (!InksApart(text.ink, other.ink, sameRow ? std::max(kInkGap, sameRowGap) : kInkGap))
                return QStringLiteral("texts too close: ") + DescribeText(text) +
                       QStringLiteral(" and ") + DescribeText(other);
        }
        for (const auto& shape : picture.shapes) {
            const QRectF ink = ShapePixels(shape);
            if (!InksApart(text.ink, ink))
                return QStringLiteral("touches a line or box at %1, %2: ")
                           .arg(ink.x())
                           .arg(ink.y()) +
                       DescribeText(text);
        }
    }
    return {};
}
