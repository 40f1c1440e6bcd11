#pragma once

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
    // once for both.
    TextInkQuery atPixelRatio(double pixelRatio);

    // The ink of text relative to the top-left corner of its line box, in
    // the drawing's pixels, at points and condensed to stretch percent from
    // its left edge. Spaces have no ink; a text without ink, or a size of
    // zero and below, gives an empty rectangle.
    QRectF ink(const QString& text, double points, int stretch = 100);
    // The glyphs' tight box relative to the baseline, in device pixels.
    QRectF deviceGlyphs(const QString& text, double points);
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
    const QFontMetricsF& metrics(double points, int stretch);
    QRectF cached(QHash<Key, QRectF>& answers, const Key& key,
                  QRectF (*measure)(const QFontMetricsF&, const QString&));

    // A window kept open through a lesson of typing asks ever new bounds:
    // past this many answers, far more than one drawing asks, they are
    // forgotten and asked again.
    static constexpr qsizetype kAnswersKept = 20000;

    double pixelRatio_;
    // Its resolution is what points are turned into pixels with.
    QImage device_;
    // Looked up at the first question: finding the installed families costs
    // more than laying out a drawing whose texts need no measuring.
    std::optional<QFont> face_;
    QHash<Size, QFontMetricsF> metrics_;
    QHash<Key, QRectF> inks_;
    QHash<Key, QRectF> glyphs_;
};
