/*
 * Measures texts in the program's Japanese font against one-pixel images that serve only to carry
 * a resolution. The public questions turn away sizes of zero and below, then use metrics kept per
 * size and stretch, or answers kept per text. Glyph rows and the device ascent ask the shared
 * ScaledGlyphRows first and fall back on the metrics. Results arise in device pixels and are
 * divided by the ratio, except in deviceRows and deviceAscent.
 */
#include "textinkquery.h"

#include "imageresolution.h"
#include "japanesefont.h"
#include "textink.h"

#include <cmath>

namespace {

// Every text is shaped at one size of the face, the one the controls are
// written in: the glyphs do not change with the size, and a size only tried
// and rejected is then never matched.
constexpr double kShapingPoints = 12;

} // namespace

TextInkQuery::TextInkQuery(double pixelRatio)
    : pixelRatio_(pixelRatio)
    , device_(1, 1, QImage::Format_RGB32)
    , layoutDevice_(1, 1, QImage::Format_RGB32)
    , scaledRows_(std::make_shared<ScaledGlyphRows>()) {
    SetDotsPerInch(device_, qRound(kLayoutDotsPerInch * pixelRatio));
    SetDotsPerInch(layoutDevice_, kLayoutDotsPerInch);
}

// The font and scaledRows_ are shared, but metrics and answers start empty, since those kept here
// are in this ratio's device pixels.
TextInkQuery TextInkQuery::atPixelRatio(double pixelRatio) {
    TextInkQuery other(pixelRatio);
    other.face_ = face();
    other.scaledRows_ = scaledRows_;
    return other;
}

const QFont& TextInkQuery::face() {
    if (!face_)
        face_.emplace(JapaneseGothicFont(12));
    return *face_;
}

QFont TextInkQuery::sized(double points, int stretch) {
    QFont font = face();
    font.setPointSizeF(points);
    SetJapaneseGothicStretch(font, stretch);
    return font;
}

// The reference points into metrics_, and a later insert may move the entry, so it is to be used
// at once.
const QFontMetricsF& TextInkQuery::metrics(double points, int stretch) {
    auto kept = metrics_.constFind({points, stretch});
    if (kept == metrics_.cend()) {
        kept = metrics_.insert({points, stretch}, QFontMetricsF(sized(points, stretch), &device_));
    }
    return *kept;
}

template <class Answer, class Measure>
Answer TextInkQuery::cached(QHash<Key, Answer>& answers, const Key& key, Measure&& measure) {
    auto kept = answers.constFind(key);
    if (kept != answers.cend())
        return *kept;
    // The whole hash is emptied at the limit, so answers go out by value: a reference would not
    // outlast that.
    if (answers.size() >= kAnswersKept)
        answers.clear();
    return *answers.insert(key, measure());
}

QRectF TextInkQuery::ink(const QString& text, double points, int stretch) {
    // Written as a negation so that NaN is turned away too.
    if (!(points > 0))
        return {};
    const QRectF device = cached(inks_, {text, points, stretch},
                                 [&] { return TextInkRect(metrics(points, stretch), text); });
    if (pixelRatio_ == 1 || device.isEmpty())
        return device;
    return QRectF(device.x() / pixelRatio_, device.y() / pixelRatio_, device.width() / pixelRatio_,
                  device.height() / pixelRatio_);
}

// At 96 dots per inch, 11 points are 14.667 pixels, then 14.67, then 15.
int TextInkQuery::devicePixels(double points) const {
    // As Qt sizes the face at this resolution: points to pixels to a
    // hundredth, then to whole pixels.
    return qRound(std::floor(points * device_.logicalDpiY() / 72 * 100 + 0.5) / 100);
}

GlyphRows TextInkQuery::measureRows(const QString& text, double points) {
    if (const auto rows = scaledRows_->rows(sized(kShapingPoints, 100), layoutDevice_, text,
                                            devicePixels(points)))
        return *rows;
    const QRectF box = metrics(points, 100).tightBoundingRect(text);
    return {box.top(), box.bottom()};
}

GlyphRows TextInkQuery::deviceRows(const QString& text, double points) {
    if (!(points > 0))
        return {};
    return cached(rows_, {text, points, 100}, [&] { return measureRows(text, points); });
}

double TextInkQuery::deviceAscent(double points) {
    if (!(points > 0))
        return 0;
    if (const auto ascent =
            scaledRows_->ascent(sized(kShapingPoints, 100), layoutDevice_, devicePixels(points)))
        return *ascent;
    return metrics(points, 100).ascent();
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
