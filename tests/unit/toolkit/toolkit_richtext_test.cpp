/*
 * Renders short markup strings with SuperRichText and SuperRichText2 and checks the node tree they
 * build: which lines exist, what stands on them, and where. linesOf flattens that tree into Line
 * and Item values, and the other helpers reduce these to plain strings for comparison. The
 * expected numbers rest on fixed label metrics: a Latin letter is half the font size wide, a
 * Chinese character the full size, and a text line is 1.25 times the size high. At the default
 * size of 24 that gives 12, 24 and 30. A renderer keeps its font between renders, so tests of the
 * defaults need a fresh one.
 */
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/SuperRichText2.h"
#include "Control/Data/UserData.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "renderer/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/Found.h"

using namespace eng;

namespace {

// Registers a frame of the given size under a name, so that an img element can find a picture
// without a file on disk.
void addFrame(const std::string& name, int w, int h) {
    auto* tex = new Texture2D();
    tex->initWithSize(w, h, name);
    tex->autorelease();
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, float(w), float(h))),
                                                    name);
}

// One thing on a line, either a text chunk or a picture. Here pos differs by kind: for text it is
// the left end of the holder, for a picture its centre, so a picture 300 wide at the line's start
// has x 150. The label pointer is borrowed from the tree and must not be used after the layer
// renders again.
struct Item {
    bool picture = false;
    std::string text;  // label text or picture name
    Vec2 pos;          // holder position for text, sprite position for pictures
    float size = 0;    // font size (text)
    Color3B color;
    int opacity = 0;
    Label* label = nullptr;
};

struct Line {
    Vec2 pos;
    std::vector<Item> items;
};

// Reads the tree as it was built: a picture is a direct child of its line, while a text label sits
// inside a holder node of its own. Lines without items are kept, because several tests count them.
std::vector<Line> linesOf(Node* layer) {
    std::vector<Line> lines;
    for (Node* l : layer->getChildren()) {
        Line line;
        line.pos = l->getPosition();
        for (Node* c : l->getChildren()) {
            Item item;
            if (auto* s = dynamic_cast<Sprite*>(c)) {
                item.picture = true;
                item.text = s->getPictureName();
                item.pos = s->getPosition();
                item.color = s->getColor();
                item.opacity = s->getOpacity();
            } else {
                // EXPECT records the failure but goes on, so the next line still has to guard
                // at(0) against a holder without children.
                EXPECT_EQ(c->getChildrenCount(), 1u) << "a holder holds exactly one label";
                auto* label = c->getChildrenCount() ? dynamic_cast<Label*>(c->getChildren().at(0)) : nullptr;
                if (!label) continue;
                item.label = label;
                item.text = label->getString();
                item.pos = c->getPosition();
                item.size = label->getSystemFontSize();
                item.color = label->getColor();
                item.opacity = label->getOpacity();
            }
            line.items.push_back(item);
        }
        lines.push_back(line);
    }
    return lines;
}

// Puts every checked property of the tree into one string, so two renders can be compared with a
// single EXPECT_EQ. An entry is cut to fit the 256-byte buffer, so this suits short texts.
std::string dump(Node* layer) {
    std::string out;
    char buf[256];
    for (const Line& l : linesOf(layer)) {
        std::snprintf(buf, sizeof buf, "L(%g,%g)", l.pos.x, l.pos.y);
        out += buf;
        for (const Item& i : l.items) {
            std::snprintf(buf, sizeof buf, " %s'%s'(%g,%g)s%g c%d,%d,%d o%d", i.picture ? "P" : "T", i.text.c_str(),
                          i.pos.x, i.pos.y, i.size, i.color.r, i.color.g, i.color.b, i.opacity);
            out += buf;
        }
        out += "\n";
    }
    return out;
}

// Leaves out pictures and line changes. A test that cares where the text wraps needs lineTexts or
// linesOf instead.
std::string allText(Node* layer) {
    std::string out;
    for (const Line& l : linesOf(layer))
        for (const Item& i : l.items)
            if (!i.picture) out += i.text;
    return out;
}

// Runs with the retina flag on, so a size in the markup is used as written. The flag lives in a
// singleton and would outlast the test, which is why TearDown resets it.
class RichTextTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        UserData::getInstance()->setpIsMyGameRetina(true);
    }
    void TearDown() override {
        // The renderers are released first, while the engine they belong to is still up.
        m_keep.clear();
        UserData::getInstance()->setpIsMyGameRetina(false);
        test::EngineFixture::TearDown();
    }
    // The RefPtr in m_keep holds the renderer until TearDown, so a test may use the raw pointer
    // freely.
    SuperRichText2* make(float w, float h = 300) {
        auto* t = SuperRichText2::create(Size(w, h));
        m_keep.emplace_back(t);
        return t;
    }
    // A picture file reachable by a resource-relative name.
    void writePicture(const std::string& relative, int w, int h) {
        // Every byte is 255, which makes an opaque white image. The ASSERT macros below leave only
        // this helper when they fail; the calling test goes on.
        std::vector<uint8_t> rgba(size_t(w * h * 4), 255), png;
        ASSERT_TRUE(ScreenCapture::encodePNG(w, h, rgba.data(), png));
        std::filesystem::create_directories(tempDir() + "res");
        ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(png, tempDir() + "res/" + relative));
        FileUtils::getInstance()->addSearchPath(tempDir() + "res/", true);
    }
    std::vector<RefPtr<Node>> m_keep;
};

TEST_F(RichTextTest, SquareBracketsRenderLikeAngleBracketsAndLeaveTheCallersTextAlone) {
    const std::string square =
        "[font color='33fff8' size='36']Tom Lee[/font][font color='ffffff'  size='36']大人说：hi[/font]";
    const std::string angle =
        "<font color='33fff8' size='36'>Tom Lee</font><font color='ffffff'  size='36'>大人说：hi</font>";
    auto* a = make(600);
    auto* b = make(600);
    // Renders from a separate copy, so that a write through the passed pointer would show up
    // against the untouched literal.
    std::string callers = square;
    a->renderHtml(callers.c_str());
    b->renderHtml(angle.c_str());
    EXPECT_EQ(callers, square);
    EXPECT_EQ(dump(a), dump(b));
    EXPECT_EQ(allText(a), "Tom Lee大人说：hi");
    // One line of size 36 is 45 high.
    EXPECT_FLOAT_EQ(a->GetMaxHeight(), 1.25f * 36);
}

TEST_F(RichTextTest, TextLineBreaksAndTrGiveEmptyLinesOfNoHeight) {
    auto* t = make(400);
    t->renderHtml("\n\r\n[tr/]\n[TR/]");
    // The opening line plus one for each tr makes 3; the line breaks in the text add none. Element
    // names match in either case, as [TR/] counts too.
    EXPECT_EQ(t->getChildrenCount(), 3u);
    EXPECT_FLOAT_EQ(t->GetMaxHeight(), 0);
    EXPECT_EQ(allText(t), "");
}

TEST_F(RichTextTest, BrAddsTheFontSizeInForceAndTrAddsNothing) {
    auto* br = make(400, 200);
    br->renderHtml("[font size='24']ab[/font][br/][font size='40']cd[/font]");
    // br adds the plain font size of 24, not the 30 of a text line, so the sum is 104. With tr it
    // is 80.
    EXPECT_FLOAT_EQ(br->GetMaxHeight(), 30 + 24 + 50);
    auto* tr = make(400, 200);
    tr->renderHtml("[font size='24']ab[/font][tr/][font size='40']cd[/font]");
    EXPECT_FLOAT_EQ(tr->GetMaxHeight(), 30 + 50);

    // Lines stack from the top, each centred on the middle of its own height.
    auto lines = linesOf(tr);
    ASSERT_EQ(lines.size(), 2u);
    // The first line fills 170 to 200 and has its middle at 185; the second fills 120 to 170, with
    // its middle at 145.
    EXPECT_FLOAT_EQ(lines[0].pos.y, 200 - 30 + 15);
    EXPECT_FLOAT_EQ(lines[1].pos.y, 200 - 80 + 25);
    // Item centred on the line: holder at (cursor, h/2), label centre at (w/2, -h/2).
    ASSERT_EQ(lines[1].items.size(), 1u);
    EXPECT_FLOAT_EQ(lines[1].items[0].pos.y, 25);
    EXPECT_FLOAT_EQ(lines[1].items[0].label->getPositionY(), -25);
    // "cd" at size 40 is 2 x 20 = 40 wide, so the label's centre is 20 from its holder.
    EXPECT_FLOAT_EQ(lines[1].items[0].label->getPositionX(), 20);
}

// A nested font inherits nothing: attributes it does not name go back to white and 24, not to the
// outer red and 40. Its end does not restore the outer font either, so c is drawn like b.
TEST_F(RichTextTest, NestedFontResetsToDefaultsAndItsFontStaysAfterItEnds) {
    auto* t = make(800);
    t->renderHtml("<font color='ff0000' size='40'>a<FONT opacity='100'>b</FONT>c</font>");
    auto lines = linesOf(t);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].items.size(), 3u);
    const Item &a = lines[0].items[0], &b = lines[0].items[1], &c = lines[0].items[2];
    EXPECT_EQ(a.color, Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(a.size, 40);
    for (const Item* i : {&b, &c}) {
        EXPECT_EQ(i->color, Color3B(255, 255, 255));
        EXPECT_FLOAT_EQ(i->size, 24);
        EXPECT_EQ(i->opacity, 100);
    }
    // Items follow each other on the line.
    EXPECT_FLOAT_EQ(b.pos.x, 20);
    EXPECT_FLOAT_EQ(c.pos.x, 32);
}

TEST_F(RichTextTest, UnknownElementHidesItsWholeContent) {
    // The picture must really exist, or its absence below would prove nothing about the hidden
    // content.
    addFrame("coin.png", 30, 30);
    auto* t = make(800);
    t->renderHtml("x[span color='ff0000']hidden[img src='coin.png'/][font]deep[/font][/span]y");
    EXPECT_EQ(allText(t), "xy");
    for (const Line& l : linesOf(t))
        for (const Item& i : l.items) EXPECT_FALSE(i.picture);
}

// A colour is exactly six hex digits in either case. Anything else, even an empty value, gives
// black and not the default white.
TEST_F(RichTextTest, ColourValues) {
    struct Case {
        const char* value;
        Color3B expected;
    } cases[] = {
        {"ff8000", Color3B(255, 128, 0)}, {"FF8000", Color3B(255, 128, 0)}, {"aBcDeF", Color3B(0xab, 0xcd, 0xef)},
        {"#ff8000", Color3B(0, 0, 0)},    {"fff", Color3B(0, 0, 0)},        {"", Color3B(0, 0, 0)},
        {"gg0000", Color3B(0, 0, 0)},
    };
    for (const Case& c : cases) {
        auto* t = make(800);
        t->renderHtml((std::string("[font color='") + c.value + "']a[/font]").c_str());
        auto lines = linesOf(t);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].items.size(), 1u);
        EXPECT_EQ(lines[0].items[0].color, c.expected) << c.value;
    }
}

// The number is read like a C integer: leading blanks and a plus sign are accepted, trailing
// letters ignored, and no digits means 0. The result is kept within 0 to 200, also for a value too
// large for an integer. Without retina, 40 becomes 20.
TEST_F(RichTextTest, SizeIsScaledByTheDesignClampedAndReadFromTheLeadingInteger) {
    struct Case {
        const char* value;
        bool retina;
        float expected;
    } cases[] = {
        {"40", true, 40},
        {"40", false, 20},
        {" +40px", true, 40},
        {"px", true, 0},
        {"-5", true, 0},
        {"100000", true, 200},
        {"99999999999999999999999", true, 200},
    };
    for (const Case& c : cases) {
        UserData::getInstance()->setpIsMyGameRetina(c.retina);
        auto* t = make(8000);
        t->renderHtml((std::string("[font size='") + c.value + "']a[/font]").c_str());
        EXPECT_FLOAT_EQ(t->getFontSize(), c.expected) << c.value;
    }
    // Outside any font a fresh renderer draws at 24 whatever the flag.
    for (bool retina : {true, false}) {
        UserData::getInstance()->setpIsMyGameRetina(retina);
        // A new renderer is needed for each flag, since a used one would bring its last font
        // along. The default of 24 is not halved, unlike a size given in the markup.
        auto* t = make(800);
        t->renderHtml("plain");
        auto lines = linesOf(t);
        ASSERT_EQ(lines[0].items.size(), 1u);
        EXPECT_FLOAT_EQ(lines[0].items[0].size, 24);
    }
}

TEST_F(RichTextTest, OpacityTakesTheLowEightBits) {
    auto* t = make(800);
    t->renderHtml("[font opacity='300']a[/font]");
    // 300 is 256 + 44, so 44 remains. A value without digits reads as 0, which is fully
    // transparent.
    EXPECT_EQ(t->getFontOpacity(), 300 & 0xFF);
    t->renderHtml("[font opacity='x']a[/font]");
    EXPECT_EQ(t->getFontOpacity(), 0);
}

TEST_F(RichTextTest, LittleRoomIsMeasuredAgainstTheFontSizeAndAChunkMovesWhole) {
    auto* t = make(100);
    // 7 x 12 = 84 leaves 16, less than the font size 24: the next chunk is measured against 24,
    // takes one wide character and, wider than the room left, goes to the next line.
    t->renderHtml("[font]aaaaaaa[/font][font]中文[/font]");
    auto lines = linesOf(t);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].items.size(), 1u);
    EXPECT_EQ(lines[0].items[0].text, "aaaaaaa");
    ASSERT_EQ(lines[1].items.size(), 2u);
    EXPECT_EQ(lines[1].items[0].text, "中");
    EXPECT_FLOAT_EQ(lines[1].items[0].pos.x, 0);
    // The limit of 24 let only one character into the first chunk, so the second one becomes an
    // item of its own, placed right after it on the new line.
    EXPECT_EQ(lines[1].items[1].text, "文");
    EXPECT_FLOAT_EQ(lines[1].items[1].pos.x, 24);
}

// Joins the chunks of each line, which hides where one chunk ends and the next begins. An empty
// line gives an empty string.
std::vector<std::string> lineTexts(Node* layer) {
    std::vector<std::string> texts;
    for (const Line& l : linesOf(layer)) {
        texts.emplace_back();
        for (const Item& i : l.items) texts.back() += i.text;
    }
    return texts;
}

TEST_F(RichTextTest, LatinWordsBreakBetweenAnyTwoCharactersAndSpacesStay) {
    auto* t = make(100);
    t->renderHtml("abcdefghijklmnopqrstuvwxyz");
    // Eight letters take 96 of 100. The 4 left are raised to 24, so "ij" is cut and moved down;
    // the 76 then left hold six more letters, which again makes eight.
    EXPECT_EQ(lineTexts(t), (std::vector<std::string>{"abcdefgh", "ijklmnop", "qrstuvwx", "yz"}));
    // The chunk that opens a wrapped line was measured against the room left before the
    // change (at least the font size), so a line may hold two chunks of one text.
    auto lines = linesOf(t);
    ASSERT_EQ(lines[1].items.size(), 2u);
    EXPECT_EQ(lines[1].items[0].text, "ij");

    t->renderHtml("ab cd ef gh ij");  // 8 characters per line, spaces kept at the ends
    EXPECT_EQ(lineTexts(t), (std::vector<std::string>{"ab cd ef", " gh ij"}));
}

TEST_F(RichTextTest, MultiByteCharactersAreNeverSplit) {
    auto* t = make(100);
    // Mixes characters of one to four bytes, so a cut made at a byte count would soon land inside
    // one of them.
    const std::string text = "中😀é中😀é中😀é中😀éabc";
    t->renderHtml(text.c_str());
    EXPECT_EQ(allText(t), text);
    for (const Line& l : linesOf(t)) {
        for (const Item& i : l.items) {
            EXPECT_TRUE(StringUtils::isValidUTF8(i.text)) << i.text;
            EXPECT_LE(i.label->getContentSize().width, 100);
        }
    }
}

TEST_F(RichTextTest, AGlyphWiderThanTheBoxStandsOnALineOfItsOwn) {
    auto* t = make(10);
    t->renderHtml("中文字");
    auto lines = linesOf(t);
    // Each character passes the limit of 24 but not the real room of 10, so each one starts a new
    // line, the first character included. The empty line has no height, which leaves 3 x 30 = 90.
    ASSERT_EQ(lines.size(), 4u);  // the first line stays empty
    EXPECT_TRUE(lines[0].items.empty());
    for (size_t i = 1; i < 4; ++i) ASSERT_EQ(lines[i].items.size(), 1u);
    EXPECT_EQ(allText(t), "中文字");
    EXPECT_FLOAT_EQ(t->GetMaxHeight(), 3 * 30);
}

// Labels whose glyphs are wider than both the line and the font size: no prefix ever fits.
struct WideLabel : Label {
    // The result is returned by reference, so the tripled size has to live in a member, and that
    // member is mutable because the method is const. At size 24 a letter now measures 36, more
    // than the box of 30 and the font size.
    const Size& getContentSize() const override {
        m_wide = Label::getContentSize();
        m_wide.width *= 3;
        return m_wide;
    }
    mutable Size m_wide;
};

struct WideRichText : SuperRichText2 {
    // The renderer gets its text labels from this virtual method, so overriding it is enough to
    // make the layout work with the wide ones.
    Label* makeTextLabel(const std::string& text, const std::string& face, float size) const override {
        auto* l = createAutoreleased<WideLabel>();
        l->initWithTTF(text, face, size, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
        return l;
    }
};

// When nothing fits, the layout must still take one character at a time, or the remaining text
// would never get shorter.
TEST_F(RichTextTest, LayoutEndsEvenWhenNoCharacterFitsAnywhere) {
    auto* t = createAutoreleased<WideRichText>(Size(30, 100));
    ASSERT_NE(t, nullptr);
    t->renderHtml("abc中");
    EXPECT_EQ(allText(t), "abc中");
    // Counts only items with text, so an empty label cannot make up for a missing chunk. Four
    // characters have to give four chunks.
    size_t chunks = 0;
    for (const Line& l : linesOf(t))
        for (const Item& i : l.items) chunks += i.text.empty() ? 0 : 1;
    EXPECT_EQ(chunks, 4u);
}

TEST_F(RichTextTest, PictureWiderThanTheBoxBeginsANewLineAndReachesPastTheEdge) {
    addFrame("wide.png", 300, 50);
    auto* t = make(200);
    t->renderHtml("[img src='wide.png' color='ff0000' opacity='128'/]");
    auto lines = linesOf(t);
    // The picture leaves the first line although that line is empty, just as a too wide character
    // does. The empty line adds no height, so the total is the picture's own 50.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].items.empty());
    ASSERT_EQ(lines[1].items.size(), 1u);
    const Item& p = lines[1].items[0];
    EXPECT_TRUE(p.picture);
    EXPECT_FLOAT_EQ(p.pos.x, 150);
    EXPECT_FLOAT_EQ(p.pos.y, 0);
    EXPECT_EQ(p.color, Color3B(255, 0, 0));
    EXPECT_EQ(p.opacity, 128);
    EXPECT_FLOAT_EQ(t->GetMaxHeight(), 50);
}

TEST_F(RichTextTest, PicturesFromFramesAndFilesAndMissingOnesAddNothing) {
    addFrame("coin.png", 40, 40);
    writePicture("icon.png", 20, 10);
    auto* t = make(800);
    t->renderHtml("a[img src='coin.png'/]b[img src='icon.png'/][img src='missing.png'/][img/][img src=''/]");
    auto lines = linesOf(t);
    ASSERT_EQ(lines.size(), 1u);
    // Only a, coin, b and icon are left: an unknown file, a missing src and an empty src each add
    // neither an item nor any width.
    ASSERT_EQ(lines[0].items.size(), 4u);
    EXPECT_TRUE(lines[0].items[1].picture);
    EXPECT_FLOAT_EQ(lines[0].items[1].pos.x, 12 + 20);
    EXPECT_TRUE(lines[0].items[3].picture);
    // The letters are 12 wide, coin 40 and icon 20. Icon therefore starts at 64 and has its centre
    // at 74.
    EXPECT_FLOAT_EQ(lines[0].items[3].pos.x, 12 + 40 + 12 + 10);
    // A picture keeps the font: text after it still uses white 24.
    EXPECT_FLOAT_EQ(t->GetMaxHeight(), 40);
}

TEST_F(RichTextTest, MarkupMayNameOnlyFilesInsideTheResourceFolders) {
    writePicture("icon.png", 20, 10);
    const std::string absolute = tempDir() + "res/icon.png";
    // The file has to exist, so that the refusal below comes from its name and not from a failed
    // search.
    ASSERT_TRUE(FileUtils::getInstance()->isFileExist(absolute));
    // Refused are absolute paths, any ".." segment even where the path would end up inside again,
    // colons, and backslashes. Two dots within a file name, as in a..b.png, are allowed.
    const char* refused[] = {"/etc/passwd",       "../icon.png", "res/../../icon.png", "a/..",
                             "http://x/icon.png", "C:icon.png",  "res\\icon.png"};
    for (const char* src : refused) EXPECT_FALSE(RichMarkupLayer::isResourceName(src)) << src;
    for (const char* ok : {"icon.png", "res/Images/a.png", "res/Fonts/x.ttf", "a..b.png"})
        EXPECT_TRUE(RichMarkupLayer::isResourceName(ok)) << ok;

    auto* t = make(800);
    // Empties the captured console, so the message found below can only come from this render.
    clearConsole();
    t->renderHtml(("[img src='" + absolute + "'/][img src='../res/icon.png'/]").c_str());
    EXPECT_TRUE(allText(t).empty());
    EXPECT_TRUE(linesOf(t).at(0).items.empty());
    EXPECT_TRUE(consoleContains("picture refused"));

    // A refused face costs only the face: the default one takes its place and the size of 30 still
    // applies.
    t->renderHtml("[font face='/etc/passwd' size='30']a[/font]");
    EXPECT_EQ(t->getFontFace(), RichMarkupLayer::kDefaultFace);
    EXPECT_FLOAT_EQ(t->getFontSize(), 30);
}

TEST_F(RichTextTest, EscapedServerTextReadsBackExactlyAndNeverAsMarkup) {
    // Holds both bracket kinds, both quotes, a closing tag and an entity that is already escaped.
    // Each must come back letter for letter, so "&amp;" is shown as those five characters and not
    // as "&".
    const std::string name = "[img src='coin.png'/]<br/>&amp; \"Bo\" 'x' [/font]";
    // With the frame registered, an img that slipped through as markup would appear as a second
    // item.
    addFrame("coin.png", 40, 40);
    auto* t = make(2000);
    t->renderHtml(("[font color='ff0000']" + RichMarkupLayer::escapeText(name) + "[/font]").c_str());
    auto lines = linesOf(t);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].items.size(), 1u);
    EXPECT_EQ(lines[0].items[0].text, name);
    EXPECT_EQ(lines[0].items[0].color, Color3B(255, 0, 0));
    // Also inside an attribute value.
    EXPECT_EQ(RichMarkupLayer::escapeText("a'b\"c"), "a&apos;b&quot;c");
}

TEST_F(RichTextTest, LastItemsAlignmentDecidesTheLine) {
    auto* t = make(400);
    t->renderHtml("[font align='right']ab[/font][font align='center']cd[/font]");
    auto lines = linesOf(t);
    ASSERT_EQ(lines.size(), 1u);
    // Both texts together are 4 x 12 = 48 wide. The line moves as one piece, to 176 when the last
    // item says center and to 352 when it says right.
    EXPECT_FLOAT_EQ(lines[0].pos.x, (400 - 48) / 2.f);
    t->renderHtml("[font align='center']ab[/font][font align='right']cd[/font]");
    EXPECT_FLOAT_EQ(linesOf(t).at(0).pos.x, 400 - 48);
    t->renderHtml("[font align='RIGHT']ab[/font]");  // compared exactly: left
    EXPECT_FLOAT_EQ(linesOf(t).at(0).pos.x, 0);
}

TEST_F(RichTextTest, FontCarriesOverIntoTheNextRender) {
    auto* t = make(800);
    t->renderHtml("[font size='40' color='00ff00']a[/font]");
    const std::string first = dump(t);
    t->renderHtml("[font size='40' color='00ff00']a[/font]");
    // The second render starts from the green 40 that the first one left behind, and must still
    // come out the same.
    EXPECT_EQ(dump(t), first);

    t->renderHtml("b");
    auto lines = linesOf(t);
    ASSERT_EQ(lines[0].items.size(), 1u);
    // Text outside any font element uses the font of the previous render, not the default 24.
    EXPECT_FLOAT_EQ(lines[0].items[0].size, 40);
    EXPECT_EQ(lines[0].items[0].color, Color3B(0, 255, 0));
    EXPECT_EQ(t->getChildrenCount(), 1u);  // the old lines are gone
}

// Lines are stacked down from the top of the box, and rendering does not enlarge it. To fit the
// text, a caller renders once, reads GetMaxHeight, sets that height and renders again.
TEST_F(RichTextTest, GrowingTheBoxMovesWhereTheLinesStart) {
    auto* t = make(100, 40);
    const char* text = "abcdefghijklmnopqrstuvwxyz";
    t->renderHtml(text);
    const float used = t->GetMaxHeight();
    EXPECT_FLOAT_EQ(used, 4 * 30);
    // In a box 40 high the first line stands at 25 and the fourth at 25 - 90 = -65, below the box.
    // With the height set to 120 they stand at 105 and 15.
    EXPECT_FLOAT_EQ(linesOf(t).at(0).pos.y, 40 - 15);  // from the old top, past the bottom
    t->setContentSize(Size(100, used));
    t->renderHtml(text);
    EXPECT_FLOAT_EQ(linesOf(t).at(0).pos.y, used - 15);
    EXPECT_FLOAT_EQ(linesOf(t).at(3).pos.y, 15);
}

TEST_F(RichTextTest, BadInputRendersNothingWithoutFailing) {
    auto* t = make(400);
    clearConsole();
    // The font element is never closed, so the markup cannot be parsed, and even the readable
    // "abc" before it is not shown. One empty line remains.
    t->renderHtml("abc[font]");
    EXPECT_EQ(t->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(t->GetMaxHeight(), 0);
    EXPECT_TRUE(consoleContains("rich text: markup not readable"));

    t->renderHtml(nullptr);
    t->renderHtml("");
    EXPECT_EQ(t->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(t->GetMaxHeight(), 0);

    // The byte C3 opens a two-byte character and "(" cannot continue it. The good letters around
    // it are lost too, but the element that follows is still drawn.
    t->renderHtml("ok\xC3(bad)[font]fine[/font]");  // an invalid text node is dropped whole
    EXPECT_EQ(allText(t), "fine");

    t->renderHtml("a &amp; b &lt;c&gt; [!-- note --]");
    // Entities are decoded after the markup is parsed, so "<c>" shows as text. The comment
    // vanishes, while the blank before it stays.
    EXPECT_EQ(allText(t), "a & b <c> ");
}

TEST_F(RichTextTest, TwinsDifferInLabelKindAndFallbackFace) {
    auto* sys = SuperRichText::create(Size(400, 100));
    auto* ttf = SuperRichText2::create(Size(400, 100));
    sys->renderHtml("[font face='res/Fonts/none.ttf']a[/font]");
    ttf->renderHtml("[font face='res/Fonts/none.ttf']a[/font]");
    // at() throws if a line or item is missing, which ends the test instead of reading past the
    // vector.
    Label* a = linesOf(sys).at(0).items.at(0).label;
    Label* b = linesOf(ttf).at(0).items.at(0).label;
    EXPECT_EQ(a->getLabelType(), Label::LabelType::SYSTEM_FONT);
    EXPECT_EQ(a->getFontName(), "");
    EXPECT_EQ(b->getLabelType(), Label::LabelType::TTF);
    EXPECT_EQ(b->getFontName(), "res/Fonts/FounderSemiBold.ttf");

    // A face whose file exists is used by both.
    std::vector<uint8_t> bytes{1, 2, 3};
    std::filesystem::create_directories(tempDir() + "res/Fonts");
    ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(bytes, tempDir() + "res/Fonts/mine.ttf"));
    // Adds the folder above res, because the face names in the markup begin with res/ themselves.
    FileUtils::getInstance()->addSearchPath(tempDir(), true);
    sys->renderHtml("[font face='res/Fonts/mine.ttf']a[/font]");
    ttf->renderHtml("[font face='res/Fonts/mine.ttf']a[/font]");
    EXPECT_EQ(linesOf(sys).at(0).items.at(0).label->getFontName(), "res/Fonts/mine.ttf");
    EXPECT_EQ(linesOf(ttf).at(0).items.at(0).label->getFontName(), "res/Fonts/mine.ttf");
    // Made without a size, a renderer takes the window's.
    EXPECT_EQ(SuperRichText::create()->getContentSize(), director()->getWinSize());
    EXPECT_EQ(SuperRichText2::create()->getContentSize(), director()->getWinSize());
    EXPECT_TRUE(IsEnglishChar('q') && IsEnglishChar2('Q') && !IsEnglishChar('1'));
    EXPECT_TRUE(IsNumberChar('7') && IsNumberChar2('0') && !IsNumberChar2('a'));
}

TEST_F(RichTextTest, CreateTextLinesTakesTheChunkAndLeavesTheRest) {
    auto* t = make(400);
    std::string text = "abcdef";
    Node* holder = Node::create();
    // The text is passed by reference and shortened by what was taken. Two letters are 24 wide and
    // fit into 30, a third would need 36.
    Size s = t->CreateTextLines(text, 30, holder);  // limit max(30, 24) = 30: two letters
    EXPECT_EQ(text, "cdef");
    EXPECT_FLOAT_EQ(s.width, 24);
    EXPECT_FLOAT_EQ(s.height, 30);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(test::found(dynamic_cast<Label*>(holder->getChildren().at(0)), "the line's label")->getString(), "ab");
    // A negative room is raised to the font size of 24, so the call still takes "cd" and a loop
    // around it would move forward.
    s = t->CreateTextLines(text, -50, holder);  // no room: measured against the font size
    EXPECT_EQ(text, "ef");
}

}  // namespace
