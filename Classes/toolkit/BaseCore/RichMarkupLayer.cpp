/*
 * Turns a markup string into lines of labels and sprites. renderHtml drops the old lines, parses
 * the string and walks the tree: renderNode and renderElement call each other, text goes to
 * placeText and pictures to placePicture, and both end in finishItem, which books the item's size
 * and moves its line. These steps share the line cursor, line height, total height, current line
 * and font. Items are added to the current line without a check, so a line must exist first; init
 * and renderHtml therefore call ChangeLine before any content is placed.
 */
#include "BaseCore/RichMarkupLayer.h"
#include <algorithm>
#include <cctype>
#include <climits>
#include <tinyxml2.h>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/VisibleRect.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"

namespace {

// tinyxml2 refuses text outside every element, while the markup is a run of text and elements
// without a root; the run is therefore read inside an element of our own.
constexpr const char* kWrapOpen = "<zqmarkup>";
constexpr const char* kWrapClose = "</zqmarkup>";

std::string upper(const char* text) {
    std::string out(text ? text : "");
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The integer the value begins with: leading blanks, a sign, digits; 0 without digits.
// Saturates instead of overflowing.
long long leadingInt(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Once n reaches the bound, further digits are skipped, so n never overflows and can also
        // be negated.
        if (n < LLONG_MAX / 10) n = n * 10 + (*p - '0');
    }
    return negative ? -n : n;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six hexadecimal digits, red, green, blue; any other value gives black.
eng::Color3B parseColor(const char* value) {
    std::string v(value ? value : "");
    // The length is exact, so "FF8000" gives 255, 128, 0 while "#FF8000" gives black.
    if (v.size() != 6) return eng::Color3B(0, 0, 0);
    int d[6];
    for (int i = 0; i < 6; ++i) {
        d[i] = hexDigit(v[size_t(i)]);
        if (d[i] < 0) return eng::Color3B(0, 0, 0);
    }
    return eng::Color3B(uint8_t(16 * d[0] + d[1]), uint8_t(16 * d[2] + d[3]), uint8_t(16 * d[4] + d[5]));
}

// Keeps the low eight bits and does not clamp: 300 becomes 44 and -1 becomes 255.
uint8_t lowByte(long long n) { return uint8_t(static_cast<unsigned long long>(n) & 0xFFu); }

// Bytes of the UTF-8 character whose lead byte is `c`.
size_t characterBytes(unsigned char c) {
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF8) == 0xF0) return 4;
    // ASCII, and also a stray continuation byte, counts as one byte, so a walk over the text
    // always advances.
    return 1;
}

}  // namespace

RichMarkupLayer::RichMarkupLayer(std::string fallbackFace) : m_fallbackFace(std::move(fallbackFace)) { ResetFont(); }

RichMarkupLayer::~RichMarkupLayer() = default;

bool RichMarkupLayer::init(const eng::Size& size) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0), size.width, size.height)) return false;
    ResetFont();
    m_maxHeight = 0;
    ChangeLine();
    return true;
}

bool RichMarkupLayer::init() { return init(eng::Director::getInstance()->getWinSize()); }

void RichMarkupLayer::ResetFont() {
    m_fontFace = kDefaultFace;
    m_fontSize = kDefaultFontSize;
    m_fontAlign = "left";
    m_fontColor = eng::Color3B(255, 255, 255);
    m_fontOpacity = 255;
}

// Starts an empty line below the height used so far. The finished line keeps its place, because
// m_maxHeight already contains its height. Calling this on a line that is still empty adds no
// height.
void RichMarkupLayer::ChangeLine() {
    m_lineCursor = 0;
    m_lineHeight = 0;
    eng::Node* line = eng::Node::create();
    line->setPosition(0, getContentSize().height - m_maxHeight);
    addChild(line);
    m_currentLine = line;
}

void RichMarkupLayer::renderHtml(const char* markup) {
    removeAllChildren();
    // removeAllChildren has dropped the line this pointed to.
    m_currentLine = nullptr;
    m_maxHeight = 0;
    // Face files are looked up afresh in each render, so one that has appeared since is found.
    m_faceExists.clear();
    ChangeLine();

    std::string text(markup ? markup : "");
    // Brackets become tags before parsing, while character references are decoded during it. That
    // is why "&#91;" from escapeText ends up as a visible bracket and not as a tag.
    std::replace(text.begin(), text.end(), '[', '<');
    std::replace(text.begin(), text.end(), ']', '>');

    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    std::string wrapped = std::string(kWrapOpen) + text + kWrapClose;
    // On a parse error the layer keeps just the empty line made above and a height of 0; the
    // previous content is already gone.
    if (doc.Parse(wrapped.c_str(), wrapped.size()) != tinyxml2::XML_SUCCESS) {
        eng::log("rich text: markup not readable (%s), nothing shown", doc.ErrorName());
        return;
    }
    tinyxml2::XMLElement* root = doc.FirstChildElement();
    if (root) renderNode(root->FirstChild());
}

void RichMarkupLayer::renderNode(tinyxml2::XMLNode* node) {
    for (tinyxml2::XMLNode* n = node; n; n = n->NextSibling()) {
        if (tinyxml2::XMLText* text = n->ToText())
            placeText(text->Value());
        else if (tinyxml2::XMLElement* element = n->ToElement())
            renderElement(element);
    }
}

void RichMarkupLayer::renderElement(tinyxml2::XMLElement* element) {
    const std::string name = upper(element->Name());
    if (name == "FONT") {
        // An attribute left out takes its default, not the value of an enclosing font.
        ResetFont();
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
            const std::string attr = upper(a->Name());
            const char* value = a->Value();
            if (attr == "FACE") {
                if (isResourceName(value))
                    m_fontFace = value;
                else
                    eng::log("rich text: font face refused, not a resource name");
            } else if (attr == "COLOR") {
                m_fontColor = parseColor(value);
            } else if (attr == "SIZE") {
                // Clamped in design units before scaling, so 5000 is treated as 200 and -3 as 0.
                long long n = std::clamp(leadingInt(value), 0LL, (long long)kMaxFontSize);
                m_fontSize = VisibleRect::getSinglePointByDesign(float(n));
            } else if (attr == "OPACITY") {
                m_fontOpacity = lowByte(leadingInt(value));
            } else if (attr == "ALIGN") {
                m_fontAlign = value ? value : "";
            }
        }
        renderNode(element->FirstChild());
    } else if (name == "IMG") {
        bool hasSrc = false;
        std::string src;
        eng::Color3B color(255, 255, 255);
        uint8_t opacity = 255;
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
            const std::string attr = upper(a->Name());
            if (attr == "SRC") {
                hasSrc = true;
                src = a->Value() ? a->Value() : "";
            } else if (attr == "COLOR") {
                color = parseColor(a->Value());
            } else if (attr == "OPACITY") {
                opacity = lowByte(leadingInt(a->Value()));
            }
        }
        if (hasSrc && !src.empty()) placePicture(src, color, opacity);
    } else if (name == "BR") {
        m_maxHeight += m_fontSize;
        ChangeLine();
    } else if (name == "TR") {
        ChangeLine();
    }
}

void RichMarkupLayer::placeText(const char* raw) {
    std::u16string wide = eng::StringUtils::UTF8ToUTF16(raw ? std::string(raw) : std::string());
    // Line breaks in the source text do not break the layout; only br, tr and wrapping do.
    wide.erase(std::remove_if(wide.begin(), wide.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; }),
               wide.end());
    std::string text = eng::StringUtils::UTF16ToUTF8(wide);

    const float boxWidth = getContentSize().width;
    // Walked by offset: cutting each chunk off the front would copy the rest once per line.
    size_t at = 0;
    while (at < text.size()) {
        eng::Node* holder = eng::Node::create();
        m_takeAtLeastOne = (m_lineCursor == 0);
        // The limit never falls below the font size, so a chunk may be wider than the space left;
        // the check after placeChunk then moves it to a new line. With a box of 300, the cursor at
        // 290 and size 24, a chunk 20 wide is taken, and as 310 exceeds 300 it starts the next
        // line at 0.
        const size_t fits = fittingBytes(text, at, std::max(boxWidth - m_lineCursor, m_fontSize));
        m_takeAtLeastOne = false;
        const eng::Size chunk = placeChunk(text.substr(at, fits), holder);
        at += fits;
        // A width of 0 arises when not even one character fitted behind earlier items. The new
        // line sets the cursor to 0, so the next pass takes at least one character and the loop
        // ends.
        if (m_lineCursor + chunk.width > boxWidth || chunk.width == 0) ChangeLine();
        // The holder is raised by half the height and the label inside it lowered by the same, so
        // the label's centre lies at y = 0 of the line, like that of a picture.
        holder->setPosition(m_lineCursor, chunk.height / 2);
        m_currentLine->addChild(holder);
        finishItem(chunk.width, chunk.height);
    }
}

// Measuring and drawing both ask here, so the widths counted belong to the face that is drawn. The
// file test runs once per face and render.
const std::string& RichMarkupLayer::faceInUse() {
    auto it = m_faceExists.find(m_fontFace);
    if (it == m_faceExists.end())
        it = m_faceExists.emplace(m_fontFace, eng::FileUtils::getInstance()->isFileExist(m_fontFace)).first;
    return it->second ? m_fontFace : m_fallbackFace;
}

size_t RichMarkupLayer::fittingBytes(const std::string& text, size_t from, float limit) {
    eng::Label* probe = makeTextLabel("", faceInUse(), m_fontSize);
    // A line's width is the sum of its characters' advances; each distinct character is
    // measured once.
    std::unordered_map<std::string, float> advances;
    float width = 0;
    size_t fits = from;
    size_t first = from;
    while (fits < text.size()) {
        // Capped at the end of the text, so a character cut short there does not run past it.
        const size_t next = std::min(text.size(), fits + characterBytes(static_cast<unsigned char>(text[fits])));
        if (first == from) first = next;
        const std::string character = text.substr(fits, next - fits);
        auto it = advances.find(character);
        if (it == advances.end()) {
            probe->setString(character);
            it = advances.emplace(character, probe->getContentSize().width).first;
        }
        width += it->second;
        // A width equal to the limit still fits. With a limit of 50 and characters 20 wide, two
        // are taken, since the third would reach 60.
        if (width > limit) break;
        fits = next;
    }
    // `first` is the end of the first character, so even this forced step never splits one.
    if (fits == from && m_takeAtLeastOne) fits = first;
    return fits - from;
}

eng::Size RichMarkupLayer::placeChunk(const std::string& chunk, eng::Node* holder) {
    eng::Label* label = makeTextLabel(chunk, faceInUse(), m_fontSize);
    label->setAlignment(eng::TextHAlignment::LEFT);
    label->setColor(m_fontColor);
    label->setOpacity(m_fontOpacity);
    const eng::Size size = label->getContentSize();
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(size.width / 2, -size.height / 2);
    if (holder) holder->addChild(label);
    return size;
}

// m_takeAtLeastOne is not set on this path: if the first character is wider than the limit, the
// text stays unchanged and an empty label is added.
eng::Size RichMarkupLayer::CreateTextLines(std::string& text, float spaceLeft, eng::Node* holder) {
    const size_t fits = fittingBytes(text, 0, std::max(spaceLeft, m_fontSize));
    const std::string chunk = text.substr(0, fits);
    text.erase(0, fits);
    return placeChunk(chunk, holder);
}

void RichMarkupLayer::placePicture(const std::string& src, const eng::Color3B& color, uint8_t opacity) {
    if (!isResourceName(src)) {
        eng::log("rich text: picture refused, not a resource name");
        return;
    }
    eng::Sprite* sprite = nullptr;
    // A file of that name wins over a cached sprite frame. If neither exists the picture is left
    // out and the line stays as it was.
    if (eng::FileUtils::getInstance()->isFileExist(src)) {
        sprite = eng::Sprite::create(src);
    } else if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(src)) {
        sprite = eng::Sprite::createWithSpriteFrame(frame);
    }
    if (!sprite) return;
    sprite->setColor(color);
    sprite->setOpacity(opacity);
    const eng::Size size = sprite->getContentSize();
    // A picture wider than the box is not shrunk; it starts a line and sticks out.
    if (m_lineCursor + size.width > getContentSize().width) ChangeLine();
    sprite->setPosition(m_lineCursor + size.width / 2, 0);
    m_currentLine->addChild(sprite);
    finishItem(size.width, size.height);
}

// Every placed item passes through here after its line is chosen. Only growth in line height
// counts towards the total: items 24 and then 30 high add 24 and 6. The line node sits at the
// vertical middle of its line, so it moves down as the line grows.
void RichMarkupLayer::finishItem(float width, float height) {
    const eng::Size box = getContentSize();
    if (height > m_lineHeight) {
        m_maxHeight += height - m_lineHeight;
        m_lineHeight = height;
        m_currentLine->setPositionY(box.height - m_maxHeight + m_lineHeight / 2);
    }
    m_lineCursor += width;
    // The whole line is shifted by the alignment in force at its latest item. In a box of 300 with
    // 100 used, right gives 200 and center 100. The cursor stays relative to the line, so wrapping
    // is unaffected.
    float x = 0;
    if (m_fontAlign == "right")
        x = box.width - m_lineCursor;
    else if (m_fontAlign == "center")
        x = (box.width - m_lineCursor) / 2;
    m_currentLine->setPositionX(x);
}

std::string RichMarkupLayer::escapeText(const std::string& text) {
    // The parser drops a text made of blanks only; a reference for its first blank keeps it.
    const bool blank = !text.empty() && text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // `out` is empty only at the first character, so two spaces become "&#32;" and a plain
        // space.
        if (blank && out.empty()) {
            out += "&#" + std::to_string(int(c)) + ";";
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '[':
                out += "&#91;";
                break;
            case ']':
                out += "&#93;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

bool RichMarkupLayer::isResourceName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos) return false;
    // Functions taking C strings would stop at an embedded zero and see another name than the one
    // checked.
    if (name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Whole path parts are compared: "a/../b" is refused, "a..b" is accepted.
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
