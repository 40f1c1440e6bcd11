#pragma once

#include <QFont>
#include <QStringList>

// The program is drawn in the proportional Japanese gothic face of Japanese
// Windows where it is installed, else in the nearest free equivalent. One
// ordered family list, so that digits and kana always come from one face.
QStringList JapaneseGothicFamilies();

QFont JapaneseGothicFont(double points, bool bold = false);
