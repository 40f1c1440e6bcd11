#pragma once

#include <optional>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

class QPaintDevice;

// The device pixel rows a text's glyphs reach, relative to the baseline, as
// the text's tight box has them: from the top of the highest glyph to the
// bottom of the lowest, or to the baseline where every glyph stands above it.
struct GlyphRows {
    double top = 0;
    double bottom = 0;
    friend bool operator==(const GlyphRows&, const GlyphRows&) = default;
};

// A text's glyph rows at another pixel size of a face already in use, from
// copies of that size's font engines made at the new size. Qt matches every
// new size of a font through fontconfig, which costs more than hinting all
// the glyphs a drawing asks for; a copy keeps the first size's hinting
// settings instead, which fontconfig gives the program's faces at any size.
class ScaledGlyphRows {
public:
    // The rows of text in font, shaped as font draws on layoutDevice, with
    // its glyphs hinted at pixelSize. None where the tight box of the text
    // at that size might not be the glyphs' own rows: where the text is laid
    // out in pieces of more than one script or direction, or a glyph is
    // raised or lowered off the baseline.
    std::optional<GlyphRows> rows(const QFont& font, const QPaintDevice& layoutDevice,
                                  const QString& text, int pixelSize);

private:
    struct Scaled {
        QRawFont engine;
        int pixelSize = 0;
        friend bool operator==(const Scaled&, const Scaled&) = default;
        friend size_t qHash(const Scaled& key, size_t seed = 0) {
            return qHashMulti(seed, key.engine, key.pixelSize);
        }
    };
    const QRawFont& scaled(const QRawFont& engine, int pixelSize);

    QHash<Scaled, QRawFont> scaled_;
};
