#pragma once

#include <optional>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

// The one place the detail drawings ask where a text's ink lies: relative to
// the top-left of its line box, at a size and a stretch, as the surfaces draw
// it at the screen's logical resolution. Answers are kept: a redraw asks
// mostly the same texts again.
class TextMeasure {
public:
    TextMeasure();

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

    const QFontMetricsF& metrics(double points, int stretch);

    // Its resolution is what points are turned into pixels with.
    QImage device_;
    std::optional<QFont> face_;
    std::optional<QFontMetricsF> metrics_;
    double metricsPoints_ = 0;
    int metricsStretch_ = 100;
    QHash<Key, QRectF> kept_;
};
