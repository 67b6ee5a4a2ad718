// A touch on a seat's avatar during a hand opens that player's information card beside his seat:
// the own card low on the left, the right opponent's at the top right, the left opponent's at the
// top left.
#include <gtest/gtest.h>
#include <string>
#include "BaseCore/VisibleRect.h"
#include "View/GameScene/Seats/GamePlayerInfo.h"
#include "scene/TableFlowFixture.h"
#include "support/Found.h"

namespace {

using namespace tabletest;

class PlayerCard : public TableFlow {};

TEST_F(PlayerCard, OpensBesideTheTouchedSeat) {
    GameBasicScene* table = enterTable();
    ASSERT_NE(table, nullptr);
    dealt();
    const float h = director()->getVisibleSize().height;
    auto d = [](float v) { return VisibleRect::getSinglePointByDesign(v); };
    struct Case {
        const char* seat;
        eng::Vec2 avatar;  // design point inside the seat's avatar area
        eng::Vec2 card;
    } cases[] = {
        {"own", {145, 220}, VisibleRect::getVec2ByDesign(-405, 450)},
        {"right", {1655, 815}, {d(1090), h - d(100)}},
        {"left", {265, 815}, {-d(405), h - d(100)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("the ") + c.seat + " seat's avatar");
        tapAt(eng::Vec2(d(c.avatar.x), d(c.avatar.y)));
        step();
        auto* card = dynamic_cast<GamePlayerInfo*>(table->getGlobalUINode()->getChildByTag(154));
        ASSERT_NE(card, nullptr) << "the information card";
        EXPECT_EQ(card->getPosition(), c.card) << "where the card opens";
        logic()->UserInfoCloseCallBack();
        step();
    }
}

}  // namespace
