#pragma once

#include <QFunctionPointer>
#include <QStringList>

// A piece of the program kept in a library of its own and loaded the first
// time it is needed, so that a start that never reads a workbook, writes an
// SVG drawing or prints does not load the libraries those need.

// The entry `symbol` of the module `name` (its file name without lib and
// .so), from the first of OwnModuleFolders() that holds it; null when it is
// missing or cannot be loaded. A module once loaded stays for the program's
// life: what it made may outlive the call.
QFunctionPointer OwnModuleEntry(const char* name, const char* symbol);

// Where the modules are looked for, first to last: only folders the program's
// own install or build put them in, never the current folder or one the
// environment names, since a module found there would run with the pupil's
// rights. Each program chooses its answer by what it links: the program,
// from its own folder (dosubunpu_program_module_folders); the build tree's
// tests and benchmarks, which stand in folders of their own, the build's
// folder of modules (dosubunpu_built_module_folders).
QStringList OwnModuleFolders();
