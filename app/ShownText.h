#pragma once
#include <cstddef>
#include <string>

// Text that came from outside (the server's words, what was typed) as a line on the terminal can
// show it: control bytes, DEL, the C1 controls, bytes that are no UTF-8 and the invisible format
// characters (a zero-width space, a byte-order mark, a direction override) become \xNN, one for
// each of their bytes, and a backslash is doubled, so nothing in it acts on the terminal or hides.
std::string shownText(const std::string& text);

// The same, cut after `most` characters with "..." and the length when it is longer (an echo of
// what was typed).
std::string shownTyped(const std::string& text, size_t most = 40);
