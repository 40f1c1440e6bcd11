#pragma once

#include <QFont>
#include <QStringList>

// The program is drawn in the proportional Japanese gothic face of Japanese
// Windows where it is installed, else in the nearest free equivalent. One
// ordered family list, so that digits and kana always come from one face.
QStringList JapaneseGothicFamilies();

QFont JapaneseGothicFont(double points, bool bold = false);

// Condenses (below 100) or widens the face horizontally by percent; 100 gives
// back the face exactly as JapaneseGothicFont made it.
void SetJapaneseGothicStretch(QFont& font, int percent);
