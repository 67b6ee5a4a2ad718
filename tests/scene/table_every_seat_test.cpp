// A whole hand seen from every seat: each of the three players as the landlord, his side winning
// or losing, in a classic room and in a private room. What each seat shows along the way: its
// card count, an opponent's low-cards light, and at the end its figure's pose and its result.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "View/GameScene/Effects/RelustLaber.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "scene/TableFlowFixture.h"

namespace {

using namespace tabletest;

struct Hand {
    int landlord;
    bool landlordWins;
    bool privateRoom;
};

std::string seatName(int uid) { return uid == kOwn ? "Own" : uid == kRight ? "Right" : "Left"; }

void PrintTo(const Hand& h, std::ostream* os) {
    *os << seatName(h.landlord) << " landlord " << (h.landlordWins ? "wins" : "loses")
        << (h.privateRoom ? " in a private room" : " in a classic room");
}

class TableFromEverySeat : public TableFlow, public ::testing::WithParamInterface<Hand> {
protected:
    NpcPlayer* opponent(int uid) { return uid == kRight ? logic()->rightSeat() : logic()->leftSeat(); }
    eng::Sprite* light(int uid) { return uid == kRight ? seats()->getBaojingImg2() : seats()->getBaojingImg1(); }
    Player* seat(int uid) { return uid == kOwn ? static_cast<Player*>(seats()) : opponent(uid); }

    // What each seat shows of its cards: the own hand, an opponent's count beside his seat.
    void expectCounts() {
        EXPECT_EQ(handSize(), size_t(held[kOwn])) << "the own hand";
        for (int uid : {kRight, kLeft}) {
            eng::Label* count = opponent(uid)->getCardCountLabel();
            EXPECT_EQ(count->getString(), std::to_string(held[uid])) << seatName(uid);
            EXPECT_EQ(count->isVisible(), held[uid] > 0) << seatName(uid);
        }
    }
    // An opponent's light is on while he holds two cards or fewer.
    void expectLights() {
        for (int uid : {kRight, kLeft})
            EXPECT_EQ(light(uid)->isVisible(), held[uid] <= 2) << seatName(uid) << " holds " << held[uid];
    }
    bool wins(int uid) const {
        const Hand& h = GetParam();
        return (uid == h.landlord) == h.landlordWins;
    }
    RelustLaber* scoreLabels(GameBasicScene* table) {
        for (eng::Node* n : table->getGlobalUINode()->getChildren())
            if (auto* labels = dynamic_cast<RelustLaber*>(n)) return labels;
        return nullptr;
    }
};

// Each player's balance and room total after the hand, apart from each other and from any score.
int balanceOf(int uid) { return uid == kOwn ? 1500 : uid == kRight ? 2500 : 3500; }
int totalOf(int uid) { return uid == kOwn ? 1234 : uid == kRight ? -567 : 89; }

TEST_P(TableFromEverySeat, CountsLightsPosesAndResults) {
    const Hand& h = GetParam();
    if (h.privateRoom) privateRoom();
    GameBasicScene* table = h.privateRoom ? enterTable(3, 9) : enterTable();
    biddingDone(h.landlord);
    ASSERT_EQ(logic()->getLandLordId(), h.landlord);
    EXPECT_EQ(held[h.landlord], 20);
    expectCounts();
    expectLights();

    // Round by round from the landlord: everybody down to three cards, then to two.
    const int order[] = {h.landlord, nextAfter(h.landlord), nextAfter(nextAfter(h.landlord))};
    for (int left : {3, 2}) {
        for (int uid : order) {
            SCOPED_TRACE(seatName(uid) + " down to " + std::to_string(left));
            playDown(uid, left);
            expectCounts();
            expectLights();
        }
    }
    // The winner plays out: the landlord, or the farmer after him once the landlord is down to one.
    if (h.landlordWins) {
        playDown(h.landlord, 0);
    } else {
        playDown(h.landlord, 1);
        playDown(order[1], 0);
    }
    expectCounts();

    std::vector<OverRow> rows;
    for (int uid : {kOwn, kRight, kLeft}) {
        const int share = uid == h.landlord ? 200 : 100;
        OverRow row{uid, wins(uid) ? share : -share, balanceOf(uid), "", wins(uid) ? 1 : 2};
        row.total = totalOf(uid);
        rows.push_back(row);
    }
    deliver(kGameOver, gameOverPayload(rows));

    for (int uid : {kOwn, kRight, kLeft}) {
        SCOPED_TRACE(seatName(uid));
        PlayerObj* figure = seat(uid)->getpPlayerObj();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), wins(uid) ? PlayerObj::kWin : PlayerObj::kLose);
    }
    for (int uid : {kRight, kLeft}) EXPECT_FALSE(light(uid)->isVisible()) << "the lights go with the hand";

    // The seat's money line: the room total in a private room, the new balance elsewhere.
    auto shown = [&](int uid) {
        eng::Label* line = uid == kOwn ? table->getRoomInfo()->getGoldLabel()
                                       : dynamic_cast<eng::Label*>(opponent(uid)->getInfoPanel()->getChildByTag(
                                             NpcPlayer::kGoldTag));
        return line ? line->getString() : std::string("<none>");
    };
    RelustLaber* labels = scoreLabels(table);
    for (int uid : {kOwn, kRight, kLeft}) {
        SCOPED_TRACE(seatName(uid));
        EXPECT_EQ(shown(uid), std::to_string(h.privateRoom ? totalOf(uid) : balanceOf(uid)));
        if (h.privateRoom) continue;
        // The score rising above the seat: its sign and its digits.
        ASSERT_NE(labels, nullptr);
        const int site = uid == kOwn ? 0 : uid == kRight ? 1 : 2;
        eng::Sprite* sign = labels->getSign(site);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->getPictureName(), wins(uid) ? "GameSceneAdd.png" : "GameSceneJian.png");
        ASSERT_FALSE(sign->getChildren().empty());
        auto* digits = dynamic_cast<eng::Label*>(sign->getChildren().at(0));
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->getString(), uid == h.landlord ? "200" : "100");
    }
    if (h.privateRoom) {
        EXPECT_EQ(labels, nullptr) << "a private room's result window tells the scores";
    }
}

INSTANTIATE_TEST_SUITE_P(
    LandlordWinnerAndRoom, TableFromEverySeat,
    ::testing::ValuesIn(std::vector<Hand>{
        {kOwn, true, false}, {kOwn, false, false}, {kRight, true, false}, {kRight, false, false},
        {kLeft, true, false}, {kLeft, false, false}, {kOwn, true, true}, {kOwn, false, true},
        {kRight, true, true}, {kRight, false, true}, {kLeft, true, true}, {kLeft, false, true}}),
    [](const ::testing::TestParamInfo<Hand>& info) {
        const Hand& h = info.param;
        return seatName(h.landlord) + "Landlord" + (h.landlordWins ? "Wins" : "Loses") +
               (h.privateRoom ? "InAPrivateRoom" : "InAClassicRoom");
    });

}  // namespace
