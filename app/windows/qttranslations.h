#pragma once

class QTranslator;

// Loads Qt's own Japanese texts (file and print dialogs, the question before
// a file is replaced) into the translator; false when they are not installed.
bool LoadQtJapaneseTranslations(QTranslator& translator);
