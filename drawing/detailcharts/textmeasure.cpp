#include "textmeasure.h"

#include "imageresolution.h"
#include "japanesefont.h"
#include "textink.h"

namespace {

constexpr int kLogicalDpi = 96;

} // namespace

TextMeasure::TextMeasure()
    : device_(1, 1, QImage::Format_RGB32) {
    SetDotsPerInch(device_, kLogicalDpi);
}

const QFontMetricsF& TextMeasure::metrics(double points, int stretch) {
    if (!metrics_ || points != metricsPoints_ || stretch != metricsStretch_) {
        // Looked up once: finding the installed families costs more than a layout.
        if (!face_)
            face_ = JapaneseGothicFont(points);
        QFont font = *face_;
        font.setPointSizeF(points);
        SetJapaneseGothicStretch(font, stretch);
        metrics_.emplace(font, &device_);
        metricsPoints_ = points;
        metricsStretch_ = stretch;
    }
    return *metrics_;
}

QRectF TextMeasure::ink(const QString& text, double points, int stretch) {
    if (!(points > 0))
        return {};
    const Key key{points, stretch, text};
    if (const auto found = kept_.constFind(key); found != kept_.constEnd())
        return *found;
    if (kept_.size() >= kKeptAnswers)
        kept_.clear();
    const QRectF answer = TextInkRect(metrics(points, stretch), text);
    kept_.insert(key, answer);
    return answer;
}
