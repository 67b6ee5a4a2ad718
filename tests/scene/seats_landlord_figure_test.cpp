// A seat's figure turning into the landlord: the puff of smoke over the hidden figure, the landlord
// figure at its place afterwards (with the flag on an opponent's seat), the ordinary figure back at
// once when the seat is reset during the puff, and the change without the smoke's picture.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include "2d/Placeholders.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/ZQUiKit.h"
#include "scene/SeatsTableFixture.h"

using namespace seatstest;

namespace {

// Puts a seat's figure through its change into the landlord in small time steps and checks what
// stands at the seat before, during and after the puff of smoke. The fixture seats three players
// on the table it inherits, so that the own seat and both opponents have a figure to change.
// updateRole() starts the change, and the checks that follow depend on the time added up since
// that call. Static helpers find the smoke by its tag and tell the landlord by the armature name,
// so a test can ask again after the figure has been exchanged.
class LandlordFigure : public SeatsTable {
protected:
    void SetUp() override {
        SeatsTable::SetUp();
        // A failed ASSERT in the base set-up only leaves that function, so without this check the
        // code below would go on with a half-built table.
        if (HasFatalFailure()) return;
        for (int i = 1; i <= 5; ++i) test::addFrame("smogAnim_" + std::to_string(i) + ".png", 200, 200);
        GameStartData m;
        fillStart(m, {kOwnId, 22, 33});  // 22 sits on the right, 33 on the left
        ASSERT_TRUE(seat->initPlayerData(&m));
    }
    // The cast gives null both for a missing child and for a child that is no sprite, so null can
    // stand for "no smoke".
    static eng::Sprite* smokeOn(Player* p) { return dynamic_cast<eng::Sprite*>(p->getChildByTag(Player::kSmokeTag)); }
    static std::string smokeFrame(Player* p) {
        eng::Sprite* smoke = smokeOn(p);
        // Sprite and frame are both tested before the name is read, so a missing puff fails the
        // comparison instead of crashing the test.
        return smoke && smoke->getSpriteFrame() ? smoke->getSpriteFrame()->getName() : "";
    }
    static bool isLandlord(Player* p) {
        return p->getpPlayerObj() && p->getpPlayerObj()->getArmatureName() == "officeObj_landlord";
    }
};

struct FigureCase {
    const char* name;
    Player* seat;
    int order;  // the landlord figure's draw order on its parent
    bool flag;  // the seat shows the landlord flag
};

TEST_F(LandlordFigure, TheFigureHidesBehindFiveFramesOfSmokeAndComesBackAsTheLandlord) {
    const FigureCase cases[] = {{"right", right(), -1, true}, {"left", left(), -1, true}, {"own", seat, 2, false}};
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player* p = c.seat;
        ASSERT_NE(p, nullptr);
        PlayerObj* before = p->getpPlayerObj();
        ASSERT_NE(before, nullptr);
        // Parent and place are noted before the change, because the figure is asked for anew after
        // the puff and must stand where the old one stood.
        eng::Node* parent = before->getParent();
        const eng::Vec2 at = before->getPosition();
        p->updateRole(Player::kFigureRoleLandlord);
        EXPECT_FALSE(before->isVisible()) << "hidden under the smoke";
        eng::Sprite* smoke = smokeOn(p);
        ASSERT_NE(smoke, nullptr);
        EXPECT_FLOAT_EQ(smoke->getScale(), 1.25f);
        EXPECT_EQ(smoke->getPosition(), at);
        EXPECT_EQ(smoke->getLocalZOrder(), 3);
        // The first look falls at 0.05 s, inside frame one. Four steps of 0.1 s lead to 0.45 s,
        // inside frame five, which covers 0.4 to 0.5 s. Two more short steps pass the end at 0.5
        // s.
        step(1, 0.05f);
        EXPECT_EQ(smokeFrame(p), "smogAnim_1.png");
        step(4, 0.1f);  // 0.45 s
        EXPECT_EQ(smokeFrame(p), "smogAnim_5.png") << "five frames of 0.1 s";
        EXPECT_FALSE(isLandlord(p)) << "nothing changes before the puff ends";
        step(2, 0.05f);  // 0.55 s
        EXPECT_EQ(smokeOn(p), nullptr);
        ASSERT_TRUE(isLandlord(p));
        PlayerObj* landlord = p->getpPlayerObj();
        EXPECT_TRUE(landlord->isVisible());
        EXPECT_EQ(landlord->getParent(), parent);
        EXPECT_EQ(landlord->getPosition(), at);
        EXPECT_EQ(landlord->getLocalZOrder(), c.order);
        if (c.flag) {
            ASSERT_NE(p->getLandlordMark(), nullptr);
            EXPECT_TRUE(p->getLandlordMark()->isVisible());
        } else {
            // The own seat has no flag node at all, rather than a hidden one.
            EXPECT_EQ(p->getLandlordMark(), nullptr);
        }
    }
}

TEST_F(LandlordFigure, AResetDuringTheSmokeBringsTheOrdinaryFigureAtOnceAndTheEndChangesNothing) {
    seat->updateRole(Player::kFigureRoleLandlord);
    // Four steps make 0.2 s, so the reset comes in the middle of the half-second puff.
    step(4, 0.05f);
    ASSERT_NE(smokeOn(seat), nullptr);
    seat->resetHead();
    PlayerObj* ordinary = seat->getpPlayerObj();
    ASSERT_NE(ordinary, nullptr);
    EXPECT_TRUE(ordinary->isVisible()) << "shown at once";
    EXPECT_FALSE(isLandlord(seat));
    EXPECT_EQ(ordinary->getLocalZOrder(), 2);
    // Together with the 0.2 s before the reset this makes 0.6 s, so the end of the puff has
    // certainly been reached.
    stepSeconds(0.4f);
    EXPECT_EQ(smokeOn(seat), nullptr) << "the puff still ends";
    // Comparing pointers shows more than the armature name would: the end of the puff must not
    // even exchange the figure for another ordinary one.
    ASSERT_EQ(seat->getpPlayerObj(), ordinary) << "and leaves the figure as it is";
    EXPECT_TRUE(ordinary->isVisible());
}

TEST_F(LandlordFigure, WithoutTheSmokesPictureTheLandlordComesAtOnce) {
    // Writes a minimal description of the landlord's figure to the path that PlayerObj names for
    // it, with one armature and the single looping movement "daiji", since placeholders are off
    // during the change.
    const std::string landlordFile = resRoot() + PlayerObj::characterFile("officeObj_landlord");
    std::filesystem::create_directories(std::filesystem::path(landlordFile).parent_path());
    std::ofstream(landlordFile) << R"({"armature_data":[{"name":"officeObj_landlord"}],"animation_data":[)"
                                   R"({"name":"officeObj_landlord","mov_data":[{"name":"daiji","dr":60,"lp":true}]}]})";
    // Only the first of the five frames is taken away, and that alone must be enough to skip the
    // puff.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("smogAnim_1.png");
    ASSERT_NE(right(), nullptr);
    ASSERT_NE(right()->getpPlayerObj(), nullptr);
    // The ASSERTs on the seat stand before this switch. A fatal failure returns from the test, and
    // between the two calls it would leave placeholders off.
    eng::Placeholders::setEnabled(false);
    const eng::Vec2 at = right()->getpPlayerObj()->getPosition();
    right()->updateRole(Player::kFigureRoleLandlord);
    eng::Placeholders::setEnabled(true);
    EXPECT_EQ(smokeOn(right()), nullptr);
    ASSERT_TRUE(isLandlord(right())) << "the landlord's figure without waiting for a puff";
    EXPECT_TRUE(right()->getpPlayerObj()->isVisible());
    EXPECT_EQ(right()->getpPlayerObj()->getPosition(), at);
    EXPECT_EQ(right()->getpPlayerObj()->getLocalZOrder(), -1);
    ASSERT_NE(right()->getLandlordMark(), nullptr);
    EXPECT_TRUE(right()->getLandlordMark()->isVisible());
    EXPECT_EQ(logCount("no smoke picture"), 1);
}

}  // namespace
