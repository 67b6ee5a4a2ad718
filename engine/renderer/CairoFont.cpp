/*
 * Loads one font face and draws lines of text with it, fitting each glyph into a cell whose size
 * comes from the caller or the text metric model. Each public query or draw goes through
 * ensureLoaded, which compares the font now requested with the one last loaded and reloads on a
 * difference. Impl owns the cairo objects and a cache of glyph indices and advances measured at
 * one reference size. Built without cairo, the same interface reports no font and draws nothing.
 */
#include "renderer/CairoFont.h"
#include <cstdlib>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>
#include "2d/TextMetrics.h"
#include "base/Console.h"
#include "base/StringUtils.h"

#ifdef DDZ_HAVE_CAIRO
#include <cairo.h>
#ifdef DDZ_HAVE_FONTCONFIG
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
#define DDZ_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DDZ_LEAK_CHECKED 1
#endif
#endif

#if defined(DDZ_LEAK_CHECKED) && defined(DDZ_HAVE_FONTCONFIG)
// fontconfig loses a few bytes parsing its own configuration files, unreachable from us; the
// leak checker of sanitized builds is told so rather than failing every program that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace eng {

namespace {

// Kept outside the instance, so the setting outlives destroyInstance and applies to the next
// instance too.
std::string g_override;
CairoFont* g_font = nullptr;

}  // namespace

void CairoFont::setFontOverride(const std::string& fileOrPattern) { g_override = fileOrPattern; }
std::string CairoFont::getFontOverride() { return g_override; }

CairoFont* CairoFont::getInstance() {
    if (!g_font) g_font = new CairoFont();
    return g_font;
}

void CairoFont::destroyInstance() {
    delete g_font;
    g_font = nullptr;
}

#ifdef DDZ_HAVE_CAIRO

namespace {
// Glyph advances are read from a face at this size, then scaled.
constexpr double kReferenceSize = 64.0;
constexpr size_t kMaxCachedGlyphs = 20000;

// The font asked for: the program's setting first, then the environment.
std::string requestedFont() {
    if (!g_override.empty()) return g_override;
    const char* env = std::getenv("DDZ_FONT");
    return env ? std::string(env) : std::string();
}

// A name for which this is false is treated as a font pattern, not as a file.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Characters with no ink of their own.
bool drawsNothing(char32_t cp) { return cp <= 32 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x3000; }
}  // namespace

struct CairoFont::Impl {
    struct Glyph {
        // Index 0 is the font's missing-glyph box; coversChinese relies on that.
        unsigned long index = 0;
        double advance = 0.5;  // in em
    };

    bool loaded = false;
    bool usable = false;
    // The request, not the face that resulted. It stays set when the default font had to step in,
    // so a bad name is tried and logged once, not at every draw.
    std::string loadedFor;
    std::string file;
    cairo_font_face_t* face = nullptr;
    cairo_scaled_font_t* reference = nullptr;
    cairo_font_options_t* options = nullptr;
    double ascent = 0.8, descent = 0.2;  // in em
    int chinese = -1;                    // unknown until asked
    std::unordered_map<char32_t, Glyph> glyphs;
    // Scratch buffers for drawLine, kept between calls to reuse their memory. line[i] and
    // scales[i] describe the same glyph, so they must grow and be cleared together.
    std::vector<cairo_glyph_t> line;
    std::vector<double> scales;

    ~Impl() { release(); }

    // Serves both reloading and destruction, so it accepts a partly filled state. The glyph cache
    // has to go with the face, since glyph indices mean nothing in another font.
    void release() {
        if (reference) cairo_scaled_font_destroy(reference);
        if (face) cairo_font_face_destroy(face);
        if (options) cairo_font_options_destroy(options);
        reference = nullptr;
        face = nullptr;
        options = nullptr;
        usable = false;
        file.clear();
        chinese = -1;
        glyphs.clear();
    }

    // Takes the face if a scaled font can be made from it; releases it otherwise.
    bool adopt(cairo_font_face_t* candidate, const std::string& fromFile) {
        if (!candidate) return false;
        // cairo reports a failed creation through an object in an error state, which still has to
        // be destroyed.
        if (cairo_font_face_status(candidate) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(candidate);
            return false;
        }
        // Hinting is off so that metrics scale linearly; advances measured at the reference size
        // then hold for other sizes.
        if (!options) {
            options = cairo_font_options_create();
            cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
            cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        }
        cairo_matrix_t fm, ctm;
        cairo_matrix_init_scale(&fm, kReferenceSize, kReferenceSize);
        cairo_matrix_init_identity(&ctm);
        cairo_scaled_font_t* sf = cairo_scaled_font_create(candidate, &fm, &ctm, options);
        if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) {
            cairo_scaled_font_destroy(sf);
            cairo_font_face_destroy(candidate);
            return false;
        }
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(sf, &fe);
        // Stored per em: an ascent of 60 at size 64 becomes 0.9375. A face that reports no height
        // leaves the stored values alone.
        if (fe.ascent + fe.descent > 0) {
            ascent = fe.ascent / kReferenceSize;
            descent = fe.descent / kReferenceSize;
        }
        face = candidate;
        reference = sf;
        file = fromFile;
        usable = true;
        return true;
    }

#ifdef DDZ_HAVE_FONTCONFIG
    static std::string fileOf(FcPattern* p) {
        FcChar8* f = nullptr;
        if (FcPatternGetString(p, FC_FILE, 0, &f) == FcResultMatch && f) return reinterpret_cast<const char*>(f);
        return std::string();
    }

    // Takes ownership of the request and destroys it on every path. The two substitution calls
    // must come before FcFontMatch, which expects a completed pattern. Matching returns the
    // nearest installed font, so an unknown name usually yields some other face rather than a
    // failure.
    bool loadMatched(FcPattern* request) {
        FcConfigSubstitute(nullptr, request, FcMatchPattern);
        FcDefaultSubstitute(request);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, request, &result);
        FcPatternDestroy(request);
        if (!match) return false;
        // The file name is copied out first, because the string belongs to the pattern destroyed
        // below.
        std::string f = fileOf(match);
        cairo_font_face_t* ff = cairo_ft_font_face_create_for_pattern(match);
        FcPatternDestroy(match);
        return adopt(ff, f);
    }

    // Names the file directly and skips matching, so no other font can be substituted. Index 0
    // picks the first face of a collection.
    bool loadFile(const std::string& path) {
        FcPattern* p = FcPatternCreate();
        FcPatternAddString(p, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
        FcPatternAddInteger(p, FC_INDEX, 0);
        cairo_font_face_t* ff = cairo_ft_font_face_create_for_pattern(p);
        FcPatternDestroy(p);
        return adopt(ff, path);
    }

    bool loadPattern(const std::string& name) {
        FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        return p && loadMatched(p);
    }

    bool loadDefault() {
        // Families are added in order of preference. The language entry steers the match towards a
        // font covering Chinese when none of them is installed.
        FcPattern* p = FcPatternCreate();
        for (const char* family : {"WenQuanYi Micro Hei Mono", "WenQuanYi Micro Hei", "Noto Sans Mono CJK SC",
                                   "Noto Sans CJK SC", "Droid Sans Fallback"})
            FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
        return loadMatched(p);
    }
#else
    bool loadToy(const std::string& family) {
        return adopt(cairo_toy_font_face_create(family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL),
                     std::string());
    }
    // Without fontconfig a font file cannot be opened, so load() logs the request and goes on to
    // the default.
    bool loadFile(const std::string&) { return false; }
    bool loadPattern(const std::string& name) { return loadToy(name); }
    bool loadDefault() { return loadToy("WenQuanYi Micro Hei Mono"); }
#endif

    void load(const std::string& wanted) {
        release();
        // Set before any attempt, so that a total failure is remembered as well and ensureLoaded
        // does not search again until the request changes.
        loaded = true;
        loadedFor = wanted;
        if (!wanted.empty()) {
            bool ok = isRegularFile(wanted) ? loadFile(wanted) : loadPattern(wanted);
            if (ok) return;
            log("CairoFont: cannot load the font \"%s\"; using the default font", wanted.c_str());
        }
        if (!loadDefault()) log("CairoFont: no font could be loaded; text is not drawn");
    }

    // The reference points into the cache and holds until a later call empties it, so use it
    // before asking for another glyph. Needs a usable face, since it measures with the reference
    // font.
    const Glyph& glyphFor(char32_t cp) {
        auto it = glyphs.find(cp);
        if (it != glyphs.end()) return it->second;
        if (glyphs.size() >= kMaxCachedGlyphs) glyphs.clear();
        Glyph g;
        std::string utf8;
        StringUtils::appendUTF8(utf8, cp);
        cairo_glyph_t* out = nullptr;
        int count = 0;
        // With a null glyph pointer cairo allocates the array itself, hence the cairo_glyph_free
        // below. Only the first glyph is kept.
        if (cairo_scaled_font_text_to_glyphs(reference, 0, 0, utf8.data(), int(utf8.size()), &out, &count, nullptr,
                                             nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            count > 0) {
            g.index = out[0].index;
            cairo_text_extents_t te;
            cairo_scaled_font_glyph_extents(reference, out, 1, &te);
            // An advance of 32 at the reference size of 64 is stored as 0.5 em.
            g.advance = te.x_advance / kReferenceSize;
        }
        cairo_glyph_free(out);
        // A failed lookup is cached too, with index 0 and the default advance, so it is not
        // repeated for each occurrence.
        return glyphs.emplace(cp, g).first->second;
    }
};

CairoFont::CairoFont() : m_impl(new Impl()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
CairoFont::~CairoFont() = default;

bool CairoFont::ensureLoaded() {
    std::string wanted = requestedFont();
    if (!m_impl->loaded || wanted != m_impl->loadedFor) m_impl->load(wanted);
    return m_impl->usable;
}

bool CairoFont::isUsable() { return ensureLoaded(); }

bool CairoFont::coversChinese() {
    if (!ensureLoaded()) return false;
    // The answer is worked out once per loaded face, which also limits the warning to one line per
    // face.
    if (m_impl->chinese < 0) {
        m_impl->chinese = m_impl->glyphFor(U'\u4E2D').index != 0 ? 1 : 0;  // 中
        if (!m_impl->chinese)
            log("CairoFont: the font %s has no Chinese glyphs; Chinese text draws as boxes",
                m_impl->file.empty() ? "in use" : m_impl->file.c_str());
    }
    return m_impl->chinese == 1;
}

std::string CairoFont::getFontFile() {
    ensureLoaded();
    return m_impl->file;
}

void CairoFont::drawLine(cairo_t* cr, const std::string& text, double x, double y, const Cells& cells,
                         const Paint& paint) {
    // The negated comparisons turn away NaN sizes as well as zero and negative ones.
    if (!cr || text.empty() || !(cells.fontSize > 0) || !(cells.cellHeight > 0)) return;
    if (!ensureLoaded()) return;
    Impl& m = *m_impl;
    // Called only for its warning; the text is drawn either way.
    if (m.chinese < 0) coversChinese();
    const double em = cells.fontSize;
    // Fits the ink height to the line and finds the baseline above the cell's bottom. With ascent
    // 0.9, descent 0.3 and em 20 the ink is 24: a cell of 30 leaves scale 1 and a baseline of 3 +
    // 6 = 9, while a cell of 20 gives scale 0.833 and a baseline of 5.
    const double ink = (m.ascent + m.descent) * em;
    const double vs = ink > cells.cellHeight ? cells.cellHeight / ink : 1.0;
    const double baseline = (cells.cellHeight - ink * vs) / 2 + m.descent * em * vs;

    m.line.clear();
    m.scales.clear();
    double cx = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        // The same walk as the metric model: a bad byte is one wide character.
        size_t start = pos;
        char32_t cp = 0;
        if (!StringUtils::nextCodePoint(text, pos, cp)) cp = 0xFFFD;
        // Forces at least one byte of progress, so the loop ends on malformed text too.
        if (pos <= start) pos = start + 1;
        // A fixed cell width applies to every character, a newline included; otherwise a newline
        // takes no width.
        double cell = cells.cellWidth > 0 ? cells.cellWidth : (cp == U'\n' ? 0.0 : TextMetrics::advance(cp, float(em)));
        if (!drawsNothing(cp) && cell > 0) {
            const Impl::Glyph& g = m.glyphFor(cp);
            double adv = g.advance * em;
            // Only shrinks: a 24-wide glyph in a 20-wide cell gets scale 0.833, while a 10-wide
            // one keeps its size and starts 5 in from the cell's left edge.
            double hs = adv > cell ? cell / adv : 1.0;
            cairo_glyph_t glyph;
            glyph.index = g.index;
            glyph.x = cx + (cell - adv * hs) / 2;
            glyph.y = 0;
            m.line.push_back(glyph);
            m.scales.push_back(hs);
        }
        // Blank characters add no glyph but still move the position on.
        cx += cell;
    }
    if (m.line.empty()) return;

    cairo_save(cr);
    // The origin moves to the baseline before the flip; in the opposite order the y offset would
    // be mirrored.
    cairo_translate(cr, x, y + baseline);
    cairo_scale(cr, 1, -1);  // glyphs are drawn y down
    cairo_set_font_face(cr, m.face);
    cairo_set_font_options(cr, m.options);
    // Runs of equal horizontal scale share one font matrix.
    auto forRuns = [&](auto&& fn) {
        // Scales 1, 1, 0.8, 1 make three runs. The font matrix changes only the glyph shapes, not
        // the x positions already worked out.
        size_t begin = 0;
        while (begin < m.line.size()) {
            size_t end = begin + 1;
            while (end < m.line.size() && m.scales[end] == m.scales[begin]) ++end;
            cairo_matrix_t fm;
            cairo_matrix_init_scale(&fm, em * m.scales[begin], em * vs);
            cairo_set_font_matrix(cr, &fm);
            fn(&m.line[begin], int(end - begin));
            begin = end;
        }
    };
    if (paint.outlineWidth > 0 && paint.outline[3] > 0) {
        cairo_set_source_rgba(cr, paint.outline[0], paint.outline[1], paint.outline[2], paint.outline[3]);
        // A stroke is centred on the glyph's edge, so doubling the width leaves outlineWidth
        // outside it. The inner half is painted over by the fill, which therefore has to come
        // second.
        cairo_set_line_width(cr, paint.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        forRuns([&](const cairo_glyph_t* g, int n) {
            cairo_glyph_path(cr, g, n);
            cairo_stroke(cr);
        });
    }
    cairo_set_source_rgba(cr, paint.fill[0], paint.fill[1], paint.fill[2], paint.fill[3]);
    forRuns([&](const cairo_glyph_t* g, int n) { cairo_show_glyphs(cr, g, n); });
    cairo_restore(cr);
}

#else  // no cairo: nothing is drawn

// An empty type is enough for the unique_ptr member, so the header stays the same in both builds.
struct CairoFont::Impl {};
CairoFont::CairoFont() : m_impl(new Impl()) {}
CairoFont::~CairoFont() = default;
bool CairoFont::ensureLoaded() { return false; }
bool CairoFont::isUsable() { return false; }
bool CairoFont::coversChinese() { return false; }
std::string CairoFont::getFontFile() { return std::string(); }
void CairoFont::drawLine(cairo_t*, const std::string&, double, double, const Cells&, const Paint&) {}

#endif

}  // namespace eng
