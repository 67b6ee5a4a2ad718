#include "2d/TextMetrics.h"
#include <algorithm>
#include "base/StringUtils.h"

namespace eng {

namespace {

constexpr float kEps = 1e-3f;

struct Glyph {
    size_t run;
    size_t begin, length;  // bytes in the run's text
    float advance;
    float height;
    bool space, newline, box;
};

void appendGlyphs(const TextRun& run, size_t runIndex, std::vector<Glyph>& out) {
    if (run.boxWidth > 0 || run.boxHeight > 0) {
        out.push_back({runIndex, 0, 0, std::max(run.boxWidth, 0.f), std::max(run.boxHeight, 0.f), false, false, true});
        return;
    }
    float size = std::max(run.size, 0.f);
    float h = TextMetrics::lineHeight(size);
    size_t pos = 0;
    const std::string& s = run.text;
    while (pos < s.size()) {
        size_t start = pos;
        char32_t cp = 0;
        bool ok = StringUtils::nextCodePoint(s, pos, cp);
        if (!ok) cp = 0xFFFD;  // an invalid byte is one character that is not ASCII
        if (pos <= start) pos = start + 1;
        Glyph g{runIndex, start, pos - start, TextMetrics::advance(cp, size), h, cp == U' ', cp == U'\n', false};
        if (g.newline) g.advance = 0;
        out.push_back(g);
    }
}

// Breaks glyphs into lines of glyph index ranges.
struct Range {
    size_t begin, end;  // [begin, end) of glyph indices
    float fallbackHeight;
};

std::vector<Range> breakLines(const std::vector<Glyph>& g, float maxWidth) {
    std::vector<Range> lines;
    if (g.empty()) return lines;
    bool limit = maxWidth > 0;
    size_t begin = 0;
    float width = 0;
    long lastSpace = -1;  // glyph index of the last space in the current line
    bool openLine = false;
    bool softBreak = false;  // the last line ended by wrapping at a dropped space
    auto finish = [&](size_t end, float h) {
        lines.push_back({begin, end, h});
        openLine = false;
    };
    for (size_t i = 0; i < g.size(); ++i) {
        const Glyph& c = g[i];
        if (c.newline) {
            if (softBreak && begin == i) {
                // The wrap already ended the line; the "\n" adds no empty line of its own.
                begin = i + 1;
                softBreak = false;
                openLine = true;
                continue;
            }
            finish(i, c.height);
            begin = i + 1;
            width = 0;
            lastSpace = -1;
            openLine = true;  // the text goes on to a new (maybe empty) line
            continue;
        }
        if (limit && i > begin && width + c.advance > maxWidth + kEps) {
            if (c.space) {
                finish(i, c.height);
                begin = i + 1;
                width = 0;
                lastSpace = -1;
                openLine = false;
                softBreak = true;
                continue;
            }
            if (lastSpace >= 0) {
                finish(size_t(lastSpace), c.height);
                begin = size_t(lastSpace) + 1;
                width = 0;
                for (size_t k = begin; k < i; ++k) width += g[k].advance;
                lastSpace = -1;
            }
            if (i > begin && width + c.advance > maxWidth + kEps) {
                finish(i, c.height);
                begin = i;
                width = 0;
            }
        }
        width += c.advance;
        if (c.space) lastSpace = long(i);
        openLine = true;
        softBreak = false;
    }
    if (openLine || begin < g.size()) lines.push_back({begin, g.size(), g.back().height});
    return lines;
}

}  // namespace

float TextMetrics::advance(char32_t codePoint, float size) {
    return (codePoint < 128 ? kNarrowAdvance : kWideAdvance) * std::max(size, 0.f);
}

size_t TextMetrics::characterCount(const std::string& text) { return StringUtils::getCharacterCountInUTF8String(text); }

float TextMetrics::measureWidth(const std::string& text, float size) {
    std::vector<Glyph> g;
    appendGlyphs(TextRun{text, size, 0, 0}, 0, g);
    float w = 0;
    for (const Glyph& c : g) w += c.advance;
    return w;
}

std::vector<TextLine> TextMetrics::wrap(const std::string& text, float size, float maxWidth) {
    std::vector<Glyph> g;
    appendGlyphs(TextRun{text, size, 0, 0}, 0, g);
    std::vector<TextLine> out;
    float h = lineHeight(std::max(size, 0.f));
    for (const Range& r : breakLines(g, maxWidth)) {
        TextLine line;
        line.height = h;
        if (r.end > r.begin) {
            size_t b = g[r.begin].begin;
            size_t e = g[r.end - 1].begin + g[r.end - 1].length;
            line.text = text.substr(b, e - b);
        }
        for (size_t k = r.begin; k < r.end; ++k) line.width += g[k].advance;
        out.push_back(std::move(line));
    }
    return out;
}

Size TextMetrics::sizeOfLines(const std::vector<TextLine>& lines) {
    Size s;
    for (const TextLine& l : lines) {
        s.width = std::max(s.width, l.width);
        s.height += l.height;
    }
    return s;
}

Size TextMetrics::measure(const std::string& text, float size, float maxWidth) {
    return sizeOfLines(wrap(text, size, maxWidth));
}

std::vector<TextRunLine> TextMetrics::wrapRuns(const std::vector<TextRun>& runs, float maxWidth) {
    std::vector<Glyph> g;
    for (size_t i = 0; i < runs.size(); ++i) appendGlyphs(runs[i], i, g);
    std::vector<TextRunLine> out;
    for (const Range& r : breakLines(g, maxWidth)) {
        TextRunLine line;
        float x = 0;
        for (size_t k = r.begin; k < r.end; ++k) {
            const Glyph& c = g[k];
            if (line.spans.empty() || line.spans.back().run != c.run || c.box) {
                TextSpan p;
                p.run = c.run;
                p.x = x;
                line.spans.push_back(p);
            }
            TextSpan& p = line.spans.back();
            if (!c.box) p.text.append(runs[c.run].text, c.begin, c.length);
            p.width += c.advance;
            x += c.advance;
            line.height = std::max(line.height, c.height);
        }
        line.width = x;
        if (r.end == r.begin) line.height = r.fallbackHeight;
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace eng
