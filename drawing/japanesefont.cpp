#include "japanesefont.h"

using namespace Qt::StringLiterals;

QStringList JapaneseGothicFamilies()
{
    // Debian's fontconfig aliases none of these names to another, so the
    // fallback order has to be the program's own.
    return {u"MS PGothic"_s,   u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s,      u"IPA Pゴシック"_s,
            u"VL PGothic"_s,   u"Noto Sans CJK JP"_s, u"Noto Sans JP"_s};
}

QFont JapaneseGothicFont(double points, bool bold)
{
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
