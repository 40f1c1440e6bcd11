#pragma once

#include <optional>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

// Where a text's ink would lie, asked of the program's face at 96 dpi, the
// resolution the drawings are laid out for. A question, not a surface: it
// draws nothing and changes no surface, so nothing of it is ever recorded.
// Each answer is kept for the life of the query, which is one layout.
class TextInkQuery {
public:
    TextInkQuery();

    // The ink of text relative to the top-left corner of its line box, at
    // points and condensed to stretch percent from its left edge. Spaces have
    // no ink; a text without ink, or a size of zero and below, gives an empty
    // rectangle.
    QRectF ink(const QString& text, double points, int stretch = 100);
    // The height of one line of text: ascent and descent.
    double lineHeight(double points);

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

    const QFontMetricsF& metrics(double points, int stretch);

    struct Size {
        double points = 0;
        int stretch = 100;
        friend bool operator==(const Size&, const Size&) = default;
        friend size_t qHash(const Size& size, size_t seed = 0) {
            return qHashMulti(seed, size.points, size.stretch);
        }
    };

    // Its resolution is what points are turned into pixels with.
    QImage device_;
    // Looked up at the first question: finding the installed families costs
    // more than laying out a drawing whose texts need no measuring.
    std::optional<QFont> face_;
    QHash<Size, QFontMetricsF> metrics_;
    QHash<Key, QRectF> inks_;
};
