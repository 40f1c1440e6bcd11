#pragma once

#include "textinkmeter.h"

#include <QHash>
#include <QRectF>
#include <QString>

// The one place the detail drawings ask where a text's ink lies: relative to
// the top-left of its line box, at a size and a stretch, as the surfaces draw
// it at the screen's logical resolution. Answers are kept: a redraw asks
// mostly the same texts again.
class TextMeasure {
public:
    QRectF ink(const QString& text, double points, int stretch = 100);
    QRectF inkAt(const QString& text, QPointF position, double points, int stretch = 100) {
        const QRectF relative = ink(text, points, stretch);
        return relative.isEmpty() ? relative : relative.translated(position);
    }

private:
    struct Key {
        double points = 0;
        int stretch = 100;
        QString text;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.points, key.stretch, key.text);
        }
    };
    // Far more than a window ever asks; a fresh start beyond it.
    static constexpr qsizetype kKeptAnswers = 20000;

    TextInkMeter meter_;
    QHash<Key, QRectF> kept_;
};
