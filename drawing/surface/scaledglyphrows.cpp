/*
 * Works out how high and low a text's glyphs reach at a pixel size without asking Qt for a font of
 * that size. rows() takes the glyph runs from shaped(), which lays a text out once and keeps the
 * result, refusals included, then measures each glyph in the resized engine that scaled() keeps.
 * ascent() draws on the same engines. Shaped texts are kept under the text alone, so one object
 * serves one font and one layout device.
 */
#include "scaledglyphrows.h"

#include <algorithm>
#include <QGlyphRun>
#include <QTextLayout>

namespace {

// Far shorter than any text Qt would shape in pieces.
constexpr qsizetype kLongestText = 256;

bool KeepsToTheBaseline(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    // Spaces and European digits have classes not listed here and pass; Arabic-Indic digits are
    // DirAN and fail.
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirB:
    case QChar::DirS:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return false;
    default:
        return c != QChar::ObjectReplacementCharacter;
    }
}

// Qt joins the tight boxes of a text's pieces by their tops and their
// heights, not their bottoms: only a text laid out as one piece, one script
// run (common characters such as digits and spaces join any script) in one
// direction, has its glyphs' own rows for a tight box.
bool OnePiece(const QString& text) {
    if (text.isEmpty() || text.size() > kLongestText)
        return false;
    // Stays Common until a letter settles it: "12 kg" ends as Latin and passes, Latin followed by
    // Han fails, and "12" alone stays Common and passes.
    QChar::Script script = QChar::Script_Common;
    for (const char32_t c : text.toUcs4()) {
        if (!KeepsToTheBaseline(c))
            return false;
        const QChar::Script own = QChar::script(c);
        if (own <= QChar::Script_Common)
            continue;
        if (script == QChar::Script_Common)
            script = own;
        else if (own != script)
            return false;
    }
    return true;
}

} // namespace

// The reference points into the hash and holds only until the next insertion, so callers finish
// with one engine before asking for another.
const QRawFont& ScaledGlyphRows::scaled(const QRawFont& engine, int pixelSize) {
    auto kept = scaled_.constFind({engine, pixelSize});
    if (kept == scaled_.cend()) {
        QRawFont copy = engine;
        copy.setPixelSize(pixelSize);
        kept = scaled_.insert({engine, pixelSize}, copy);
    }
    return *kept;
}

const ScaledGlyphRows::Shaped&
ScaledGlyphRows::shaped(const QFont& font, const QPaintDevice& layoutDevice, const QString& text) {
    auto kept = shaped_.constFind(text);
    if (kept != shaped_.cend())
        return *kept;
    // Emptied before the insertion below, so the entry returned is still there while rows() walks
    // its runs; scaled() changes only the other hash.
    if (shaped_.size() >= kShapedKept)
        shaped_.clear();
    const auto shape = [&]() -> Shaped {
        if (!OnePiece(text))
            return std::nullopt;
        QTextLayout layout(text, font, &layoutDevice);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return std::nullopt;
        const double baseline = line.ascent();
        QList<Run> runs;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            if (positions.size() != glyphs.size())
                return std::nullopt;
            // The line is never moved from y 0, so a glyph on the baseline has y equal to the
            // ascent; the slightest difference gives the text up.
            for (const QPointF& position : positions)
                if (position.y() != baseline)
                    return std::nullopt;
            runs.append({run.rawFont(), glyphs});
        }
        if (runs.isEmpty())
            return std::nullopt;
        return runs;
    };
    return *shaped_.insert(text, shape());
}

std::optional<GlyphRows> ScaledGlyphRows::rows(const QFont& font, const QPaintDevice& layoutDevice,
                                               const QString& text, int pixelSize) {
    const Shaped& runs = shaped(font, layoutDevice, text);
    if (!runs)
        return std::nullopt;
    std::optional<double> top;
    // From 0, the baseline, boxes of -9 to 0 and -6 to 3 give rows -9 to 3; a lone box of -6 to -1
    // gives -6 to 0.
    double bottom = 0;
    for (const Run& run : *runs) {
        const QRawFont& engine = scaled(run.engine, pixelSize);
        if (!engine.isValid())
            return std::nullopt;
        for (const quint32 glyph : run.glyphs) {
            const QRectF box = engine.boundingRect(glyph);
            top = std::min(top.value_or(box.top()), box.top());
            bottom = std::max(bottom, box.bottom());
        }
    }
    if (!top)
        return std::nullopt;
    return GlyphRows{*top, bottom};
}

std::optional<double> ScaledGlyphRows::ascent(const QFont& font, const QPaintDevice& layoutDevice,
                                              int pixelSize) {
    const QRawFont& face = scaled(QRawFont::fromFont(QFont(font, &layoutDevice)), pixelSize);
    if (!face.isValid())
        return std::nullopt;
    return face.ascent();
}
