// Arbitrary markup laid out in a box by the two markup renderers, and arbitrary XML read as a text
// table and as the cell rich text's runs file.
//
// Input layout: byte 0 picks the mode (bits 0-1), the design scale (bit 2) and whether the rest is
// taken as it is (bit 3 clear) or drives a generator of well-formed documents made of the pieces
// the readers look for (bit 3 set), so an empty corpus soon gets past the XML parser; bytes 1 and
// 2 give the box's width and height (times 4); the rest makes the markup or the XML document.
//   mode 0, 1  the markup through SuperRichText / SuperRichText2, then its second half into the
//              same layer (the font stays in force into the next render);
//   mode 2     the rest as a text from a player: escaped, it must show as exactly that text;
//   mode 3     the rest as an XML file: read through a stack ZQXMLManager and its nodes as the text
//              table is read (every found text checked as a format, and formatted when it fits),
//              then as the runs file of ZQRichText boxes.
//
// The resource folder is a temporary folder holding a few pictures (one broken), a font file and
// the runs file; two sprite frames are registered, so img and face attributes can find something.
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sanitizer/common_interface_defs.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQBTools/ZQXMLNode.h"
#include "BaseCore/ZQRichText.h"
#include "Control/Data/UserData.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"

namespace {

std::string g_dir;
std::vector<std::string> g_files;  // made in the resource folder, removed at exit
volatile size_t g_sink = 0;        // keeps the formatted texts

template <size_t N>
const char* pick(const char* const (&list)[N], uint8_t b) {
    return list[b % N];
}

const char* const kFaces[] = {"f.ttf", "res/none.ttf", "../f.ttf", "/etc/f.ttf", "a:b", "", "f.ttf\\x"};
const char* const kSizes[] = {"0", "1", "12", "40", "200", "201", "-5", "99999999999999999999999", " 30x", "", "+7"};
const char* const kColors[] = {"ff8000", "FFFFFF", "000000", "12345", "1234567", "zzzzzz", ""};
const char* const kOpacities[] = {"0", "128", "255", "256", "-1", "x", "99999999999999999999"};
const char* const kAligns[] = {"left", "center", "right", "middle", ""};
const char* const kPictures[] = {"a", "b.png",    "p.png",       "j.jpg",          "x.png",
                                 "",  "../p.png", "/etc/passwd", "http://h/p.png", "none.png"};
const char* const kWords[] = {"word ",
                              "WWWWWWWWWWWWWWWW",
                              "iiii",
                              " ",
                              "  ",
                              "\n",
                              "\r\n",
                              "\t",
                              "&amp;",
                              "&lt;&gt;",
                              "&#91;x&#93;",
                              "&#x4E2D;",
                              "\xe4\xb8\xad\xe6\x96\x87",
                              "\xf0\x9f\x82\xa1",
                              "\xc3",
                              "\x01",
                              "a-b,c.d",
                              "0123456789"};
const char* const kElements[] = {"font", "FONT", "Font", "img", "IMG", "br", "BR", "tr", "b", "unknown"};

const char* const kSectionNames[] = {"sec", "k", "Cell", "string", "a"};
const char* const kFormatPieces[] = {
    "%d",  "%s", "%%",   "%5.2f", "%-+ #0'8.3d", "%ld",  "%lld", "%hhx", "%hd",   "%c",           "%lc",   "%Lf", "%lf",
    "%zu", "%n", "%1$s", "%*d",   "%.*s",        "%0*d", "%",    "%q",   "%qd",   "%e",           "%g",    "%a",  "%p",
    "%i",  "%u", "%o",   "%X",    "%#x",         "%5s",  "%.3s", "%llx", "text ", "\xe4\xb8\xad", "&amp;", " ",   ""};
const char* const kCellColors[] = {"255,0,0", "-1,300,abc", "1,2,3,4", "", ",,", "99999999999,0,0", " 7 , 8 ,9"};
const char* const kCellSizes[] = {"20", "-40", "99999999999", "0", "abc", "2147483647", "-2147483648", ""};

// Documents from a byte stream; a stream that runs out ends every open element.
class Generator {
public:
    Generator(const std::string& bytes) : m_bytes(bytes) {}

    std::string markup() {
        std::string out;
        items(out, 0);
        return out;
    }

    std::string table() {
        std::string out;
        if (next() & 1) out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        out += "<root>";
        for (int n = 1 + next() % 4; n > 0; --n) {
            const char* name = pick(kSectionNames, next());
            out += std::string("<") + name + ">";
            for (int m = next() % 6; m > 0; --m) entry(out);
            out += std::string("</") + name + ">";
        }
        out += "</root>";
        return out;
    }

private:
    uint8_t next() { return m_pos < m_bytes.size() ? uint8_t(m_bytes[m_pos++]) : 0; }

    void attribute(std::string& out, const char* name, const char* value) {
        out += std::string(" ") + name + "='" + value + "'";
    }

    void items(std::string& out, int depth) {
        for (int n = 1 + next() % 5; n > 0 && m_pos < m_bytes.size(); --n) {
            uint8_t kind = next();
            if (depth > 6) kind |= 4;
            if (kind % 8 < 3) {
                element(out, depth, kind);
            } else {
                out += pick(kWords, next());
            }
        }
    }

    void element(std::string& out, int depth, uint8_t kind) {
        const char* name = pick(kElements, next());
        out += std::string("[") + name;
        for (int n = next() % 4; n > 0; --n) {
            uint8_t a = next();
            switch (a % 8) {
                case 0:
                    attribute(out, (a & 8) ? "FACE" : "face", pick(kFaces, next()));
                    break;
                case 1:
                    attribute(out, "size", pick(kSizes, next()));
                    break;
                case 2:
                    attribute(out, "color", pick(kColors, next()));
                    break;
                case 3:
                    attribute(out, "opacity", pick(kOpacities, next()));
                    break;
                case 4:
                    attribute(out, "align", pick(kAligns, next()));
                    break;
                case 5:
                    attribute(out, (a & 8) ? "SRC" : "src", pick(kPictures, next()));
                    break;
                default:
                    attribute(out, "other", "1");
                    break;
            }
        }
        if (kind & 0x80) {
            out += "/]";
            return;
        }
        out += "]";
        items(out, depth + 1);
        out += std::string("[/") + name + "]";
    }

    void text(std::string& out) {
        for (int n = next() % 4; n > 0; --n) out += pick(kFormatPieces, next());
    }

    void entry(std::string& out) {
        uint8_t kind = next();
        switch (kind % 5) {
            case 0:
                out += (kind & 8) ? "<string name='k'>" : "<string name='other'>";
                text(out);
                out += "</string>";
                break;
            case 1:
                out += "<string name='k' x='1.5' y='true' z='-7' w='1e99999' v=''/>";
                break;
            case 2:
                out += "<Cell";
                if (kind & 8) attribute(out, "Font", pick(kFaces, next()));
                if (kind & 16) attribute(out, "Color", pick(kCellColors, next()));
                if (kind & 32) attribute(out, "Size", pick(kCellSizes, next()));
                out += "><String>";
                if (kind & 64)
                    out += pick(kWords, next());
                else
                    text(out);
                out += "</String></Cell>";
                break;
            case 3:
                out += (kind & 8) ? "<Cell/>" : "<Cell><String/></Cell>";
                break;
            default:
                out += "<String>";
                text(out);
                out += "</String>";
                break;
        }
    }

    const std::string& m_bytes;
    size_t m_pos = 0;
};

void writeFile(const std::string& path, const void* data, size_t size) {
    // A new file each time: truncating the old one would make the file system flush it to disk.
    ::unlink(path.c_str());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void addResource(const std::string& name, const std::string& bytes) {
    std::string path = g_dir + "/" + name;
    writeFile(path, bytes.data(), bytes.size());
    g_files.push_back(path);
}

void removeTemp() {
    for (const std::string& f : g_files) ::unlink(f.c_str());
    ::rmdir((g_dir + "/XML").c_str());
    ::rmdir(g_dir.c_str());
}

// A failed check, like a sanitizer report, ends the run; the temporary folder goes first.
void check(bool condition) {
    if (condition) return;
    removeTemp();
    std::abort();
}

void addFrame(const std::string& name, int w, int h) {
    auto* texture = new eng::Texture2D();
    texture->initWithSize(w, h, name);
    texture->autorelease();
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, float(w), float(h))), name);
}

bool setUp() {
    eng::setConsoleSink([](const std::string&) {});
    char tmpl[] = "/tmp/ddz-fuzz-markup-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) std::abort();
    g_dir = dir;
    std::atexit(removeTemp);
    __sanitizer_set_death_callback(removeTemp);
    ::mkdir((g_dir + "/XML").c_str(), 0700);

    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                        'I',  'H', 'D', 'R', 0,    0,    0,    30,   0, 0, 0, 20};
    static const unsigned char jpg[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00,
                                        0x28, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00};
    addResource("p.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
    addResource("j.jpg", std::string(reinterpret_cast<const char*>(jpg), sizeof jpg));
    addResource("x.png", "not a picture");
    addResource("f.ttf", "not a font either");
    g_files.push_back(g_dir + "/" + ZQRichText::kRunsFile);

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(g_dir + "/");
    files->setWritablePath(g_dir + "/");
    eng::Director::getInstance();
    addFrame("a", 12, 40);
    addFrame("b.png", 700, 8);
    eng::AutoreleasePool::getInstance()->clear();
    return true;
}

// The texts of the layer's labels, line after line.
std::string shownText(eng::Node* layer) {
    std::string out;
    for (eng::Node* line : layer->getChildren())
        for (eng::Node* item : line->getChildren())
            for (eng::Node* child : item->getChildren())
                if (auto* label = dynamic_cast<eng::Label*>(child)) out += label->getString();
    return out;
}

void checkLayout(const RichMarkupLayer* layer) {
    check(std::isfinite(layer->GetMaxHeight()) && layer->GetMaxHeight() >= 0);
    check(layer->getFontSize() >= 0 && layer->getFontSize() <= RichMarkupLayer::kMaxFontSize);
    check(layer->getCurrentLine() != nullptr && layer->getCurrentLine()->getParent() == layer);
}

void renderMarkup(RichMarkupLayer* layer, const std::string& markup) {
    layer->renderHtml(markup.c_str());
    checkLayout(layer);
    layer->renderHtml(markup.substr(markup.size() / 2).c_str());
    checkLayout(layer);
}

// Text from a player, escaped, reads back as that text; line breaks are dropped by the layout.
void renderEscaped(const eng::Size& box, const std::string& text) {
    if (text.find('\0') != std::string::npos || !eng::StringUtils::isValidUTF8(text)) return;
    SuperRichText* layer = SuperRichText::create(box);
    check(layer != nullptr);
    layer->renderHtml(RichMarkupLayer::escapeText(text).c_str());
    checkLayout(layer);
    std::string expected;
    for (char c : text)
        if (c != '\r' && c != '\n') expected += c;
    check(shownText(layer) == expected);
}

std::string format(const char* fmt, ...) {
    char buf[512];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return n > 0 ? std::string(buf) : std::string();
}

// A text-table entry used as a format: whenever the check lets it through with some arguments,
// formatting with exactly those arguments must be sound.
void useAsFormat(const std::string& text) {
    // Large widths only make the formatting slow, they are no argument mismatch.
    size_t digits = 0;
    for (char c : text) {
        digits = (c >= '0' && c <= '9') ? digits + 1 : 0;
        if (digits > 3) return;
    }
    const char* f = text.c_str();
    std::string out;
    if (ZQXMLManager::checkFormat(text, "")) out = format(f);
    if (ZQXMLManager::checkFormat(text, "i")) out = format(f, 7);
    if (ZQXMLManager::checkFormat(text, "s")) out = format(f, "name");
    if (ZQXMLManager::checkFormat(text, "is")) out = format(f, 7, "name");
    if (ZQXMLManager::checkFormat(text, "si")) out = format(f, "name", 7);
    if (ZQXMLManager::checkFormat(text, "ii")) out = format(f, 7, -9);
    if (ZQXMLManager::checkFormat(text, "f")) out = format(f, 2.5);
    if (ZQXMLManager::checkFormat(text, "l")) out = format(f, 123456789012L);
    if (ZQXMLManager::checkFormat(text, "L")) out = format(f, -123456789012LL);
    g_sink = g_sink + out.size();
}

void readXml(const eng::Size& box, const std::string& text) {
    writeFile(g_dir + "/" + ZQRichText::kRunsFile, text.data(), text.size());
    std::vector<std::string> sections;
    {
        ZQXMLManager file(ZQRichText::kRunsFile);
        ZQXMLNode root = file.getXMLRootNode();
        check(root.isNULL() || root.getNodeName() == file.getXMLRootKeyValue());
        int visited = 0;
        for (ZQXMLNode section = root.findChildNode(nullptr); !section.isNULL() && visited < 64;
             section = section.findSlibingNode(nullptr), ++visited) {
            sections.push_back(section.getNodeName());
            for (ZQXMLNode entry = section.findChildNode("string"); !entry.isNULL() && visited < 64;
                 entry = entry.findSlibingNode("string"), ++visited) {
                std::string key = entry.getAttributeValue("name");
                for (ZQXMLAttribute a = entry.firstAttribute(); !a.isNULL(); a = a.next()) {
                    g_sink = g_sink + a.getName().size() + a.value().size() + size_t(a.intValue() & 1) +
                             size_t(a.boolValue()) + size_t(std::isnan(a.floatValue())) +
                             size_t(std::isnan(a.doubleValue()));
                }
                check(entry.firstAttribute("name").isNULL() || entry.firstAttribute("name").value() == key);
                useAsFormat(entry.getNodeValue());
                check(entry.preSlibingNode(nullptr).findSlibingNode(nullptr).isNULL() ||
                      entry.preSlibingNode(nullptr).findSlibingNode(nullptr).element() == entry.element());
            }
        }
    }
    // The same file as the runs of cell rich texts.
    for (size_t i = 0; i < sections.size() && i < 3; ++i) {
        ZQRichText* box1 = ZQRichText::create(sections[i], box);
        check(box1 != nullptr);
        for (const RichTextCellObject& cell : box1->getCells()) {
            eng::Color3B c = ZQRichText::colorFromText(cell.color);
            g_sink = g_sink + c.r + c.g + c.b;
        }
        if (!box1->getCells().empty()) {
            std::vector<RichTextCellObject> cells(box1->getCells().rbegin(), box1->getCells().rend());
            box1->setElementText(cells);
            ZQRichText* box2 = ZQRichText::create(box, cells);
            check(box2 != nullptr && box2->getCells().size() == cells.size());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = setUp();
    (void)ready;
    if (size < 3) return 0;
    const int mode = data[0] & 3;
    UserData::getInstance()->setpIsMyGameRetina((data[0] & 4) != 0);
    const eng::Size box(float(data[1]) * 4, float(data[2]) * 4);
    std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    if (data[0] & 8) rest = (mode == 3) ? Generator(rest).table() : Generator(rest).markup();

    switch (mode) {
        case 0:
        case 1: {
            RichMarkupLayer* layer = nullptr;
            if (mode == 0)
                layer = SuperRichText::create(box);
            else
                layer = SuperRichText2::create(box);
            check(layer != nullptr);
            renderMarkup(layer, rest);
            break;
        }
        case 2:
            renderEscaped(box, rest);
            break;
        default:
            readXml(box, rest);
            break;
    }
    eng::AutoreleasePool::getInstance()->clear();
    return 0;
}
