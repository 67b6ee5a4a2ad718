#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "base/Types.h"

namespace eng {

// The one text metric model of every label and of rich text. Fonts are never opened, so the
// layout is the same on every machine and whether or not a font file exists.
//
//   - A character is a UTF-8 code point; a byte that does not start a well-formed sequence
//     counts as one character that is not ASCII.
//   - Advance: 0.5 x size for code points below 128 (the space included), 1.0 x size for all
//     others. Line height: 1.25 x size. Bitmap-font labels measure as size 40; character-map
//     labels by their item size instead (see Label).
//   - "\n" ends a line (it has no width). An empty text has no lines; a text ending in "\n" has
//     an empty last line.
//   - Under a width limit (> 0) a character that would make its line wider than the limit breaks
//     the line: after the last space of the line (that space is dropped), else before the
//     character itself; a space that does not fit ends the line and is dropped. Every line keeps
//     at least one character, so a character wider than the limit stands on a line of its own.
//   - Text size: the widest line's width x (number of lines x line height); 0 x 0 when empty.
//     Labels add their dimensions on top (Label.h). Text is never cut.
//   - Rich text: runs of their own sizes flow through the same breaking; a line is as high as
//     its tallest run (a box such as a picture counts as one unbreakable character).
struct TextLine {
    std::string text;  // the line's bytes, without the dropped break character
    float width = 0;
    float height = 0;  // line height (tallest run of the line)
    // Placement inside the owner's content box (node space, y up): left edge and bottom edge.
    float x = 0;
    float y = 0;
};

// A run of rich text: text at a size, or an unbreakable box (boxWidth > 0 or boxHeight > 0).
struct TextRun {
    std::string text;
    float size = 0;
    float boxWidth = 0, boxHeight = 0;
};

// A span of one run on one line.
struct TextSpan {
    size_t run = 0;
    std::string text;  // empty for a box
    float x = 0;       // from the line's left edge
    float width = 0;
};

struct TextRunLine {
    std::vector<TextSpan> spans;
    float width = 0;
    float height = 0;
};

class TextMetrics {
public:
    static constexpr float kNarrowAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kBitmapFontSize = 40.f;

    static float advance(char32_t codePoint, float size);
    static float lineHeight(float size) { return kLineHeight * size; }
    static size_t characterCount(const std::string& text);
    // Width of the text laid on one line ("\n" counts nothing).
    static float measureWidth(const std::string& text, float size);

    // Lines of a text at a size; maxWidth <= 0 breaks only at "\n". x and y are left 0, with
    // height the line height.
    static std::vector<TextLine> wrap(const std::string& text, float size, float maxWidth = 0);
    // Text size of wrap()'s lines.
    static Size measure(const std::string& text, float size, float maxWidth = 0);
    static Size sizeOfLines(const std::vector<TextLine>& lines);

    // Rich text: runs flowing through one paragraph model.
    static std::vector<TextRunLine> wrapRuns(const std::vector<TextRun>& runs, float maxWidth = 0);
};

}  // namespace eng
