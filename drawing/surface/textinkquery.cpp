/*
 * Answers questions of ink and line height from two caches. An ink not yet kept is measured with
 * font metrics kept per size and stretch, each made from one shared face against a 1 by 1 image.
 */
#include "textinkquery.h"

#include "imageresolution.h"
#include "japanesefont.h"
#include "textink.h"

namespace {

constexpr int kLayoutDpi = 96;

} // namespace

TextInkQuery::TextInkQuery()
    : device_(1, 1, QImage::Format_RGB32) {
    SetDotsPerInch(device_, kLayoutDpi);
}

const QFontMetricsF& TextInkQuery::metrics(double points, int stretch) {
    auto kept = metrics_.constFind({points, stretch});
    if (kept == metrics_.cend()) {
        if (!face_)
            face_.emplace(JapaneseGothicFont(points));
        QFont font = *face_;
        font.setPointSizeF(points);
        SetJapaneseGothicStretch(font, stretch);
        kept = metrics_.insert({points, stretch}, QFontMetricsF(font, &device_));
    }
    return *kept;
}

QRectF TextInkQuery::ink(const QString& text, double points, int stretch) {
    // Written so that NaN is turned away too: NaN never equals itself, so as part of a key it
    // would not be found again.
    if (!(points > 0))
        return {};
    const Key key{text, points, stretch};
    auto kept = inks_.constFind(key);
    if (kept == inks_.cend())
        kept = inks_.insert(key, TextInkRect(metrics(points, stretch), text));
    return *kept;
}

double TextInkQuery::lineHeight(double points) {
    return points > 0 ? metrics(points, 100).height() : 0;
}
