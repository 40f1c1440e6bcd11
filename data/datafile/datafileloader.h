#pragma once

#include "analysisstate.h"

#include <optional>
#include <QString>

struct PlatformServices;

// Reads 1.txt from the action's data folder (DataFolderForAction) into DataLines, LineCount,
// DataLoaded and MaxValue. Draws nothing. Answers a missing, unreadable or overlong file with a
// message; the state changes only when the whole read succeeded.
void LoadDataFile(AnalysisState& state, const PlatformServices& services);

// Reads a data file the pupil chose to compare with the loaded one (any path,
// typically in the data folder) as LoadDataFile reads 1.txt: the same lines,
// decoding and limits, into a record of the caller's own, so that the main
// window's state and its 1.txt are never touched. A missing or unreadable
// file, or one without a value line, is answered with the loader's message
// naming the chosen file (「資料【 2組.txt 】を読み込めませんでした。」) and
// gives nothing; a file with too many values gives its first 199 after the
// loader's message.
std::optional<AnalysisState> LoadChosenDataFile(const QString& path,
                                                const PlatformServices& services);

// The group a data file holds, as the window first names it: the file's name
// without ".txt" (「2組」 for …/2組.txt, 「1」 for 1.txt).
QString GroupNameOfDataFile(const QString& path);
