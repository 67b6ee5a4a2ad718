// The hundred-player table as the player sees it: mid-betting with players and chips, a won
// settlement, and the list of players without a seat.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/SpriteBatchNode.h"
#include "renderer/Texture2D.h"
#include "2d/Sprite.h"
#include "BaiRenFixture.h"
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenBanker.h"
#include "View/BaiRen/BaiRenChips.h"
#include "View/BaiRen/BaiRenDirection.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/BaiRenTimeer.h"
#include "2d/Label.h"
#include "View/BaiRen/NoSeatUserLayer.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "ui/ListView.h"

namespace {

using namespace bairentest;

// Builds the hundred-player table from placeholder art, feeds it messages with deliver, and checks
// what one rendered 1920 by 1080 frame really draws. The art must exist before enter builds the
// nodes, and messages and simulated time must come before the render, because the checks read only
// that frame. Three of the tests measure the drawn elements through DrawnLayout, and the one about
// the light reads the renderer's draw list directly, where a later index means drawn on top.
class BaiRenScreens : public BaiRenScene {
protected:
    void SetUp() override {
        BaiRenScene::SetUp();
        writeArt("res/Images/WanRenScene/clip_icon.png", 40, 40);
        writeArt("res/Images/WanRenScene/game_tips_bg.png", 612, 65);
        writeArt("res/Images/WanRenScene/game_text_jiangci.png", 160, 70);
        writeArt("res/Images/character/head/head_3.png", 110, 110);
        writeArt("res/Images/character/head/2710.png", 130, 130);
        writeArt("res/Images/WanRenScene/poker_positive_bg.png", 140, 190);
        writeArt("res/Images/WanRenScene/poker_opposite_bg.png", 140, 190);
        writeArt("res/Images/WanRenScene/game_nums_yellow_for_bairen.png", 1722, 160);
        writeArt("res/Images/WanRenScene/bairen_over_item_bg.png", 233, 270);
    }
    // Seats 1 to 6 are all taken, so every chair has a head to measure. Seat 3, for example,
    // becomes id 43, name "p3" and amount "111000" (3 * 37000).
    EnterState busyTable() {
        EnterState state;
        for (int seat = 1; seat <= 6; ++seat)
            state.seats.push_back({40 + seat, "p" + std::to_string(seat), seat, std::to_string(seat * 37000)});
        // Only entries 0 and 2 are filled here, and the rest keep the defaults of EnterState.
        state.totals[0] = "64000";
        state.totals[2] = "8000";
        return state;
    }
};

TEST_F(BaiRenScreens, TheTableMidBettingShowsItsPlayersAndChipsApart) {
    enter(busyTable());
    deliver(kAreaBets, areaBets({{1, "64000"}, {2, "6400"}}, {{1, "6400", 2}, {4, "6400", 2}, {0, "800", 4}}));
    // The frame is taken 1.2 simulated seconds after the bets arrive, so the positions and the
    // chip count below belong to that moment.
    stepSeconds(1.2f);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    // The list ends up with twelve parts: the jackpot, the own bar, four areas and six heads. It
    // is used for both checks, so anything added here must be on screen and must also overlap no
    // other part.
    std::vector<test::DrawnLayout::Element> parts{{table()->getAwardPool(), "the jackpot"},
                                                   {table()->getSelfer(), "the own bar"}};
    for (int i = 0; i < 4; ++i)
        parts.push_back({table()->getDirections()[size_t(i)]->getPicture(), "area " + std::to_string(i)});
    // Only the child tagged kHeadTag is measured, not the whole player node. The array counts from
    // 0 and the chairs from 1, so index 0 is reported as chair 1.
    for (int i = 0; i < 6; ++i)
        parts.push_back({table()->getOtherPlayers()[size_t(i)]->getChildByTag(BaiRenOther::kHeadTag),
                         "the head of chair " + std::to_string(i + 1)});
    drawn.expectOnScreen(parts);
    drawn.expectApart(parts);
    EXPECT_GT(table()->getChipser()->getHolder()->getChildrenCount(), 30u);
    // The chips, the timer and the banker's bar are checked on their own and stay out of parts, so
    // overlapping an area or a head does not fail the test.
    EXPECT_TRUE(drawn.onScreen(table()->getChipser(), "the chips"));
    EXPECT_TRUE(drawn.onScreen(table()->getTimer(), "the timer"));
    // The bar is reached as the parent of the name label, so moving that label under another node
    // changes what is measured here.
    EXPECT_TRUE(drawn.onScreen(table()->getBanker()->getLabelName()->getParent(), "the banker's bar"));
}

TEST_F(BaiRenScreens, TheLightAndItsDotsDrawOverTheJackpotAndTheAreas) {
    // These two pictures are written here and not in SetUp, and before enter, so that the table
    // finds them when it is built.
    writeArt("res/Images/WanRenScene/bg_bairen_guang.png", 1200, 500);
    writeArt("res/Images/WanRenScene/bg_suiji_guangdian.png", 60, 60);
    enter();
    eng::CairoRenderer renderer;
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    // Climbs from the node through its parents until it meets the holder. A node counts as under
    // itself, and running past the root gives false.
    const auto under = [](const eng::Node* node, const eng::Node* holder) {
        for (; node; node = node->getParent())
            if (node == holder) return true;
        return false;
    };
    // Gives an empty path for anything that is not a sprite or has no texture, so the searches
    // below simply do not match it.
    const auto pictureOf = [](const eng::Node* node) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
    };
    std::vector<const eng::Node*> below{table()->getAwardPool()};
    for (BaiRenDirection* area : table()->getDirections()) below.push_back(area);
    // These are positions in draw order. lastBelow is overwritten at every match and ends at the
    // topmost piece of the jackpot or an area, while firstLight keeps the first match only. With
    // 40 and 41 the light is on top, with 41 and 40 it is not.
    size_t lastBelow = 0, firstLight = 0, lights = 0;
    const std::vector<eng::CairoRenderer::Drawn>& drawn = renderer.getDrawn();
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (const eng::Node* holder : below)
            if (under(drawn[i].node, holder)) lastBelow = i;
        const std::string picture = pictureOf(drawn[i].node);
        // Only direct children of the table count as the light or a dot; the same picture deeper
        // in the tree is ignored.
        if (drawn[i].node->getParent() == table() &&
            (picture.find("bg_bairen_guang") != std::string::npos || picture.find("bg_suiji_guangdian") != std::string::npos)) {
            if (lights++ == 0) firstLight = i;
        }
    }
    // Without this count a table that drew no light would leave firstLight at 0, and the next
    // check would fail without telling why.
    EXPECT_GE(lights, 4u) << "the light and at least three dots drew";
    EXPECT_GT(firstLight, lastBelow);
}

TEST_F(BaiRenScreens, AWonSettlementShowsItsAmountAndRankedCardsApart) {
    enter();
    // The messages follow the course of a round: betting opens, a bet is placed, the result comes.
    deliver(kBetStart, betStart());
    deliver(kAreaBets, areaBets({{1, "800"}}, {{0, "800", 1}}));
    RoundResult r;
    // Apart from the banker, p1 with 800 and p2 with 500 have positive amounts, which matches the
    // two ranked cards expected below; p3 ends at -300.
    r.players = {{0, "banker", "-1200", 2}, {40, "p1", "800", 1}, {41, "p2", "500", 1}, {42, "p3", "-300", 2}};
    deliver(kRoundResult, roundResult(r));
    // The wait has to be long enough for the popup to exist and to have become closable, as the
    // two assertions below demand.
    stepSeconds(11.7f);
    auto* popup = dynamic_cast<BaiRenAccountsLayer*>(table()->getChildByTag(BaiRenCardsLayer::kAccountsTag));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isClosable());
    eng::CairoRenderer renderer;
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    eng::Node* headline = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kHeadlineTag);
    ASSERT_NE(headline, nullptr) << "the node tagged BaiRenAccountsLayer::kHeadlineTag";
    eng::Node* rows = popup->getContentLayer()->getChildByTag(BaiRenAccountsLayer::kRowsTag);
    ASSERT_NE(rows, nullptr) << "the node tagged BaiRenAccountsLayer::kRowsTag";
    eng::Node* amount = headline->getChildByTag(BaiRenAccountsLayer::kAmountTag);
    eng::Node* container = rows->getChildByTag(BaiRenAccountsLayer::kRowContainerTag);
    eng::Node* loser = rows->getChildByTag(BaiRenAccountsLayer::kLoserTag);
    ASSERT_NE(container, nullptr);
    // Stops the test before the at(0) and at(1) calls below, which need exactly these two cards.
    ASSERT_EQ(container->getChildrenCount(), 2u);
    drawn.expectOnScreen({{amount, "the amount"},
                          {container->getChildren().at(0), "the first ranked card"},
                          {container->getChildren().at(1), "the second ranked card"},
                          {loser, "the loser card"},
                          {popup->getChildByTag(BaiRenAccountsLayer::kShareTag), "the share button"}});
    // The share button is required on screen above but is not part of this list.
    drawn.expectApart({{amount, "the amount"},
                       {container->getChildren().at(0), "the first ranked card"},
                       {container->getChildren().at(1), "the second ranked card"},
                       {loser, "the loser card"}});
}

TEST_F(BaiRenScreens, TheNoSeatListShowsItsPlayersApart) {
    enter();
    std::vector<Seated> five;
    // Seat 0 goes with every one of these players, whose ids run from 60 to 64 and names from "n0"
    // to "n4".
    for (int i = 0; i < 5; ++i) five.push_back({60 + i, "n" + std::to_string(i), 0, "12000", "3:0"});
    deliver(kNoSeat, noSeatList(1, five));
    // The test never creates this window: the delivered list has to open it, and the lookup finds
    // it by type.
    NoSeatUserLayer* list = onScene<NoSeatUserLayer>();
    ASSERT_NE(list, nullptr);
    stepSeconds(0.5f);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    std::vector<test::DrawnLayout::Element> players;
    // A row can hold several players, so the rows are flattened into one list. Every child of a
    // row is taken for a player, and an extra decoration there would break the count of five.
    for (eng::Node* row : list->getpListView()->getItems())
        for (eng::Node* player : row->getChildren()) players.push_back({player, "a player"});
    ASSERT_EQ(players.size(), 5u);
    drawn.expectOnScreen(players);
    drawn.expectApart(players);
}

}  // namespace
