#include "textmeasure.h"

QRectF TextMeasure::ink(const QString& text, double points, int stretch) {
    const Key key{points, stretch, text};
    if (const auto found = kept_.constFind(key); found != kept_.constEnd())
        return *found;
    if (kept_.size() >= kKeptAnswers)
        kept_.clear();
    meter_.setPoints(points);
    meter_.setStretch(stretch);
    const QRectF answer = meter_.inkBounds(text, QPointF());
    kept_.insert(key, answer);
    return answer;
}
