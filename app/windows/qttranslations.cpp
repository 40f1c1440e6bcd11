#include "qttranslations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool LoadQtJapaneseTranslations(QTranslator& translator) {
    // Japanese whatever the desktop's language: every other text is Japanese.
    return translator.load(QLocale(QLocale::Japanese, QLocale::Japan), u"qt"_s, u"_"_s,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
