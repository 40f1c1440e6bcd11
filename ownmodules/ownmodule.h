#pragma once

#include <QFunctionPointer>
#include <QString>

// A piece of the program kept in a library of its own, loaded the first time
// it is needed, so that a start that never reads a workbook or writes an SVG
// drawing does not load what those need. Found only in the program's own
// folder of libraries: beside the program's folder as installed, or in the
// build tree's folder beside the program built there.

// The entry `symbol` of the module `name` (its file name without lib and
// .so); null when the module is missing or cannot be loaded. A module once
// loaded stays for the program's life: what it made may outlive the call.
QFunctionPointer OwnModuleEntry(const QString& name, const char* symbol);

// The folder to look in instead, for programs that are neither installed nor
// beside the program in the build tree (the tests).
void SetOwnModuleFolder(const QString& folder);
