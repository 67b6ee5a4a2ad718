#pragma once
#include <memory>
#include <string>

typedef struct _cairo cairo_t;

namespace eng {

// The face the capture renderer draws text with. By default it is a CJK-capable face found
// through fontconfig (WenQuanYi Micro Hei, its monospaced cut first), so the game's Chinese texts
// draw; setFontOverride() or the DDZ_FONT environment variable name another font file or a
// fontconfig pattern instead.
//
// Text is drawn in the cells of the text metric model (TextMetrics.h), never by the font's own
// widths: every character takes the advance the model gives it and the line's height, and its
// glyph is scaled down to fit that cell (never up) and centred in it. So the box a label measures
// is the box it draws in, whatever font is installed.
class CairoFont {
public:
    // How one line's characters are laid out.
    struct Cells {
        float fontSize = 0;    // em size of the glyphs (the label's measure size)
        float cellHeight = 0;  // the line's height
        float cellWidth = 0;   // a fixed width per character (character maps); 0 takes the model's advance
    };
    struct Paint {
        double fill[4] = {1, 1, 1, 1};     // straight RGBA
        double outline[4] = {0, 0, 0, 1};  // straight RGBA
        double outlineWidth = 0;           // > 0 strokes the glyphs under the fill
    };

    // The process-wide face, loaded on first use.
    static CairoFont* getInstance();
    static void destroyInstance();

    // A font file, or a fontconfig name such as "Noto Sans CJK SC"; "" goes back to DDZ_FONT or the
    // default. The face is loaded again with the next text drawn.
    static void setFontOverride(const std::string& fileOrPattern);
    static std::string getFontOverride();

    // A face was loaded (else text is not drawn).
    bool isUsable();
    // The face has a glyph for a common Chinese character.
    bool coversChinese();
    // The file the face came from, when known.
    std::string getFontFile();

    // Draws one line whose bottom-left corner is (x, y) in the current user space (y up).
    void drawLine(cairo_t* cr, const std::string& text, double x, double y, const Cells& cells, const Paint& paint);

    ~CairoFont();
    CairoFont(const CairoFont&) = delete;
    CairoFont& operator=(const CairoFont&) = delete;

private:
    CairoFont();
    bool ensureLoaded();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace eng
