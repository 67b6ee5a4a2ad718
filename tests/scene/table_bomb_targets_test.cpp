// Whom a bomb or a rocket hits, as the server's plays bring it about: the landlord, the player of
// the special hand and the play before it (none when it opens the hand) are the rows of one table,
// and each row is read off where the blasts land (and, for a bomb, where its pictures start).
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "View/GameScene/Effects/BombBlastLayer.h"
#include "View/GameScene/Effects/BombsLayer.h"
#include "View/GameScene/Effects/RocketLayer.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "scene/TableFlowFixture.h"

namespace {

using namespace tabletest;

constexpr int kNobody = 0;
enum Kind { Bomb, Rocket };

struct Aim {
    const char* name;
    int landlord;
    int before;  // who played last before it; kNobody: it opens the hand
    int player;
    Kind kind;
    std::vector<int> hit;  // empty: no flight, only the doubling badge
};

void PrintTo(const Aim& a, std::ostream* os) { *os << a.name; }

// Where a blast lands on each player's seat, and where a bomb thrown from it starts.
eng::Vec2 targetOf(int uid) {
    if (uid == kOwn) return DP(210, 39);
    if (uid == kLeft) return DP(429, 594);
    return eng::Vec2(eng::Director::getInstance()->getVisibleSize().width - D(429), D(594));
}
eng::Vec2 startOf(int uid) { return uid == kOwn ? DP(128, 201) : uid == kLeft ? DP(429, 710) : DP(1763, 710); }
// The player whose start point lies nearest: a bomb just thrown is still beside it.
int nearestStart(const eng::Vec2& at) {
    int best = kOwn;
    for (int uid : {kRight, kLeft})
        if (at.distance(startOf(uid)) < at.distance(startOf(best))) best = uid;
    return best;
}

// The own hand holds a bomb of 2s, and the jokers when it plays the rocket.
std::string ownHand(bool jokers) {
    std::string s;
    for (int r = 1; r <= 9; ++r) s += char(0x10 | r);
    s += bytes({0x21, 0x22, 0x1D, 0x2D, 0x3D, 0x4D});
    s += jokers ? bytes({0x5E, 0x5F}) : bytes({0x23, 0x24});
    return s;
}

class SpecialHandAim : public TableFlow, public ::testing::WithParamInterface<Aim> {
protected:
    // The special hand, out of the player's hand.
    static std::string cardsOf(int uid, Kind kind) {
        if (kind == Rocket) return bytes({0x5E, 0x5F});
        return uid == kOwn ? bytes({0x1D, 0x2D, 0x3D, 0x4D}) : bytes({0x1B, 0x2B, 0x3B, 0x4B});
    }
    template <class T>
    T* onTable(GameBasicScene* table) {
        for (eng::Node* n : table->getGlobalUINode()->getChildren())
            if (auto* hit = dynamic_cast<T*>(n)) return hit;
        return nullptr;
    }
    static std::vector<eng::Vec2> sorted(std::vector<eng::Vec2> points) {
        std::sort(points.begin(), points.end(),
                  [](const eng::Vec2& a, const eng::Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        return points;
    }
    template <class Layer>
    static std::vector<eng::Vec2> blastsOf(Layer* layer) {
        std::vector<eng::Vec2> at;
        for (int i = 0; i < 2; ++i)
            if (BombBlastLayer* blast = layer->getBlast(i)) at.push_back(blast->getPosition());
        return sorted(at);
    }
};

TEST_P(SpecialHandAim, TheBlastsLandOnTheSeatsItHits) {
    const Aim& a = GetParam();
    GameBasicScene* table = enterTable();
    biddingDone(a.landlord, ownHand(a.kind == Rocket && a.player == kOwn));
    if (a.before != kNobody) {
        const std::string single = a.before == kOwn ? bytes({0x11}) : bytes({0x47});
        deliver(kPlayCards, playPayload(a.before, single, nextAfter(a.before), single));
    }
    const std::string cards = cardsOf(a.player, a.kind);
    deliver(kPlayCards, playPayload(a.player, cards, nextAfter(a.player), cards));

    std::vector<eng::Vec2> expected;
    for (int uid : a.hit) expected.push_back(targetOf(uid));
    expected = sorted(expected);
    BombsLayer* bomb = onTable<BombsLayer>(table);
    RocketLayer* rocket = onTable<RocketLayer>(table);
    if (a.hit.empty()) {
        EXPECT_EQ(bomb, nullptr);
        EXPECT_EQ(rocket, nullptr);
        EXPECT_NE(onTable<X2Layer>(table), nullptr) << "the doubling badge alone";
        return;
    }
    EXPECT_EQ(onTable<X2Layer>(table), nullptr) << "the badge comes with the flight";
    if (a.kind == Bomb) {
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(rocket, nullptr);
        step();
        for (int i = 0; i < int(a.hit.size()); ++i) {
            ASSERT_NE(bomb->getBomb(i), nullptr) << "bomb " << i;
            EXPECT_EQ(nearestStart(bomb->getBomb(i)->getPosition()), a.player) << "thrown from the player";
        }
        stepSeconds(1.0f);
        EXPECT_EQ(blastsOf(bomb), expected);
    } else {
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(bomb, nullptr);
        stepSeconds(1.9f);
        EXPECT_EQ(blastsOf(rocket), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySeat, SpecialHandAim,
    ::testing::Values(
        Aim{"OwnLandlordsBombHitsBothFarmers", kOwn, kNobody, kOwn, Bomb, {kLeft, kRight}},
        Aim{"RightLandlordsBombHitsTheOwnSeatAndTheLeft", kRight, kNobody, kRight, Bomb, {kOwn, kLeft}},
        Aim{"LeftLandlordsBombHitsTheOwnSeatAndTheRight", kLeft, kOwn, kLeft, Bomb, {kOwn, kRight}},
        Aim{"AFarmersBombOpeningTheHandOnlyDoubles", kOwn, kNobody, kRight, Bomb, {}},
        Aim{"TheRightFarmersBombHitsTheOwnLandlord", kOwn, kOwn, kRight, Bomb, {kOwn}},
        Aim{"TheOwnFarmersBombAfterItsPartnerHitsTheLeftLandlord", kLeft, kRight, kOwn, Bomb, {kLeft}},
        Aim{"TheLeftFarmersBombHitsTheRightLandlord", kRight, kRight, kLeft, Bomb, {kRight}},
        Aim{"TheRightFarmersBombAfterItsPartnerHitsTheLeftLandlord", kLeft, kOwn, kRight, Bomb, {kLeft}},
        Aim{"OwnLandlordsRocketHitsBothFarmers", kOwn, kNobody, kOwn, Rocket, {kLeft, kRight}},
        Aim{"LeftLandlordsRocketHitsTheOwnSeatAndTheRight", kLeft, kRight, kLeft, Rocket, {kOwn, kRight}},
        Aim{"AFarmersRocketOpeningTheHandOnlyDoubles", kLeft, kNobody, kOwn, Rocket, {}},
        Aim{"AFarmersRocketOverHisOwnPlayHitsTheLandlord", kRight, kOwn, kOwn, Rocket, {kRight}},
        Aim{"AFarmersRocketOverTheLandlordHitsHim", kLeft, kLeft, kOwn, Rocket, {kLeft}},
        Aim{"AFarmersRocketOverHisPartnerHitsThePartner", kOwn, kLeft, kRight, Rocket, {kLeft}}),
    [](const ::testing::TestParamInfo<Aim>& info) { return std::string(info.param.name); });

}  // namespace
