// The hundred-player table's windows that no screen opens yet, created directly: the trend of the
// last rounds, the second no-seat list, the guide, the two bars and the expression panel.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/MenuItemToggle.h"
#include "2d/Placeholders.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQTableView.h"
#include "BaseCore/ZQTableViewCell.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "View/BaiRen/BaiRenExpressionLayer.h"
#include "View/BaiRen/BaiRenGuide.h"
#include "View/BaiRen/BaiRenNoseatList.h"
#include "View/BaiRen/BaiRenPokerTrend.h"
#include "View/BaiRen/BaiRenSelfLayer.h"
#include "View/BaiRen/BaiRenZhuanLayer.h"
#include "View/BaiRen/ItemOther.h"
#include "View/BaiRen/ItemOtherList.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {

// Player i gets id 70 + i, nickname "n" + i and gold 1000 * (i + 1) as text, so player 5 reads n5
// and 6000 wherever a test looks for him. The RefPtr entries keep the records alive at least as
// long as the returned list.
std::vector<eng::RefPtr<BaiRenInfos>> players(int n) {
    std::vector<eng::RefPtr<BaiRenInfos>> list;
    for (int i = 0; i < n; ++i) {
        BaiRenInfos* r = BaiRenInfos::create();
        r->setUserId(70 + i);
        r->setUserName("n" + std::to_string(i));
        r->setUserClip(std::to_string(1000 * (i + 1)));
        list.emplace_back(r);
    }
    return list;
}

// Asks the node for its picture through whichever of the two sprite types it is. A null node fails
// both casts and yields the empty string like a node of another type, so a missing child shows up
// as a failed path comparison rather than a crash.
std::string pictureOf(const eng::Node* node) {
    if (auto* s = dynamic_cast<const eng::Sprite*>(node)) return s->getPictureName();
    if (auto* s = dynamic_cast<const eng::Scale9Sprite*>(node)) return s->getPictureName();
    return "";
}

// Gives each window a running scene to open on and ways to look at what became of it. The helpers
// keep no state of their own; a test whose window closes itself must hold its own reference to it.
class BaiRenExtras : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        runScene();
        // The flag is a static member and outlives a panel, so a value left by one test would
        // reach the next without this reset.
        BaiRenExpressionLayer::s_danmuOnoff = false;
    }
    template <class T>
    T* open(T* node, int z = 1000) {
        // The step gives the window one frame before the test looks at it. Returning the node with
        // its own type lets calls be chained, as in open(...)->getPanel().
        scene()->addChild(node, z);
        step();
        return node;
    }
    // Follows the parent links upward, so a window taken off its parent, or one inside a removed
    // branch, counts as gone. The node itself must still exist when this is called.
    bool onScene(const eng::Node* node) {
        for (const eng::Node* p = node; p; p = p->getParent())
            if (p == scene()) return true;
        return false;
    }
    // The rows a no-seat list's table holds, each as the names of its players.
    static std::vector<std::vector<std::string>> rowsOf(BaiRenNoseatList* list) {
        // Reads the list's own cell count and the table's cells instead of the players handed in,
        // so it reflects what was laid out. A cell that is null or lacks the tagged row is
        // skipped; the result is then too short and the comparison with the expected rows fails.
        std::vector<std::vector<std::string>> rows;
        for (long i = 0; i < list->numberOfCellsInTableView(list->getTable()); ++i) {
            ZQTableViewCell* cell = list->getTable()->cellAtIndex(i);
            auto* row = cell ? dynamic_cast<ItemOtherList*>(cell->getChildByTag(BaiRenNoseatList::kRowTag)) : nullptr;
            if (!row) continue;
            std::vector<std::string> names;
            for (ItemOther* item : row->getItems()) names.push_back(item->getNameLabel()->getString());
            rows.push_back(names);
        }
        return rows;
    }
};

// ---- the trend of the last rounds ----------------------------------------------------------------

TEST_F(BaiRenExtras, TheTrendShowsOneLinePerRoundLatestFirstUnderTheAreaIcons) {
    // The strings hold byte values, not digits, and the brace form keeps the zero byte. Of the
    // values tried here, 1 alone is a win: 1, 2, 0, '1' reads win, lose, lose, lose, because the
    // character '1' is another number than 1.
    const std::string latest{1, 2, 0, '1'}, older{2, 1, 1, 1};
    BaiRenPokerTrend* trend = open(BaiRenPokerTrend::create({latest, older, older}));
    eng::ui::ListView* list = trend->getpListView();
    ASSERT_EQ(list->getItemsCount(), 3u);
    EXPECT_EQ(list->getContentSize(), DS(330, 570));
    eng::Node* header = trend->getPanel()->getChildByTag(BaiRenPokerTrend::kHeaderTag);
    ASSERT_NE(header, nullptr) << "the node tagged BaiRenPokerTrend::kHeaderTag";
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(pictureOf(header->getChildByTag(a)),
                  "res/Images/WanRenScene/dialog/bairen_result_icon_" + std::to_string(a) + ".png");
    // The first row is expected of the latest round, the second of both older ones, which are the
    // same string.
    const std::vector<std::vector<std::string>> marks{{"win", "lose", "lose", "lose"}, {"lose", "win", "win", "win"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        eng::Node* line = list->getItem(ssize_t(i));
        ASSERT_NE(line, nullptr) << "item i of the list";
        EXPECT_EQ(line->getContentSize(), DS(330, 58));
        EXPECT_EQ(pictureOf(line->getChildByTag(BaiRenPokerTrend::kLineBgTag)),
                  i == 0 ? "res/Images/WanRenScene/dialog/bairen_result_latest_line_bg.png"
                         : "res/Images/WanRenScene/dialog/bairen_result_normal_line_bg.png");
        EXPECT_EQ(line->getChildByTag(BaiRenPokerTrend::kNewTag) != nullptr, i == 0);
        for (int a = 0; a < 4; ++a) {
            // Areas are counted from 0 in the loop but tagged from 1, in the line as in the
            // header. The mark's name tells the result, and its picture file is built from the
            // same word.
            eng::Node* mark = line->getChildByTag(a + 1);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->getName(), marks[i == 0 ? 0 : 1][size_t(a)]) << "area " << a;
            EXPECT_EQ(pictureOf(mark), "res/Images/WanRenScene/dialog/game_text_" + mark->getName() + ".png");
            // Each mark stands under its area's icon, the areas a column's gap apart.
            EXPECT_NEAR(mark->getPositionX(), test::found(header->getChildByTag(a + 1), "the node tagged a + 1")->getPositionX(), 0.01f);
            if (a > 0) {
                EXPECT_NEAR(mark->getPositionX() - test::found(line->getChildByTag(a), "the node tagged a")->getPositionX(), D(80), 0.01f);
            }
        }
    }
}

TEST_F(BaiRenExtras, TheTrendLeavesOutWhatARoundOrTheListLacksOrHasTooMuch) {
    // The short round goes in first and resize() keeps it while adding full ones, 64 + 6 = 70 in
    // all. One round is short, so its message comes once, and the six rounds over the limit share
    // a single message.
    std::vector<std::string> rounds{std::string{1, 2}};
    rounds.resize(BaiRenPokerTrend::kMaxLines + 6, std::string{1, 1, 1, 1});
    BaiRenPokerTrend* trend = open(BaiRenPokerTrend::create(rounds));
    ASSERT_EQ(trend->getpListView()->getItemsCount(), size_t(BaiRenPokerTrend::kMaxLines));
    eng::Node* first = trend->getpListView()->getItem(0);
    ASSERT_NE(first, nullptr) << "item 0 of the list";
    // Two bytes fill areas 1 and 2. Without a third there is no node under tag 3, so code that
    // reads a line's marks must expect null.
    EXPECT_NE(first->getChildByTag(2), nullptr);
    EXPECT_EQ(first->getChildByTag(3), nullptr) << "a round of two results marks two areas";
    EXPECT_EQ(logCount("BaiRenPokerTrend: a round of 2 results"), 1);
    EXPECT_EQ(logCount("BaiRenPokerTrend: 70 rounds, the first 64 shown"), 1);
    EXPECT_EQ(open(BaiRenPokerTrend::create({}))->getpListView()->getItemsCount(), 0u);
}

TEST_F(BaiRenExtras, TheTrendHoldsBackTouchesAndTheFirstClosesIt) {
    test::TouchProbe* below = addTouchProbe(1);
    BaiRenPokerTrend* trend = open(BaiRenPokerTrend::create({std::string{1, 1, 2, 2}}));
    // The first tap takes the trend off the scene and drops the scene's reference. Without this
    // one onScene() could walk from a deleted node.
    eng::RefPtr<BaiRenPokerTrend> keep(trend);
    tapAt(eng::Vec2(10, 10));
    EXPECT_EQ(below->began, 0);
    EXPECT_FALSE(onScene(trend));
    // The same point again: the count now moves from 0 to 1, which shows that the window was what
    // held back the first tap.
    tapAt(eng::Vec2(10, 10));
    EXPECT_EQ(below->began, 1);
}

// ---- the second no-seat list ------------------------------------------------------------------

TEST_F(BaiRenExtras, TheNoSeatListPutsFourPlayersToARow) {
    struct Case {
        int players;
        std::vector<std::vector<std::string>> rows;
    };
    // Players fill the rows in list order. Nine make 4 + 4 + 1, so the last row is short and not
    // padded; four fill one row without an empty second.
    const Case cases[] = {
        {0, {}},
        {4, {{"n0", "n1", "n2", "n3"}}},
        {9, {{"n0", "n1", "n2", "n3"}, {"n4", "n5", "n6", "n7"}, {"n8"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        BaiRenNoseatList* list = open(BaiRenNoseatList::create(players(c.players)));
        EXPECT_EQ(rowsOf(list), c.rows);
        list->removeFromParent();
    }
}

TEST_F(BaiRenExtras, ANoSeatPlayerShowsNicknameAndGoldTextOnThePlate) {
    // The picture has to exist before the list is built, because the plates and the row take their
    // sizes from it.
    writeArt("res/Images/WanRenScene/dialog/bairen_no_seat_list_user_bg.png", 340, 120);
    BaiRenNoseatList* list = open(BaiRenNoseatList::create(players(6)));
    // Six players make rows of 4 and 2, so cell 1 holds n4 and n5. Its second item is player 5,
    // with gold 1000 * 6.
    ZQTableViewCell* cell = list->getTable()->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    auto* row = dynamic_cast<ItemOtherList*>(cell->getChildByTag(BaiRenNoseatList::kRowTag));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getItems().size(), 2u);
    ItemOther* item = row->getItems()[1];
    EXPECT_EQ(item->getNameLabel()->getString(), "n5");
    EXPECT_EQ(item->getGoldLabel()->getString(), "6000") << "the gold text as it stands";
    EXPECT_EQ(item->getPictureName(), "res/Images/WanRenScene/dialog/bairen_no_seat_list_user_bg.png");
    EXPECT_EQ(item->getContentSize(), eng::Size(340, 120));
    // The row has the width of four plates and three gaps although it holds two players here.
    EXPECT_EQ(row->getContentSize(), eng::Size(4 * 340 + 3 * D(20), 120));
    EXPECT_GT(item->getPositionX() - row->getItems()[0]->getPositionX(), 340.f) << "the plates lie apart";
    // A row given another place of the list takes its players anew.
    row->initWithInfos(players(6), 0);
    // Starting again from the top of the list gives n0 to n3. Four children, not 2 + 4 = 6, show
    // that the old plates were removed.
    ASSERT_EQ(row->getItems().size(), 4u);
    EXPECT_EQ(row->getItems()[3]->getNameLabel()->getString(), "n3");
    EXPECT_EQ(row->getChildrenCount(), 4u);
}

TEST_F(BaiRenExtras, TheNoSeatListTakesEveryTouchAndItsCloseButtonClosesNothing) {
    test::TouchProbe* below = addTouchProbe(1);
    BaiRenNoseatList* list = open(BaiRenNoseatList::create(players(3)));
    EXPECT_EQ(pictureOf(list->getBackground()), "res/Images/WanRenScene/dialog/bairen_no_seat_list_dialog_bg.png");
    EXPECT_EQ(pictureOf(list->getBackground()->getChildByTag(BaiRenNoseatList::kTitleTag)),
              "res/Images/WanRenScene/dialog/bairen_no_seat_list_dialog_title.png");
    // The tap lands on the button, yet the list stays on the scene. The second tap, near the
    // screen's corner, is held back as well, so the probe's count remains 0.
    EXPECT_TRUE(tapOn(list->getCloseButton()));
    tapAt(eng::Vec2(5, 5));
    EXPECT_TRUE(onScene(list));
    EXPECT_EQ(below->began, 0);
    EXPECT_TRUE(requests().empty());
}

// ---- the guide and the two bars ---------------------------------------------------------------

TEST_F(BaiRenExtras, TheGuideHoldsBackTouchesUntilTheFirstTakesItAway) {
    test::TouchProbe* below = addTouchProbe(1);
    BaiRenGuide* guide = open(BaiRenGuide::create());
    // Held because the first tap removes the guide and onScene() still walks from it afterwards.
    eng::RefPtr<BaiRenGuide> keep(guide);
    eng::Node* picture = guide->getChildByTag(BaiRenGuide::kPictureTag);
    ASSERT_NE(picture, nullptr) << "the node tagged BaiRenGuide::kPictureTag";
    EXPECT_EQ(pictureOf(picture), "res/Images/WanRenScene/bairen_game_zhiyin.png");
    EXPECT_EQ(picture->getPosition(), DP(640, 360));
    EXPECT_EQ(guide->getOpacity(), 0);
    tapOn(picture);
    EXPECT_EQ(below->began, 0);
    EXPECT_FALSE(onScene(guide));
    tapAt(eng::Vec2(5, 5));
    EXPECT_EQ(below->began, 1);
}

TEST_F(BaiRenExtras, TheBarsStandAtTheScreensEdgesAndLetTouchesThrough) {
    // These sizes enter the positions expected below, so the pictures must be written before the
    // layers are created.
    writeArt("res/Images/WanRenScene/game_bottom_bg_for_bairen.png", 1900, 170);
    writeArt("res/Images/WanRenScene/game_top_bg_for_bairen.png", 900, 150);
    writeArt("res/Images/WanRenScene/btn_bg_green.png", 150, 80);
    struct Case {
        const char* name;
        eng::Layer* layer;
        eng::Sprite* bar;
        eng::Node* button;
        eng::Vec2 barAnchorAt;
        eng::Vec2 buttonAt;
    };
    // The cases store plain pointers, and each layer leaves the scene at the end of its round.
    // These references keep both layers with their bars and buttons alive for the whole test.
    eng::RefPtr<BaiRenSelfLayer> own(BaiRenSelfLayer::create());
    eng::RefPtr<BaiRenZhuanLayer> banker(BaiRenZhuanLayer::create());
    const eng::Rect visible = VisibleRect::getVisibleRect();
    // The own bar is fixed at the middle of the visible bottom edge, the banker's at the middle of
    // the top edge. The banker's button is centred 900 - 75 = 825 across, half its picture's width
    // from the bar's right end, and 75 up, half the bar's height.
    const Case cases[] = {
        {"own", own.get(), own->getBar(), own->getButton(), eng::Vec2(visible.getMidX(), visible.getMinY()), DP(200, 60)},
        {"banker", banker.get(), banker->getBar(), banker->getButton(), eng::Vec2(visible.getMidX(), visible.getMaxY()),
         eng::Vec2(900 - 75, 75)},
    };
    test::TouchProbe* below = addTouchProbe(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.layer);
        EXPECT_EQ(c.bar->getPosition(), c.barAnchorAt);
        EXPECT_EQ(test::worldCenter(c.button), c.bar->convertToWorldSpace(c.buttonAt));
        EXPECT_EQ(pictureOf(dynamic_cast<eng::Node*>(c.button)->getChildByTag(1)),
                  "res/Images/WanRenScene/btn_bg_green.png");
        // The probe's count runs on through both cases, so each tap is judged by the change from
        // here.
        const int before = below->began;
        tapOn(c.button);
        EXPECT_EQ(below->began, before) << "the button takes its own touch";
        EXPECT_TRUE(onScene(c.layer)) << "and does nothing with it";
        // 5 from the right end and 5 from the bottom is on the bar but clear of the button.
        tapAt(c.bar->convertToWorldSpace(eng::Vec2(c.bar->getContentSize().width - 5, 5)));
        EXPECT_EQ(below->began, before + 1) << "the bar itself holds back no touch";
        c.layer->removeFromParent();
    }
    EXPECT_TRUE(requests().empty());
}

// ---- the expression panel ------------------------------------------------------------------------

TEST_F(BaiRenExtras, TheExpressionPanelsTabsShowTwelveExpressionsOrFourPhrases) {
    BaiRenExpressionLayer* panel = open(BaiRenExpressionLayer::create());
    eng::Node* faces = panel->getPage(BaiRenExpressionLayer::kExpressionTab);
    eng::Node* phrases = panel->getPage(BaiRenExpressionLayer::kPhraseTab);
    EXPECT_EQ(panel->getTab(101)->getTag(), 101);
    EXPECT_EQ(panel->getTab(102)->getTag(), 102);
    EXPECT_TRUE(faces->isVisible());
    EXPECT_FALSE(phrases->isVisible());
    for (int i = 1; i <= BaiRenExpressionLayer::kExpressions; ++i) EXPECT_NE(panel->getExpressionButton(i), nullptr);
    // Expression buttons are counted from 1, and a number past the last gives null.
    EXPECT_EQ(panel->getExpressionButton(13), nullptr);
    EXPECT_EQ(panel->getPhraseList()->getItemsCount(), 4u);
    tapOn(panel->getTab(102));
    EXPECT_FALSE(faces->isVisible());
    EXPECT_TRUE(phrases->isVisible());
    EXPECT_TRUE(test::showsText(phrases, panel->getPhrases().at(2)));
    // List items and phrases share their index from 0, so item 2 must put the third phrase into
    // the box.
    tapOn(panel->getPhraseList()->getItem(2));
    EXPECT_EQ(panel->getTextBox()->getString(), panel->getPhrases().at(2)) << "a phrase goes into the text box";
    tapOn(panel->getTab(101));
    EXPECT_TRUE(faces->isVisible());
    EXPECT_FALSE(phrases->isVisible());
}

TEST_F(BaiRenExtras, AnExpressionOrASentTextOnlySwitchesTheDisplayOn) {
    struct Case {
        const char* what;
        bool onBefore;
        const char* text;  // null: an expression is chosen
        bool onAfter;
        const char* boxAfter;
    };
    // Choosing an expression or sending text turns the display on, whatever it was before. A text
    // of nothing but spaces is refused: the display stays as it was and the box keeps its three
    // spaces, while an accepted text empties the box.
    const Case cases[] = {
        {"expression, display off", false, nullptr, true, ""},
        {"expression, display on", true, nullptr, true, ""},
        {"text of spaces", false, "   ", false, "   "},
        {"text with spaces", false, " a b ", true, ""},
        {"text, display on", true, "hi", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the panel is created, because the switch takes its position from the flag:
        // index 1 is on, 0 is off.
        BaiRenExpressionLayer::s_danmuOnoff = c.onBefore;
        BaiRenExpressionLayer* panel = open(BaiRenExpressionLayer::create());
        EXPECT_EQ(panel->getSwitch()->getSelectedIndex(), c.onBefore ? 1u : 0u);
        if (c.text) {
            panel->getTextBox()->setText(c.text);
            tapOn(panel->getSendButton());
        } else {
            tapOn(panel->getExpressionButton(7));
        }
        // Flag and switch must agree after each action; a change of one alone would leave the
        // switch showing the wrong state.
        EXPECT_EQ(BaiRenExpressionLayer::s_danmuOnoff, c.onAfter);
        EXPECT_EQ(panel->getSwitch()->getSelectedIndex(), c.onAfter ? 1u : 0u);
        EXPECT_EQ(panel->getTextBox()->getString(), c.boxAfter);
        panel->removeFromParent();
    }
    EXPECT_TRUE(requests().empty()) << "the panel sends nothing";
}

TEST_F(BaiRenExtras, TheSwitchTurnsTheDisplayOffAndOn) {
    BaiRenExpressionLayer::s_danmuOnoff = true;
    BaiRenExpressionLayer* panel = open(BaiRenExpressionLayer::create());
    // The tap writes the static flag itself, so the choice outlives this panel.
    tapOn(panel->getSwitch());
    EXPECT_FALSE(BaiRenExpressionLayer::s_danmuOnoff);
    tapOn(panel->getSwitch());
    EXPECT_TRUE(BaiRenExpressionLayer::s_danmuOnoff);
}

TEST_F(BaiRenExtras, TheShadeHoldsBackTouchesOnThePanelOnly) {
    test::TouchProbe* below = addTouchProbe(1);
    BaiRenExpressionLayer* panel = open(BaiRenExpressionLayer::create());
    // The panel's box in world coordinates. The taps are placed from it, 3 inside its corners or
    // 20 beside its left edge.
    const eng::Rect box(panel->getPanel()->convertToWorldSpace(eng::Vec2::ZERO), panel->getPanel()->getContentSize());
    tapAt(eng::Vec2(box.getMinX() + 3, box.getMaxY() - 3));
    EXPECT_EQ(below->began, 0) << "a touch on the panel stays with it";
    tapAt(eng::Vec2(box.getMinX() - 20, box.getMidY()));
    EXPECT_EQ(below->began, 1) << "a touch beside it reaches the table";
    // The panel node is hidden while its layer stays on the scene, so the shade has to go by the
    // panel's visibility and not merely by its box.
    panel->getPanel()->setVisible(false);
    tapAt(box.origin + eng::Vec2(3, 3));
    EXPECT_EQ(below->began, 2) << "a hidden panel holds back nothing";
}

// ---- without art ------------------------------------------------------------------------------

TEST_F(BaiRenExtras, EveryWindowBuildsWithoutItsPictures) {
    // With placeholders off and no art written, the windows must still build their nodes, names
    // and fallback sizes.
    eng::Placeholders::setEnabled(false);
    BaiRenPokerTrend* trend = open(BaiRenPokerTrend::create({std::string{1, 2, 1, 2}}));
    EXPECT_EQ(test::found(test::found(trend->getpListView()->getItem(0), "item 0 of the list")->getChildByTag(4), "the node tagged 4")->getName(), "lose");
    BaiRenNoseatList* list = open(BaiRenNoseatList::create(players(5)));
    EXPECT_EQ(rowsOf(list).size(), 2u);
    // Without its picture a plate takes D(330) by D(110), so the row is 4 * 330 + 3 * 20 = 1380 by
    // 110 in design units.
    EXPECT_EQ(ItemOtherList::rowSize(), eng::Size(4 * D(330) + 3 * D(20), D(110)));
    EXPECT_NE(open(BaiRenGuide::create())->getChildByTag(BaiRenGuide::kPictureTag), nullptr);
    EXPECT_NE(open(BaiRenSelfLayer::create())->getButton(), nullptr);
    EXPECT_NE(open(BaiRenZhuanLayer::create())->getButton(), nullptr);
    EXPECT_EQ(open(BaiRenExpressionLayer::create())->getPanel()->getContentSize(), DS(720, 600));
}

// ---- as the player sees them ------------------------------------------------------------------

TEST_F(BaiRenExtras, TheTrendAndTheNoSeatListShowTheirLinesAndPlayersApart) {
    for (int a = 1; a <= 4; ++a)
        writeArt("res/Images/WanRenScene/dialog/bairen_result_icon_" + std::to_string(a) + ".png", 60, 50);
    writeArt("res/Images/WanRenScene/dialog/game_text_win.png", 50, 40);
    writeArt("res/Images/WanRenScene/dialog/game_text_lose.png", 50, 40);
    writeArt("res/Images/WanRenScene/dialog/game_text_result_title.png", 240, 50);
    writeArt("res/Images/WanRenScene/dialog/bairen_no_seat_list_dialog_bg.png", 1500, 800);
    writeArt("res/Images/WanRenScene/dialog/bairen_no_seat_list_dialog_title.png", 400, 70);
    writeArt("res/Images/WanRenScene/dialog/bairen_no_seat_list_user_bg.png", 340, 120);
    struct Case {
        const char* what;
        // A function and not a finished list: each window opens when its case runs, so the two do
        // not stand on the scene together.
        std::function<std::vector<test::DrawnLayout::Element>()> open;
    };
    const Case cases[] = {
        {"trend",
         [this] {
             BaiRenPokerTrend* t = open(BaiRenPokerTrend::create(
                 {std::string{1, 2, 1, 2}, std::string{2, 2, 1, 1}, std::string{1, 1, 1, 1}}));
             eng::Node* header = test::found(t->getPanel()->getChildByTag(BaiRenPokerTrend::kHeaderTag), "the node tagged BaiRenPokerTrend::kHeaderTag");
             std::vector<test::DrawnLayout::Element> parts{
                 {t->getPanel()->getChildByTag(BaiRenPokerTrend::kTitleTag), "the title"}};
             for (int a = 1; a <= 4; ++a) parts.push_back({header->getChildByTag(a), "icon " + std::to_string(a)});
             for (int i = 0; i < 3; ++i)
                 for (int a = 1; a <= 4; ++a)
                     parts.push_back({test::found(t->getpListView()->getItem(i), "item i of the list")->getChildByTag(a),
                                      "line " + std::to_string(i) + " area " + std::to_string(a)});
             return parts;
         }},
        {"no-seat list",
         [this] {
             BaiRenNoseatList* l = open(BaiRenNoseatList::create(players(6)));
             std::vector<test::DrawnLayout::Element> parts{
                 {l->getBackground()->getChildByTag(BaiRenNoseatList::kTitleTag), "the title"},
                 {l->getCloseButton(), "the close button"}};
             for (long r = 0; r < 2; ++r) {
                 ZQTableViewCell* cell = test::found(l->getTable()->cellAtIndex(r), "the list's cell");
                 auto* row = dynamic_cast<ItemOtherList*>(cell->getChildByTag(BaiRenNoseatList::kRowTag));
                 for (ItemOther* item : test::found(row, "the cell's row")->getItems())
                     parts.push_back({item, item->getNameLabel()->getString()});
             }
             return parts;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<test::DrawnLayout::Element> parts = c.open();
        // The trend gives 1 title + 4 icons + 3 * 4 marks = 17 parts, the list 1 title + 1 button
        // + 6 plates = 8.
        EXPECT_EQ(parts.size(), c.what == std::string("trend") ? 17u : 8u);
        stepSeconds(0.2f);
        eng::CairoRenderer renderer;
        ASSERT_TRUE(renderer.renderScene(1920, 1080));
        test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
        drawn.expectOnScreen(parts);
        drawn.expectApart(parts);
        // The parts are plain pointers into this window, so it is cleared after the last check;
        // the next case then draws on an empty scene.
        scene()->removeAllChildren();
        step();
    }
}

// In the walk over every screen size.
const bool kExtraRows = [] {
    // This runs while the file's globals are initialised, before a test starts; the returned true
    // merely gives the constant a value. Each entry has one function that opens the window on the
    // running scene and one that finds the node to be looked at in it.
    test::addScreenWindow({"hundred-player trend",
                           [] {
                               BaiRenPokerTrend* t = BaiRenPokerTrend::create({std::string{1, 2, 1, 2}});
                               addToRunning(t, 1000);
                               return static_cast<eng::Node*>(t);
                           },
                           [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<BaiRenPokerTrend*>(n), "the BaiRenPokerTrend")->getPanel(); },
                           false, true});
    // Seven players give a full row and one of three, so the walk sees both kinds.
    test::addScreenWindow({"hundred-player players without a seat, four to a row",
                           [] {
                               BaiRenNoseatList* l = BaiRenNoseatList::create(players(7));
                               addToRunning(l, 1001);
                               return static_cast<eng::Node*>(l);
                           },
                           [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<BaiRenNoseatList*>(n), "the BaiRenNoseatList")->getBackground(); },
                           true, false});
    return true;
}();

}  // namespace
