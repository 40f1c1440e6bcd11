#include "textinkquery.h"

#include "imageresolution.h"
#include "japanesefont.h"
#include "textink.h"

namespace {

QRectF GlyphBox(const QFontMetricsF& metrics, const QString& text) {
    return metrics.tightBoundingRect(text);
}

} // namespace

TextInkQuery::TextInkQuery(double pixelRatio)
    : pixelRatio_(pixelRatio)
    , device_(1, 1, QImage::Format_RGB32) {
    SetDotsPerInch(device_, qRound(kLayoutDotsPerInch * pixelRatio));
}

TextInkQuery TextInkQuery::atPixelRatio(double pixelRatio) {
    TextInkQuery other(pixelRatio);
    other.face_ = face();
    return other;
}

const QFont& TextInkQuery::face() {
    if (!face_)
        face_.emplace(JapaneseGothicFont(12));
    return *face_;
}

const QFontMetricsF& TextInkQuery::metrics(double points, int stretch) {
    auto kept = metrics_.constFind({points, stretch});
    if (kept == metrics_.cend()) {
        QFont font = face();
        font.setPointSizeF(points);
        SetJapaneseGothicStretch(font, stretch);
        kept = metrics_.insert({points, stretch}, QFontMetricsF(font, &device_));
    }
    return *kept;
}

QRectF TextInkQuery::cached(QHash<Key, QRectF>& answers, const Key& key,
                            QRectF (*measure)(const QFontMetricsF&, const QString&)) {
    auto kept = answers.constFind(key);
    if (kept != answers.cend())
        return *kept;
    if (answers.size() >= kAnswersKept)
        answers.clear();
    return *answers.insert(key, measure(metrics(key.points, key.stretch), key.text));
}

QRectF TextInkQuery::ink(const QString& text, double points, int stretch) {
    if (!(points > 0))
        return {};
    const QRectF device = cached(inks_, {text, points, stretch}, TextInkRect);
    if (pixelRatio_ == 1 || device.isEmpty())
        return device;
    return QRectF(device.x() / pixelRatio_, device.y() / pixelRatio_, device.width() / pixelRatio_,
                  device.height() / pixelRatio_);
}

QRectF TextInkQuery::deviceGlyphs(const QString& text, double points) {
    if (!(points > 0))
        return {};
    return cached(glyphs_, {text, points, 100}, GlyphBox);
}

double TextInkQuery::lineHeight(double points) {
    return points > 0 ? metrics(points, 100).height() / pixelRatio_ : 0;
}

double TextInkQuery::advance(const QString& text, double points, int stretch) {
    return points > 0 ? metrics(points, stretch).horizontalAdvance(text) / pixelRatio_ : 0;
}

double TextInkQuery::ascent(double points) {
    return points > 0 ? metrics(points, 100).ascent() / pixelRatio_ : 0;
}
