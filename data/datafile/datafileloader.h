#pragma once

#include "analysisstate.h"

#include <optional>
#include <QString>

struct PlatformServices;
class FileSystem;

// Reads 1.txt from the action's data folder (DataFolderForAction) into DataLines, LineCount,
// DataLoaded and MaxValue. Draws nothing. Answers a missing or unreadable file with a message,
// and the state changes only when the read succeeded. Otherwise one message at most tells what
// was left unread (beyond 200 lines or 64 MiB) and which values will not count as written: none
// at all, lines without a number, values too large to count (left out of MaxValue).
void LoadDataFile(AnalysisState& state, const PlatformServices& services);

// Reads a data file the pupil chose to compare with the loaded one (any path,
// typically in the data folder) as LoadDataFile reads 1.txt: the same lines,
// decoding and limits, into a record of the caller's own, so that the main
// window's state and its 1.txt are never touched. Every message is the
// loader's, each sentence naming the chosen file, even one named 1.txt
// (「資料【 2組.txt 】を読み込めませんでした。」):
// a missing or unreadable file, or one without a value line, gives nothing; a
// file read in part (199 values, 64 MiB) or with lines that will not count
// gives what was read, after the one combined message.
std::optional<AnalysisState> LoadChosenDataFile(const QString& path,
                                                const PlatformServices& services);

// LoadChosenDataFile without the box, for a caller that gathers the messages
// of several files into one: the record (none when there is nothing to
// compare) and the message it would have shown (empty when there is none).
struct ChosenDataFileRead {
    std::optional<AnalysisState> record;
    QString message;
};
ChosenDataFileRead ReadChosenDataFile(const QString& path, const FileSystem& fileSystem);

// The group a data file holds, as the window first names it: the file's name
// without ".txt" (「2組」 for …/2組.txt, 「1」 for 1.txt).
QString GroupNameOfDataFile(const QString& path);
