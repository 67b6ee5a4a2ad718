/*
 * Checks text layout by number, without looking at glyphs. Plain strings go through wrap and
 * measure first; then labels are built and their size, line count and line positions are compared
 * with values worked out by hand; last, wrapRuns mixes sizes and boxes in one text. At font size s
 * the model gives s / 2 per ASCII character, s for other characters and 1.25 s per line. Labels
 * are changed step by step, so an expectation depends on the setters called before it.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/TextMetrics.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class LabelTest : public test::EngineFixture {};

// Picks one field out of the lines, so that EXPECT_EQ compares whole lists and a mismatch prints
// all the lines at once.
std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

std::vector<float> widths(const std::vector<TextLine>& lines) {
    std::vector<float> out;
    for (const auto& l : lines) out.push_back(l.width);
    return out;
}

// A maxWidth of 0 means no limit. lines and widths run in parallel, one entry per expected line,
// and the expected size is worked out from widths.
struct WrapCase {
    const char* what;
    std::string text;
    float size, maxWidth;
    std::vector<std::string> lines;
    std::vector<float> widths;
};

// Size 20: ASCII advances 10, other characters 20, lines 25 high.
TEST_F(LabelTest, MetricModelMeasuresAndWraps) {
    // "hello world" at limit 60: "hello " fills 60 exactly and w would make 70, so the line ends
    // at the space, which counts neither in the text nor in the width of 50. The \xff literals are
    // split because a hex escape would take the following b as another digit.
    const std::vector<WrapCase> cases = {
        {"ascii", "abc", 20, 0, {"abc"}, {30}},
        {"cjk is one size wide", "中文", 20, 0, {"中文"}, {40}},
        {"mixed", "a中b", 20, 0, {"a中b"}, {40}},
        {"invalid byte counts as wide",
         "a\xff"
         "b",
         20,
         0,
         {"a\xff"
          "b"},
         {40}},
        {"cut sequence counts per byte", "\xe4\xb8", 20, 0, {"\xe4\xb8"}, {40}},
        {"newline", "ab\ncde", 20, 0, {"ab", "cde"}, {20, 30}},
        {"trailing newline gives an empty line", "ab\n", 20, 0, {"ab", ""}, {20, 0}},
        {"empty", "", 20, 0, {}, {}},
        {"break after the last space that fits", "hello world", 20, 60, {"hello", "world"}, {50, 50}},
        {"several words", "ab cd ef gh", 20, 55, {"ab cd", "ef gh"}, {50, 50}},
        {"mid-word when no space", "abcdefgh", 20, 35, {"abc", "def", "gh"}, {30, 30, 20}},
        {"cjk wraps anywhere", "一二三四五", 20, 50, {"一二", "三四", "五"}, {40, 40, 20}},
        {"a space that does not fit is dropped", "abc def", 20, 30, {"abc", "def"}, {30, 30}},
        {"a wrap then a newline adds no empty line", "abc \nde", 20, 30, {"abc", "de"}, {30, 20}},
        {"newline inside wrapped text", "ab cd\nef", 20, 30, {"ab", "cd", "ef"}, {20, 20, 20}},
        {"one character per line at least", "中a", 20, 10, {"中", "a"}, {20, 10}},
        {"exact fit does not break", "abcd", 20, 40, {"abcd"}, {40}},
        {"word longer than the line after a space", "a bcdefg", 20, 40, {"a", "bcde", "fg"}, {10, 40, 20}},
    };
    for (const auto& c : cases) {
        auto lines = TextMetrics::wrap(c.text, c.size, c.maxWidth);
        EXPECT_EQ(texts(lines), c.lines) << c.what;
        EXPECT_EQ(widths(lines), c.widths) << c.what;
        // measure has to agree with wrap: the widest line by 25 per line. The newline case gives
        // 30 x 50; with no lines, widest stays 0 and the size is 0 x 0.
        Size sz = TextMetrics::measure(c.text, c.size, c.maxWidth);
        float widest = 0;
        for (float w : c.widths) widest = std::max(widest, w);
        EXPECT_EQ(sz, Size(widest, 25.f * float(c.lines.size()))) << c.what;
    }
    EXPECT_EQ(TextMetrics::characterCount("a\xff中"), 3u);
}

TEST_F(LabelTest, ContentSizeFollowsDimensionsAndEveryChange) {
    Label* l = Label::createWithSystemFont("abc", "Arial", 20);
    EXPECT_EQ(l->getContentSize(), Size(30, 25));
    EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
    l->setString("中文中文");
    EXPECT_EQ(l->getContentSize(), Size(80, 25));
    l->setSystemFontSize(10);
    EXPECT_EQ(l->getSystemFontSize(), 10);
    EXPECT_EQ(l->getContentSize(), Size(40, 12.5f));
    // No text means no lines at all, so the height drops to 0 too, not to that of one empty line.
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size(0, 0));
    EXPECT_EQ(l->getLines().size(), 0u);

    l->setSystemFontSize(20);
    l->setString("hello world");
    l->setMaxLineWidth(60);
    EXPECT_EQ(l->getLines().size(), 2u);
    EXPECT_EQ(l->getContentSize(), Size(50, 50));  // widest line, not the limit

    // Dimensions (w, 0): w by the text height; (w, h): the box itself.
    Label* d = Label::createWithSystemFont("hello world", "", 20, Size(60, 0));
    EXPECT_EQ(d->getContentSize(), Size(60, 50));
    // 11 characters of 10 need 110, so they now fit on one line and the height falls to 25, while
    // the width stays the one set.
    d->setDimensions(200, 0);
    EXPECT_EQ(d->getContentSize(), Size(200, 25));
    d->setDimensions(200, 100);
    EXPECT_EQ(d->getContentSize(), Size(200, 100));
    d->setString("");
    EXPECT_EQ(d->getContentSize(), Size(200, 100));
    d->setString("a\nb\nc\nd\ne");  // taller than the box: never cut
    EXPECT_EQ(d->getLines().size(), 5u);
    EXPECT_EQ(d->getContentSize(), Size(200, 100));

    Label* ttf = Label::createWithTTF("ab", "res/Fonts/FounderSemiBold.ttf", 30);
    EXPECT_EQ(ttf->getContentSize(), Size(30, 37.5f));
    EXPECT_EQ(ttf->getLabelType(), Label::LabelType::TTF);
}

TEST_F(LabelTest, LinesArePlacedByTheAlignments) {
    Label* l =
        Label::createWithSystemFont("ab\nabcd", "", 20, Size(100, 100), TextHAlignment::CENTER, TextVAlignment::CENTER);
    // x is the left edge of a line inside the box and y its lower edge, counted up from the
    // bottom: the first line spans 50..75, so its y is 50.
    const auto& lines = l->getLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, 40);  // (100 - 20) / 2
    EXPECT_EQ(lines[1].x, 30);
    EXPECT_EQ(lines[0].y, 50);  // block of 50 centred in 100: top at 75
    EXPECT_EQ(lines[1].y, 25);
    l->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    EXPECT_EQ(l->getLines()[0].x, 80);
    EXPECT_EQ(l->getLines()[1].y, 0);
    l->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    EXPECT_EQ(l->getLines()[0].x, 0);
    EXPECT_EQ(l->getLines()[0].y, 75);
    EXPECT_EQ(l->getHorizontalAlignment(), TextHAlignment::LEFT);

    Label* free = Label::createWithSystemFont("ab\nabcd", "", 20);
    // Without dimensions the box is the text itself, 40 x 50, so "ab" sits at (40 - 20) / 2.
    free->setHorizontalAlignment(TextHAlignment::CENTER);
    EXPECT_EQ(free->getLines()[0].x, 10);  // centred on the widest line
    EXPECT_EQ(free->getLines()[1].y, 0);
}

TEST_F(LabelTest, BitmapAndCharacterMapLabels) {
    Label* bm = Label::createWithBMFont("res/Fonts/num.fnt", "ab中");
    EXPECT_EQ(bm->getContentSize(), Size(80, 50));  // measured as size 40
    EXPECT_EQ(bm->getLabelType(), Label::LabelType::BMFONT);
    // Two characters of 20 fit in 50 and a third does not. The width is that of the lines, 40, and
    // the height 2 x 50.
    Label* bmWrapped = Label::createWithBMFont("res/Fonts/num.fnt", "abcd", TextHAlignment::LEFT, 50);
    EXPECT_EQ(bmWrapped->getLines().size(), 2u);
    EXPECT_EQ(bmWrapped->getContentSize(), Size(40, 100));

    // The cell is cut to whole units, 25 x 30, so four characters take 4 x 25.
    Label* cm = Label::createWithCharMap("res/Fonts/digits.png", 25.7f, 30.2f, '0');
    cm->setString("1234");
    EXPECT_EQ(cm->getContentSize(), Size(100, 30));
    EXPECT_EQ(cm->getItemWidth(), 25);
    EXPECT_EQ(cm->getStartCharMap(), '0');
    cm->setString("");
    EXPECT_EQ(cm->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, ColoursAndOpacity) {
    Label* l = Label::createWithSystemFont("x", "", 20);
    l->setTextColor(Color4B(255, 0, 0, 200));
    l->setColor(Color3B(0, 255, 0));
    l->setOpacity(128);
    EXPECT_EQ(l->getTextColor(), Color4B(255, 0, 0, 200));
    EXPECT_EQ(l->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(l->getOpacity(), 128);
    l->enableOutline(Color4B(0, 0, 0, 255), 2);
    EXPECT_TRUE(l->isOutlineEnabled());
    EXPECT_EQ(l->getContentSize(), Size(10, 25));
}

TEST_F(LabelTest, RichRunsShareTheBreakingAndTakeTheTallestHeight) {
    // The third run has no text, only a box 30 wide and 60 high. The runs measure 30, 40, 30 and
    // 10 across, and 25, 50, 60 and 25 in height.
    std::vector<TextRun> runs = {{"ab ", 20, 0, 0}, {"CD", 40, 0, 0}, {"", 0, 30, 60}, {"e", 20, 0, 0}};
    auto lines = TextMetrics::wrapRuns(runs, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].width, 30 + 40 + 30 + 10);
    EXPECT_EQ(lines[0].height, 60);  // the box is the tallest
    ASSERT_EQ(lines[0].spans.size(), 4u);
    EXPECT_EQ(lines[0].spans[1].text, "CD");
    EXPECT_EQ(lines[0].spans[1].x, 30);
    EXPECT_EQ(lines[0].spans[2].x, 70);

    // "ab CD" reaches 70 and the box would make 100, so the break goes back to the space and CD
    // moves down whole. There CD and the box take 70, and e would make 80.
    auto wrapped = TextMetrics::wrapRuns(runs, 75);
    ASSERT_EQ(wrapped.size(), 3u);
    ASSERT_EQ(wrapped[0].spans.size(), 1u);  // "ab", broken at its space
    EXPECT_EQ(wrapped[0].spans[0].text, "ab");
    EXPECT_EQ(wrapped[0].height, 25);
    EXPECT_EQ(wrapped[1].width, 40 + 30);  // "CD" and the box
    EXPECT_EQ(wrapped[1].height, 60);
    EXPECT_EQ(wrapped[2].spans[0].run, 3u);  // "e" no longer fits beside the box
}

}  // namespace
