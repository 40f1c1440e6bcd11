#pragma once

struct AnalysisState;
struct PlatformServices;

// Reads 1.txt from the action's data folder (DataFolderForAction) into DataLines, LineCount,
// DataLoaded and MaxValue. Draws nothing. Answers a missing or unreadable file with a message,
// and the state changes only when the read succeeded. Otherwise one message at most tells what
// was left unread (beyond 200 lines or 64 MiB) and which values will not count as written: none
// at all, lines without a number, values too large to count (left out of MaxValue).
void LoadDataFile(AnalysisState& state, const PlatformServices& services);
