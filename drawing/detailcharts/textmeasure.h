#pragma once

#include "textinkquery.h"

#include <optional>
#include <QHash>
#include <QRectF>
#include <QString>

// The one place the detail drawings ask where a text's ink lies: relative to
// the top-left of its line box, at a size and a stretch, as the surfaces draw
// it. The window keeps one for its whole life, so unlike one layout's query
// it starts afresh now and then: a lesson of typing asks ever new bounds.
class TextMeasure {
public:
    QRectF ink(const QString& text, double points, int stretch = 100);
    QRectF inkAt(const QString& text, QPointF position, double points, int stretch = 100) {
        const QRectF relative = ink(text, points, stretch);
        return relative.isEmpty() ? relative : relative.translated(position);
    }

private:
    // Far more than one redraw asks.
    static constexpr int kAnswersKept = 20000;

    std::optional<TextInkQuery> query_;
    int asked_ = 0;
};
