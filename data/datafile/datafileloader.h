#pragma once

struct AnalysisState;
struct PlatformServices;

// Reads 1.txt from the action's data folder (DataFolderForAction) into DataLines, LineCount,
// DataLoaded and MaxValue. Draws nothing. Answers a missing, unreadable or overlong file with a
// message; the state changes only when the whole read succeeded.
void LoadDataFile(AnalysisState& state, const PlatformServices& services);
