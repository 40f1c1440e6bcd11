#pragma once

struct PlatformServices;

// Creates an empty 1.txt when there is none (never touching one that exists)
// and hands it to the desktop's open action. Changes nothing of the analysis.
void EditDataFile(const PlatformServices& services);
