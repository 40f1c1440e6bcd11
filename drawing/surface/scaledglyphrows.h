#pragma once

#include <optional>
#include <QFont>
#include <QHash>
#include <QList>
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

// A text's glyph rows and the face's ascent at any pixel size, from copies
// of the font engines of one size of the face made at the size asked. Qt
// matches every new size of a font through fontconfig, which costs more than
// hinting all the glyphs a drawing asks for, even for a size that is only
// tried and rejected. A copy keeps the one size's hinting settings instead:
// Debian's fontconfig gives the program's faces the same ones at every size,
// and a rule of a user's own that changed them with the size is not seen.
class ScaledGlyphRows {
public:
    // The rows of text, shaped in font as it draws on layoutDevice, with its
    // glyphs hinted at pixelSize. None where the tight box of the text at
    // that size might not be the glyphs' own rows: where the text is laid out
    // in pieces of more than one script or direction, or a glyph is raised or
    // lowered off the baseline.
    std::optional<GlyphRows> rows(const QFont& font, const QPaintDevice& layoutDevice,
                                  const QString& text, int pixelSize);
    // The ascent of font's own face at pixelSize, in device pixels; none
    // where the face cannot be copied.
    std::optional<double> ascent(const QFont& font, const QPaintDevice& layoutDevice,
                                 int pixelSize);

private:
    // A text's glyphs as shaped, the same at any size: each with the engine
    // it is drawn from, the fallback faces' included.
    struct Run {
        QRawFont engine;
        QList<quint32> glyphs;
    };
    using Shaped = std::optional<QList<Run>>;
    const Shaped& shaped(const QFont& font, const QPaintDevice& layoutDevice, const QString& text);

    struct Scaled {
        QRawFont engine;
        int pixelSize = 0;
        friend bool operator==(const Scaled&, const Scaled&) = default;
        friend size_t qHash(const Scaled& key, size_t seed = 0) {
            return qHashMulti(seed, key.engine, key.pixelSize);
        }
    };
    const QRawFont& scaled(const QRawFont& engine, int pixelSize);

    // Past this many texts, far more than one drawing asks, they are
    // forgotten and shaped again.
    static constexpr qsizetype kShapedKept = 2000;

    QHash<QString, Shaped> shaped_;
    QHash<Scaled, QRawFont> scaled_;
};
