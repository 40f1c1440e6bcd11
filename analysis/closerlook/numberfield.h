#pragma once

#include <QStringView>

// Whether the number TextToNumber reads from the text has a digit, with the
// same blanks, signs and full-width forms. TextToNumber reads an empty field,
// a lone 「-」 and 「abc」 all as 0; the main window then counts from 0, but a
// field that is being typed anew must not redraw from 0.
bool BeginsWithNumber(QStringView text);
