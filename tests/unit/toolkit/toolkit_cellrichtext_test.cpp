/*
 * Exercises two rich text widgets: ZQRichText, which turns a list of coloured runs into the
 * elements of an inner ui::RichText, and ZQRichTextBase, which lays its own elements out as
 * renderer nodes. Tests of the first build a box from a run list or an XML file and inspect the
 * inner elements. Tests of the second push elements, call formatText() and then read the nodes it
 * produced. Files a test needs are written to a temporary folder before the widget is built. The
 * expected numbers rest on fixed text metrics: at size 20 an ASCII letter is 10 wide and a line is
 * 25 high.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQRichElementCustomNode.h"
#include "BaseCore/ZQRichElementImage.h"
#include "BaseCore/ZQRichElementText.h"
#include "BaseCore/ZQRichText.h"
#include "BaseCore/ZQRichTextBase.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "ui/RichElementText.h"
#include "ui/RichText.h"

using namespace eng;

namespace {

// The default size of 20 keeps widths easy to work out by hand: n ASCII letters take 10 x n. An
// empty font name is passed on unchanged.
RichTextCellObject cell(const std::string& text, const std::string& color, const std::string& font = "",
                        int size = 20) {
    RichTextCellObject c;
    c.text = text;
    c.color = color;
    c.fontName = font;
    c.fontSize = size;
    return c;
}

// The inner list is read through its base element type, so the text getters need a downcast. A
// null result goes to test::found with the words for what was expected.
ui::RichElementText* elementAt(ZQRichText* box, size_t i) {
    return test::found(dynamic_cast<ui::RichElementText*>(box->getpRichText()->getElements().at(i)), "a text element");
}

class CellRichTextTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // Lets a test name a file relative to art/, such as "pic.png", and still have the widgets
        // find it.
        FileUtils::getInstance()->addSearchPath(tempDir() + "art/", true);
    }
    void write(const std::string& relative, const std::string& text) {
        std::string path = tempDir() + "art/" + relative;
        // "XML/ZQRichText.xml" needs art/XML to exist before the write; folders already there are
        // no error.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A fatal assertion in a helper leaves only the helper. The failure is recorded, but the
        // calling test carries on.
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, path));
    }
    void writePicture(const std::string& relative, int w, int h) {
        // Four bytes a pixel, all 255, make an opaque white picture: 30 x 40 needs 4800 bytes.
        std::vector<uint8_t> rgba(size_t(w * h * 4), 255), png;
        ASSERT_TRUE(ScreenCapture::encodePNG(w, h, rgba.data(), png));
        // The string is built from an iterator pair, so zero bytes inside the PNG data don't cut
        // it short.
        write(relative, std::string(png.begin(), png.end()));
    }
};

TEST_F(CellRichTextTest, OneRunGivesOneElementOfTagOneInTheWrappingWidget) {
    ZQRichText* box = ZQRichText::create(Size(300, 80), {cell("金币 x10", "255,0,0", "", 24)});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(300, 80));
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The outer box has opacity 0 while its element below keeps 255, so the two must not be taken
    // for one value.
    EXPECT_EQ(box->getOpacity(), 0);
    EXPECT_EQ(box->getColor(), Color3B(255, 255, 255));

    ui::RichText* rich = box->getpRichText();
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->getParent(), box);
    // With this off, the given size is a fixed frame and its width, 300, is the wrapping limit.
    EXPECT_FALSE(rich->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(rich->getContentSize(), Size(300, 80));
    EXPECT_EQ(rich->getPosition(), Vec2(150, 40));
    ASSERT_EQ(rich->getElementCount(), 1u);
    ui::RichElementText* e = elementAt(box, 0);
    ASSERT_NE(e, nullptr);
    // Tags are counted from 1, so an element's tag is its index plus 1.
    EXPECT_EQ(e->getTag(), 1);
    EXPECT_EQ(e->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(e->getOpacity(), 255);
    EXPECT_EQ(e->getText(), "金币 x10");
    EXPECT_EQ(e->getFontName(), "");  // the platform's default font
    EXPECT_FLOAT_EQ(e->getFontSize(), 24);
}

TEST_F(CellRichTextTest, ReplacingTheRunsLeavesExactlyTheNewElements) {
    ZQRichText* box = ZQRichText::create(Size(300, 80), {cell("a", "1,1,1"), cell("b", "2,2,2")});
    box->setElementText({cell("x", "10,0,0"), cell("y", "20,0,0"), cell("z", "30,0,0")});
    ASSERT_EQ(box->getpRichText()->getElementCount(), 3u);
    // Numbering starts again at 1 after a replacement; tags 3 to 5 here would mean that the two
    // old runs still counted. Red is 10, 20, 30 by index, which also proves the order.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(elementAt(box, i)->getTag(), int(i) + 1);
        EXPECT_EQ(elementAt(box, i)->getColor().r, 10 * (i + 1));
    }
    EXPECT_EQ(box->getCells().size(), 3u);
    box->setElementText({cell("only", "0,0,0")});
    ASSERT_EQ(box->getpRichText()->getElementCount(), 1u);
    EXPECT_EQ(elementAt(box, 0)->getText(), "only");
}

// Each component keeps only its low byte: 256 gives 0, 300 gives 300 - 256 = 44 and 513 gives 513
// - 512 = 1. Missing or non-numeric parts count as 0, leading spaces are skipped and a fourth
// number is ignored.
TEST_F(CellRichTextTest, ColourTexts) {
    struct Case {
        const char* text;
        Color3B color;
    } cases[] = {
        {"255,0,0", Color3B(255, 0, 0)},  {"256,0,0", Color3B(0, 0, 0)}, {"0,300,513", Color3B(0, 44, 1)},
        {"1,2", Color3B(1, 2, 0)},        {"", Color3B(0, 0, 0)},        {"x,y,z", Color3B(0, 0, 0)},
        {" 7, 8,9,10", Color3B(7, 8, 9)},
    };
    for (const Case& c : cases) EXPECT_EQ(ZQRichText::colorFromText(c.text), c.color) << c.text;
}

// Callers that pass a run list must allow for null. The overload taking a key differs: an unknown
// key still gives a box, only without elements.
TEST_F(CellRichTextTest, AnEmptyListMakesNoBox) {
    EXPECT_EQ(ZQRichText::create(Size(10, 10), std::vector<RichTextCellObject>{}), nullptr);
}

TEST_F(CellRichTextTest, LongRunsWrapInsideTheBoxAndTheGapIsHandedOn) {
    ZQRichText* box = ZQRichText::create(Size(200, 100), {cell(std::string(30, 'w'), "0,0,0", "", 20)});
    box->setVerticalSpace(4);
    EXPECT_FLOAT_EQ(box->getpRichText()->getVerticalSpace(), 4);
    // Called directly because the test runs no frame. The 30 letters then fall into two lines, 200
    // wide and 100 wide.
    box->getpRichText()->formatText();
    EXPECT_EQ(box->getpRichText()->getLines().size(), 2u);  // 30 x 10 = 300 > 200
}

TEST_F(CellRichTextTest, RunsReadFromTheRunsFileByKey) {
    write("XML/ZQRichText.xml",
          "<root><vip><Cell Font='res/Fonts/a.ttf' Color='1,2,3' Size='20'><String>hello</String></Cell>"
          "<Other/><Cell Color='4,5,6'/></vip><shop/></root>");
    ZQRichText* box = ZQRichText::create("vip", Size(300, 60));
    ASSERT_NE(box, nullptr);
    // Two and not three: the Other node between the cells is skipped. The second Cell has neither
    // text nor size, and reads as "" and 0 instead of being dropped.
    ASSERT_EQ(box->getCells().size(), 2u);
    EXPECT_EQ(box->getCells()[0].fontName, "res/Fonts/a.ttf");
    EXPECT_EQ(box->getCells()[0].fontSize, 20);
    EXPECT_EQ(box->getCells()[0].text, "hello");
    EXPECT_EQ(box->getCells()[1].text, "");
    EXPECT_EQ(box->getCells()[1].fontSize, 0);
    EXPECT_EQ(box->getpRichText()->getElementCount(), 2u);
    EXPECT_EQ(elementAt(box, 1)->getColor(), Color3B(4, 5, 6));

    ZQRichText* none = ZQRichText::create("missing", Size(300, 60));
    ASSERT_NE(none, nullptr);  // the widget is made even without runs
    ASSERT_NE(none->getpRichText(), nullptr);
    EXPECT_EQ(none->getpRichText()->getElementCount(), 0u);
    // Loading a key into an existing box fills its run list; the assertion covers that list, not
    // the inner elements.
    none->getAllCellByKey("vip");
    EXPECT_EQ(none->getCells().size(), 2u);
}

// ---------------------------------------------------------------- ZQRichTextBase

std::vector<Node*> renderers(ZQRichTextBase* t) {
    // The result holds bare pointers in child order and owns nothing, so tests fetch it again
    // after each formatText().
    std::vector<Node*> out;
    for (Node* n : t->getRendererContainer()->getChildren()) out.push_back(n);
    return out;
}

// The "<node>" marker keeps pictures and custom nodes from passing for a label with empty text.
std::string labelText(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : std::string("<node>");
}

TEST_F(CellRichTextTest, BaseEditsItsElementListAndMarksItDirty) {
    ZQRichTextBase* t = ZQRichTextBase::create();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getDescription(), "ZQRichTextBase");
    EXPECT_TRUE(t->getpSpriteHalignCenter());
    EXPECT_FLOAT_EQ(t->getVerticalSpace(), 0);
    auto* a = ZQRichElementText::create(1, Color3B(1, 2, 3), 200, "a", "", 20);
    auto* b = ZQRichElementText::create(2, Color3B(1, 2, 3), 200, "b", "", 20);
    t->pushBackElement(a);
    // Index 0 puts b in front of a, so removing a by pointer further down must leave b as the one
    // element.
    t->insertElement(b, 0);
    EXPECT_EQ(t->getElements().at(0), b);
    t->formatText();
    EXPECT_FALSE(t->isFormatDirty());
    t->removeElement(a);
    EXPECT_TRUE(t->isFormatDirty());
    t->removeElement(5);  // out of range: nothing
    EXPECT_EQ(t->getElements().size(), 1u);
    t->removeElement(0);
    EXPECT_TRUE(t->getElements().empty());
    t->setAnchorPoint(Vec2(0, 1));
    EXPECT_EQ(t->getRendererContainer()->getAnchorPoint(), Vec2(0, 1));
    // An element cannot be made around a null node, so the factory gives null here.
    EXPECT_EQ(ZQRichElementCustomNode::create(1, Color3B(), 255, nullptr), nullptr);
}

TEST_F(CellRichTextTest, BaseOnOneLineCentresTextAndPicturesTogether) {
    writePicture("pic.png", 30, 40);
    ZQRichTextBase* t = ZQRichTextBase::create();
    t->pushBackElement(ZQRichElementText::create(1, Color3B(255, 0, 0), 128, "ab", "", 20));
    t->pushBackElement(ZQRichElementImage::create(2, Color3B(0, 255, 0), 255, "pic.png"));
    t->formatText();
    auto r = renderers(t);
    ASSERT_EQ(r.size(), 2u);
    // Width is the sum, 20 for "ab" plus 30 for the picture; height is the larger of 25 and 40.
    // With centring on, both nodes sit at half of that, y = 20.
    EXPECT_EQ(t->getContentSize(), Size(20 + 30, 40));
    EXPECT_EQ(t->getVirtualRendererSize(), Size(50, 40));
    EXPECT_EQ(r[0]->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(r[0]->getPosition(), Vec2(0, 20));
    EXPECT_EQ(r[1]->getPosition(), Vec2(20, 20));
    EXPECT_EQ(r[0]->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(r[0]->getOpacity(), 128);
    EXPECT_EQ(r[1]->getColor(), Color3B(0, 255, 0));  // tinted on one line

    // Without centring, all nodes stand on the bottom edge, so both the anchor and y become 0.
    t->setpSpriteHalignCenter(false);
    t->pushBackElement(ZQRichElementText::create(3, Color3B(), 255, "c", "", 20));
    t->formatText();
    r = renderers(t);
    ASSERT_EQ(r.size(), 3u);
    for (Node* n : r) {
        EXPECT_EQ(n->getAnchorPoint(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(n->getPositionY(), 0);
    }
}

TEST_F(CellRichTextTest, BaseWrapsByCuttingInProportionToTheOverflow) {
    ZQRichTextBase* t = ZQRichTextBase::create();
    // Must be off for the width of 105 to act as a limit; otherwise the widget takes the size of
    // its content, as in the one-line test.
    t->ignoreContentAdaptWithSize(false);
    t->setContentSize(Size(105, 200));
    t->setVerticalSpace(2);
    t->pushBackElement(ZQRichElementText::create(1, Color3B(9, 9, 9), 255, std::string(26, 'a'), "", 20));
    t->formatText();
    auto r = renderers(t);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(labelText(r[0]), std::string(10, 'a'));  // floor(26 x 105 / 260)
    EXPECT_EQ(labelText(r[1]), std::string(10, 'a'));  // floor(16 x 105 / 160)
    EXPECT_EQ(labelText(r[2]), std::string(6, 'a'));
    // Positions are bottom left corners measured down from the top edge at 200. A line costs 25
    // plus the gap of 2, so the three stand at 173, 146 and 119.
    EXPECT_EQ(r[0]->getPosition(), Vec2(0, 200 - 27));
    EXPECT_EQ(r[1]->getPosition(), Vec2(0, 200 - 54));
    EXPECT_EQ(r[2]->getPosition(), Vec2(0, 200 - 81));
    EXPECT_EQ(r[0]->getColor(), Color3B(9, 9, 9));
    EXPECT_EQ(t->getContentSize(), Size(105, 200));
}

TEST_F(CellRichTextTest, BaseWrapEndsOnGlyphsWiderThanTheWidgetAndKeepsCharactersWhole) {
    // At widths 0 and 5 not even one letter fits, and the proportional cut alone would come to 0
    // characters. The wrap must still move on by whole characters, or it would never end.
    for (float width : {0.f, 5.f, 30.f}) {
        ZQRichTextBase* t = ZQRichTextBase::create();
        t->ignoreContentAdaptWithSize(false);
        t->setContentSize(Size(width, 100));
        const std::string text = "中😀é文x";
        t->pushBackElement(ZQRichElementText::create(1, Color3B(), 255, text, "", 20));
        t->formatText();
        std::string all;
        for (Node* n : renderers(t)) {
            EXPECT_TRUE(StringUtils::isValidUTF8(labelText(n)));
            all += labelText(n);
        }
        // Joining the pieces must give the text back, so nothing is lost, repeated or split inside
        // a multi-byte character.
        EXPECT_EQ(all, text) << width;
    }
}

// "abc" leaves 50 - 30 = 20 of the line, too little for the 30-wide picture. The custom node then
// follows the picture at x = 30 and ends at 40, still within 50.
TEST_F(CellRichTextTest, BaseWrapPutsAPictureThatDoesNotFitOnANewLineUntinted) {
    writePicture("pic.png", 30, 40);
    ZQRichTextBase* t = ZQRichTextBase::create();
    t->ignoreContentAdaptWithSize(false);
    t->setContentSize(Size(50, 200));
    t->pushBackElement(ZQRichElementText::create(1, Color3B(), 255, "abc", "", 20));  // 30 wide
    t->pushBackElement(ZQRichElementImage::create(2, Color3B(255, 0, 0), 255, "pic.png"));
    Node* custom = Node::create();
    custom->setContentSize(Size(10, 10));
    custom->setColor(Color3B(1, 2, 3));
    t->pushBackElement(ZQRichElementCustomNode::create(3, Color3B(200, 0, 0), 255, custom));
    t->formatText();
    auto r = renderers(t);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1]->getPosition(), Vec2(0, 200 - 25 - 40));  // the second line, 40 high
    // In the wrapping layout the picture keeps white although its element says red, unlike the
    // one-line layout, which tints it.
    EXPECT_EQ(r[1]->getColor(), Color3B(255, 255, 255));
    // The node handed in is itself placed in the container, not a copy, and its own colour
    // survives the element's.
    EXPECT_EQ(r[2], custom);
    EXPECT_EQ(r[2]->getPosition(), Vec2(30, 200 - 25 - 40));
    EXPECT_EQ(custom->getColor(), Color3B(1, 2, 3));
}

}  // namespace
