#pragma once
#include <string>

// One run of a cell rich text, copied by value.
struct RichTextCellObject {
    std::string text;
    // Red, green and blue as decimal numbers joined by "," (written with "%d,%d,%d").
    std::string color;
    // A font file or a system font name; "" for the platform's default font.
    std::string fontName;
    // In resolution units (already passed through design scaling by the caller).
    int fontSize = 0;
};
