#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Text that came from outside (the server's words, what was typed) as a line on the terminal can
// show it: controls, format characters (a zero-width space, a byte-order mark, a direction
// override), private-use and unassigned code points, the line and paragraph separators, bytes that
// are no UTF-8 and a combining mark that sits on no shown character become \xNN, one for each of
// their bytes, and a backslash is doubled, so nothing in it acts on the terminal, hides or draws
// over an escape. A combining mark after a shown character (e + U+0301) stays.
std::string shownText(const std::string& text);

// The same, cut after `most` characters with "..." and the length when it is longer (an echo of
// what was typed).
std::string shownTyped(const std::string& text, size_t most = 40);

// What was typed as the commands read it: compatibility- and case-folded (NFKC casefold), so that
// full-width letters and digits read as ASCII, with every Unicode space as an ASCII one. A character
// that draws nothing (a zero-width space, a byte-order mark, a direction override) is kept: a
// command behind one is no command, and the player is shown why. Text that is no UTF-8 comes back
// as it is.
std::string foldedTyped(const std::string& text);

// A word of a typed line as typed, as the commands read it, and where it starts in the line.
struct TypedWord {
    std::string typed, folded;
    size_t at;
};
// The words of a typed line, parted by ASCII and Unicode spaces.
std::vector<TypedWord> typedWords(const std::string& line);
