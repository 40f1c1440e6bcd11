#include "programlook.h"

#include "japanesefont.h"

#include <QApplication>

using namespace Qt::StringLiterals;

void ApplyProgramLook() {
    // Every colour of the window is the program's own; Fusion paints the
    // palette's button colour over the whole face on every desktop.
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setFont(ProgramBaseFont());
}

QFont ProgramBaseFont() {
    return JapaneseGothicFont(9);
}
