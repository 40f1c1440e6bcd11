#pragma once

struct PlatformServices;

// Creates an empty 1.txt in the action's data folder when there is none, and
// that folder too when it is the documents one, never touching a file that
// exists; then hands the file to the desktop's open action, and tells the pupil
// when the desktop could not open it, at once or when its action ends. Changes
// nothing of the analysis.
void EditDataFile(const PlatformServices& services);
