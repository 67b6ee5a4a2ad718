#pragma once
#include <cstdio>
#include <string>

// Where the desktop program's lines go. Standard output is kept for what the person watching needs
// (scene changes, connection events, hand results, the summary); the system's own console lines, the
// engine's and whatever the system prints on standard output, go to a console file instead, and also
// to standard error when asked.
//
// openConsole replaces the engine's console sink and points the process's standard output at a pipe
// drained into the file, so a printf anywhere in the system lands there too. closeConsole flushes and
// puts everything back.
bool openConsole(const std::string& path, bool alsoToStandardError, std::string* error);
void closeConsole();

// The program's own output: the standard output the process started with (stdout when the console is
// not open).
FILE* programOut();
