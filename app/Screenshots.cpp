/*
 * Turns command-line requests into PNG captures of the running game and says what each capture is
 * of. The option parser fills a ScreenshotOptions, and the installer turns that into one shared
 * state holding the folder, the frames and the times. A per-frame callback, the scene-change hook
 * and the by-name call all test that state and end in the same capture step, so they do nothing
 * until an install with a folder has succeeded. Rendering goes through a frame source that
 * relabels the card faces for the length of one picture.
 */
#include "Screenshots.h"
#include <algorithm>
#include <memory>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <set>
#include <typeinfo>
#include <sys/stat.h>
#include <unistd.h>
#ifdef DDZ_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "CardText.h"
#include "TableView.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoFont.h"
#include "renderer/CairoRenderer.h"

namespace {

// Scheduler target of the per-frame check (a plain object; it unschedules itself).
class ScreenshotClock : public eng::Ref {};

struct State {
    ScreenshotOptions options;
    // File names are appended to this directly, so the trailing slash is required.
    std::string folder;  // absolute, with a trailing slash
    // A frame asked for twice is kept once, so it gives one picture.
    std::set<long> frames;
    std::vector<double> seconds;  // ascending, consumed from the front
    size_t nextSecond = 0;
    // Sum of the time steps since installation, not wall-clock time.
    double frameTime = 0;
    int sceneCount = 0;
    ScreenshotClock* clock = nullptr;
};

// Null means not installed. It is set only once the folder exists, so a failed installation leaves
// the entry points idle.
State* g_state = nullptr;
// Kept outside the state, so it can be set before installation and outlasts an uninstall.
FILE* g_report = nullptr;

// Needs g_state to be set; the callers test it. The path is told and flushed before the capture is
// requested, so the printed line marks a request, not a finished file.
void take(const std::string& name, const std::string& why) {
    std::string path = g_state->folder + name;
    FILE* out = g_report ? g_report : stderr;
    fprintf(out, "screenshot %s: %s\n", why.c_str(), path.c_str());
    fflush(out);
    eng::ScreenCapture::captureScreen(path);
}

// The scene's class as a file-name part: letters, digits, '_' and '-' only.
std::string className(const eng::Scene* scene) {
    // The scene must not be null here. Taken on the dereferenced pointer, typeid gives the scene's
    // actual class rather than the base class.
    const char* mangled = typeid(*scene).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && plain) ? plain : mangled;
    // __cxa_demangle allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    std::free(plain);
    size_t colon = name.rfind("::");
    // Drops the namespace: "game::LobbyScene" becomes "LobbyScene".
    if (colon != std::string::npos) name = name.substr(colon + 2);
    for (char& c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) c = '_';
    }
    return name.empty() ? std::string("Scene") : name;
}

void onFrame(float dt) {
    if (!g_state) return;
    eng::Director* d = eng::Director::getInstance();
    long frame = long(d->getTotalFrames());
    // Added before the times are compared, so a time is met by the frame that reaches it. The
    // comparison allows 1e-9 s for rounding in the sum.
    g_state->frameTime += dt;
    if (g_state->frames.count(frame)) {
        char name[64];
        snprintf(name, sizeof name, "frame-%06ld.png", frame);
        take(name, "of frame " + std::to_string(frame));
    }
    // Several times passed within one long frame give one file each.
    while (g_state->nextSecond < g_state->seconds.size() &&
           g_state->frameTime + 1e-9 >= g_state->seconds[g_state->nextSecond]) {
        char name[64];
        snprintf(name, sizeof name, "time-%.3fs.png", g_state->seconds[g_state->nextSecond]);
        char at[48];
        snprintf(at, sizeof at, "at %g s", g_state->seconds[g_state->nextSecond]);
        take(name, at);
        // Moves past the time just served, so it is not taken again. With 1 and 1.02 asked for, a
        // frame going from 0.9 to 1.1 writes time-1.000s.png and time-1.020s.png.
        ++g_state->nextSecond;
    }
}

bool parseLong(const char* text, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise look like a failure.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // "12x" stops at the x and is refused, as is a negative number; `out` is then left as it was.
    if (errno != 0 || *end != 0 || v < 0) return false;
    out = v;
    return true;
}

bool parseSeconds(const char* text, double& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    // Written as !(v >= 0) so that NaN, which fails every ordering comparison, is refused too. The
    // upper bound also keeps out infinity.
    if (errno != 0 || *end != 0 || !(v >= 0) || v > 1e9) return false;
    out = v;
    return true;
}

// With /home/me as the working directory, "shots" becomes "/home/me/shots/". An empty result means
// the working directory could not be read, and the installer treats that as a failure.
std::string absoluteFolder(const std::string& folder) {
    std::string f = folder;
    if (f.empty() || f[0] != '/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return std::string();
        f = std::string(cwd) + "/" + f;
    }
    if (f.back() != '/') f += '/';
    return f;
}

// While a picture is rendered, each card face of the running scene shows its rank and suit (a
// wildcard its mark) in place of its glyph and suit pictures, which without the game's art are
// boxes named by their picture; afterwards the faces are as they were.
class CardLabels {
public:
    CardLabels() {
        eng::Director* d = eng::Director::getInstance();
        std::vector<CardSprite*> cards;
        tableview::findAllBelow<CardSprite>(d->getRunningScene(), cards);
        for (CardSprite* card : cards) label(card);
    }
    ~CardLabels() {
        for (eng::Node* glyph : m_hidden) glyph->setVisible(true);
        for (eng::Node* added : m_added) added->removeFromParent();
    }

private:
    void label(CardSprite* card) {
        eng::Sprite* face = card->getFace();
        if (!face || !face->isVisible()) return;
        const PokerObject& poker = *card->getPoker();
        const int rank = poker.getPokerNum();
        // Other ranks have no label here, so such a face keeps its pictures.
        if (rank < 1 || rank > 15) return;
        for (int tag : {CardSprite::kTagRank, CardSprite::kTagSmallSuit, CardSprite::kTagBigSuit, CardSprite::kTagJoker})
            while (eng::Node* glyph = face->getChildByTag(tag)) {
                // A glyph that was already hidden is not recorded, or the destructor would make it
                // visible.
                if (!glyph->isVisible()) break;
                glyph->setVisible(false);
                m_hidden.push_back(glyph);
            }
        const eng::Size f = face->getContentSize();
        // Only the low three bits of the colour count: 9 & 7 is 1, so 9 is inked red. Rank 15 is
        // red whatever its colour, and the wildcard ink below goes before both.
        const bool red = rank == 15 || (poker.getPokerColor() & 7) == 1 || (poker.getPokerColor() & 7) == 3;
        const eng::Color3B ink = cardtext::showsWildcard(poker) ? eng::Color3B(200, 110, 0)
                                 : red                 ? eng::Color3B(200, 20, 20)
                                                       : eng::Color3B(20, 20, 20);
        // The index down the left edge stays readable where the hand overlaps (under the
        // placeholder's own name at the top); the middle names the card again.
        std::string index = cardtext::rankName(rank);
        std::string suit = cardtext::showsWildcard(poker) ? "*" : cardtext::suitSymbol(poker);
        // Sizes and places are fractions of the face, so they scale with it. On a face 100 high
        // the index has size 20 and hangs from 76, leaving room for the suit that hangs from 54.
        addText(face, index, f.height * 0.2f, ink, eng::Vec2(0, 1), eng::Vec2(f.width * 0.06f, f.height * 0.76f));
        if (!suit.empty())
            addText(face, suit, f.height * 0.18f, ink, eng::Vec2(0, 1), eng::Vec2(f.width * 0.06f, f.height * 0.54f));
        addText(face, index + suit, f.height * 0.26f, ink, eng::Vec2(0.5f, 0.5f),
                eng::Vec2(f.width * 0.6f, f.height * 0.25f));
    }
    void addText(eng::Sprite* face, const std::string& text, float size, const eng::Color3B& ink, const eng::Vec2& anchor,
                 const eng::Vec2& at) {
        eng::Label* label = eng::Label::createWithSystemFont(text, "", size);
        if (!label) return;
        label->setColor(ink);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        // The high z-order draws the label over the face's other children.
        face->addChild(label, 1000);
        m_added.push_back(label);
    }

    std::vector<eng::Node*> m_hidden;
    std::vector<eng::Node*> m_added;
};

// Whether a font named on the command line is there: a file, or a fontconfig name whose best match
// has that family. Otherwise says what the text is drawn with instead.
void reportFontFallback(const std::string& font) {
    struct stat st {};
    if (stat(font.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return;
    std::string instead = "the default font";
#ifdef DDZ_HAVE_FONTCONFIG
    FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>(font.c_str()));
    if (request) {
        FcChar8* asked = nullptr;
        std::string family;
        // The family is copied now because `asked` points into the request, which is altered by
        // the substitutions and then destroyed.
        if (FcPatternGetString(request, FC_FAMILY, 0, &asked) == FcResultMatch && asked)
            family = reinterpret_cast<const char*>(asked);
        FcConfigSubstitute(nullptr, request, FcMatchPattern);
        FcDefaultSubstitute(request);
        FcResult result = FcResultNoMatch;
        // Fontconfig answers with the nearest font it has even when the family is not installed,
        // so a match alone proves nothing and the family names are compared.
        FcPattern* match = FcFontMatch(nullptr, request, &result);
        FcPatternDestroy(request);
        if (match) {
            FcChar8* got = nullptr;
            FcChar8* file = nullptr;
            bool same = false;
            if (FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch && got)
                same = !family.empty() && FcStrCmpIgnoreCase(got, reinterpret_cast<const FcChar8*>(family.c_str())) == 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                instead = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
            if (same) return;
        }
    }
#endif
    fprintf(stderr, "[screenshot] no font '%s' (neither a file nor an installed family); fell back to %s\n",
            font.c_str(), instead.c_str());
}

}  // namespace

// True means the argument was one of these options, even when its value was bad; the caller has to
// look at o.error as well.
bool parseScreenshotOption(int argc, char** argv, int& i, ScreenshotOptions& o) {
    std::string a = argv[i];
    auto value = [&]() -> const char* {
        if (i + 1 >= argc) {
            o.error = a + " needs a value";
            return nullptr;
        }
        // Advances the caller's index onto the value, so the caller's loop goes on after it.
        return argv[++i];
    };
    if (a == "--screenshots") {
        if (const char* v = value()) {
            if (*v)
                o.folder = v;
            else
                o.error = "--screenshots needs a folder";
        }
        return true;
    }
    if (a == "--screenshot-frame") {
        long n = 0;
        if (const char* v = value()) {
            if (parseLong(v, n))
                o.frames.push_back(n);
            else
                o.error = std::string("--screenshot-frame: not a frame number: ") + v;
        }
        return true;
    }
    if (a == "--screenshot-at") {
        double s = 0;
        if (const char* v = value()) {
            if (parseSeconds(v, s))
                o.seconds.push_back(s);
            else
                o.error = std::string("--screenshot-at: not a time in seconds: ") + v;
        }
        return true;
    }
    if (a == "--screenshot-font") {
        if (const char* v = value()) o.font = v;
        return true;
    }
    if (a == "--no-scene-screenshots") {
        o.onSceneChange = false;
        return true;
    }
    return false;
}

const char* screenshotUsage() {
    return "  --screenshots DIR        write screenshots (PNG) into DIR: at every scene change and as asked below\n"
           "  --screenshot-frame N     a screenshot after frame N is drawn (repeatable)\n"
           "  --screenshot-at S        a screenshot at S seconds of frame time (repeatable)\n"
           "  --no-scene-screenshots   none at scene changes\n"
           "  --screenshot-font FONT   font file or fontconfig name for the screen's text\n";
}

bool installScreenshots(const ScreenshotOptions& options) {
    // Installing again replaces the earlier state, with its counters and clock, instead of adding
    // to it.
    uninstallScreenshots();
    if (!options.font.empty()) {
        eng::CairoFont::setFontOverride(options.font);
        reportFontFallback(options.font);
    }
    // The lambda holds the shared pointer, so the renderer lives as long as the frame source does.
    // This is set before the enabled() test and so applies without a folder too.
    auto renderer = std::make_shared<eng::CairoRenderer>();
    eng::ScreenCapture::setFrameSource([renderer](int width, int height, std::vector<uint8_t>& rgba) {
        // Must be a named local: it is destroyed after the return expression, when the pixels have
        // been read, and only then are the faces restored.
        CardLabels labels;
        return renderer->renderScene(width, height) && renderer->readRGBA(rgba);
    });
    if (!options.enabled()) return true;
    std::string folder = absoluteFolder(options.folder);
    if (folder.empty() || !eng::FileUtils::getInstance()->createDirectory(folder)) {
        fprintf(stderr, "[screenshot] cannot make the folder %s; no screenshots\n", options.folder.c_str());
        return false;
    }
    g_state = new State();
    g_state->options = options;
    g_state->folder = folder;
    g_state->frames.insert(options.frames.begin(), options.frames.end());
    g_state->seconds = options.seconds;
    // onFrame walks the times with one index and would hold back an earlier time standing behind a
    // later one.
    std::sort(g_state->seconds.begin(), g_state->seconds.end());
    if (!g_state->frames.empty() || !g_state->seconds.empty()) {
        // Needed only for frames and times; the other pictures are requested by direct calls.
        g_state->clock = new ScreenshotClock();
        eng::Director::getInstance()->getScheduler()->scheduleUpdate(onFrame, g_state->clock);
    }
    return true;
}

void screenshotSceneChanged(eng::Scene* scene) {
    if (!g_state || !scene || !g_state->options.onSceneChange) return;
    // The number keeps files apart when a scene class comes back: scene-001-LobbyScene.png, then
    // scene-003-LobbyScene.png.
    ++g_state->sceneCount;
    char prefix[32];
    snprintf(prefix, sizeof prefix, "scene-%03d-", g_state->sceneCount);
    std::string cls = className(scene);
    take(prefix + cls + ".png", "of scene " + cls);
}

void takeScreenshot(const std::string& name, const std::string& why) {
    if (g_state) take(name, "of " + why);
}

// The stream is not owned or closed here, so it must stay open while pictures are taken. Null goes
// back to stderr.
void setScreenshotReport(FILE* out) { g_report = out; }

void uninstallScreenshots() {
    if (!g_state) return;
    if (g_state->clock) {
        // The callback is unscheduled before its target is released. With no Director there is no
        // scheduler to leave.
        if (eng::Director* d = eng::Director::peekInstance()) d->getScheduler()->unscheduleUpdate(g_state->clock);
        g_state->clock->release();
    }
    delete g_state;
    g_state = nullptr;
}
