#include "qttranslations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool LoadQtJapaneseTranslations(QTranslator& translator) {
    // Japanese whatever the desktop's language: every other text is Japanese.
    // Only qtbase's catalogue, which holds every dialog the program shows:
    // qt_ja names qtmultimedia's too, read for nothing at each start.
    return translator.load(QLocale(QLocale::Japanese, QLocale::Japan), u"qtbase"_s, u"_"_s,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
