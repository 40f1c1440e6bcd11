#pragma once

#include "scaledglyphrows.h"

#include <memory>
#include <optional>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

// Where a text's ink would lie, asked of the program's face as a surface
// drawn at pixelRatio device pixels to each of the drawing's pixels draws it:
// 1 for the layouts, 3 for a saved picture, which hints every glyph anew. A
// question, not a surface: it draws nothing and changes no surface, so
// nothing of it is ever recorded. Every drawing's texts are measured here.
class TextInkQuery {
public:
    explicit TextInkQuery(double pixelRatio = 1);

    // A query of the same face at another pixel ratio: the face is looked up
    // once for both, and each text shaped once for both.
    TextInkQuery atPixelRatio(double pixelRatio);

    // The ink of text relative to the top-left corner of its line box, in
    // the drawing's pixels, at points and condensed to stretch percent from
    // its left edge. Spaces have no ink; a text without ink, or a size of
    // zero and below, gives an empty rectangle.
    QRectF ink(const QString& text, double points, int stretch = 100);
    // The device pixel rows the glyphs reach from the baseline, and the
    // ascent they are measured from, as this ratio hints the face. Neither
    // needs the face matched at this size.
    GlyphRows deviceRows(const QString& text, double points);
    double deviceAscent(double points);
    // The height of one line of text, ascent and descent, and the ascent, in
    // the drawing's pixels.
    double lineHeight(double points);
    double ascent(double points);
    // How far the text position moves past the text, in the drawing's pixels.
    double advance(const QString& text, double points, int stretch = 100);

private:
    struct Key {
        QString text;
        double points = 0;
        int stretch = 100;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.points, key.stretch);
        }
    };
    struct Size {
        double points = 0;
        int stretch = 100;
        friend bool operator==(const Size&, const Size&) = default;
        friend size_t qHash(const Size& size, size_t seed = 0) {
            return qHashMulti(seed, size.points, size.stretch);
        }
    };

    const QFont& face();
    QFont sized(double points, int stretch);
    const QFontMetricsF& metrics(double points, int stretch);
    int devicePixels(double points) const;
    GlyphRows measureRows(const QString& text, double points);
    template <class Answer, class Measure>
    Answer cached(QHash<Key, Answer>& answers, const Key& key, Measure&& measure);

    // A window kept open through a lesson of typing asks ever new bounds:
    // past this many answers, far more than one drawing asks, they are
    // forgotten and asked again.
    static constexpr qsizetype kAnswersKept = 20000;

    double pixelRatio_;
    // Its resolution is what points are turned into pixels with.
    QImage device_;
    // The layouts' own resolution, at which every text is shaped.
    QImage layoutDevice_;
    // Looked up at the first question: finding the installed families costs
    // more than laying out a drawing whose texts need no measuring.
    std::optional<QFont> face_;
    QHash<Size, QFontMetricsF> metrics_;
    QHash<Key, QRectF> inks_;
    QHash<Key, GlyphRows> rows_;
    std::shared_ptr<ScaledGlyphRows> scaledRows_;
};
