#include "japanesefont.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

QStringList JapaneseGothicFamilies() {
    // Debian's fontconfig aliases none of these names to another, so the
    // fallback order has to be the program's own.
    static constexpr QStringView kPreferred[] = {
        u"MS PGothic", u"ＭＳ Ｐゴシック",  u"IPAPGothic",   u"IPA Pゴシック",
        u"VL PGothic", u"Noto Sans CJK JP", u"Noto Sans JP",
    };
    // Only names that are installed: for every missing one, Qt asks
    // fontconfig for a sorted list of substitutes, which costs more than
    // starting an empty window.
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QStringView family : kPreferred) {
        if (installed.contains(family, Qt::CaseInsensitive))
            families.append(family.toString());
    }
    if (families.isEmpty()) {
        for (const QStringView family : kPreferred)
            families.append(family.toString());
    }
    return families;
}

QFont JapaneseGothicFont(double points, bool bold) {
    QFont font;
    font.setFamilies(JapaneseGothicFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void SetJapaneseGothicStretch(QFont& font, int percent) {
    // The face as matched is not the same request as one at 100 %: keep the
    // unstretched font untouched, so that what was drawn before stays so.
    font.setStretch(percent == 100 ? QFont::AnyStretch : percent);
}
