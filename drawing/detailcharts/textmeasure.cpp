/*
 * Passes each question to one query object, renewed after some 20000 questions.
 */
#include "textmeasure.h"

QRectF TextMeasure::ink(const QString& text, double points, int stretch) {
    if (!query_ || ++asked_ > kAnswersKept) {
        query_.emplace();
        asked_ = 0;
    }
    return query_->ink(text, points, stretch);
}
