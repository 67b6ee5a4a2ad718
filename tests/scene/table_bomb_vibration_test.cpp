// What the phone does when a bomb or the rocket lands, with the vibration setting on or off.
#include <gtest/gtest.h>
#include <string>
#include "View/GameScene/Effects/BombsLayer.h"
#include "View/GameScene/Effects/RocketLayer.h"
#include "base/UserDefault.h"
#include "scene/SeatsTableFixture.h"

namespace {

using namespace seatstest;

class TableBombVibration : public SeatsTable {
protected:
    int vibrations() { return int(fakeHost().callsOf("phoneVibrate").size()); }
    static void vibrationSetting(bool on) { eng::UserDefault::getInstance()->setBoolForKey("shoct_key", on); }
};

// Every blast that hits a seat shakes the phone once, but the own landlord's second bomb lands
// without.
TEST_F(TableBombVibration, EachBlastVibratesOnceButTheOwnLandlordsSecond) {
    struct Case {
        const char* what;
        int from, target1, target2;
        bool setting;
        int vibrations;
    };
    const Case cases[] = {
        {"the own farmer's bomb at the left landlord", 0, 2, -1, true, 1},
        {"the own landlord's bomb at both", 0, 2, 1, true, 1},
        {"the left farmer's bomb at the own landlord", 2, 0, -1, true, 1},
        {"the right farmer's bomb at the own landlord", 1, 0, -1, true, 1},
        {"the left farmer's bomb at the right landlord", 2, 1, -1, true, 1},
        {"the left landlord's bomb at both", 2, 1, 0, true, 2},
        {"the right landlord's bomb at both", 1, 2, 0, true, 2},
        {"the left landlord's bomb with the setting off", 2, 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vibrationSetting(c.setting);
        fakeHost().clearCalls();
        eng::RefPtr<BombsLayer> bomb(BombsLayer::createWithSite(c.from, c.target1, c.target2));
        ASSERT_NE(bomb.get(), nullptr);
        table->addChild(bomb.get(), 900);
        stepSeconds(4.1f);
        EXPECT_EQ(bomb->getParent(), nullptr) << "the bomb's effect ended";
        EXPECT_EQ(vibrations(), c.vibrations) << "the phone's vibrations";
    }
    vibrationSetting(false);
}

// The rocket's missiles land at 2.0 s; the phone shakes in every frame from 2.2 s on.
TEST_F(TableBombVibration, TheRocketVibratesFromItsBlastsOn) {
    vibrationSetting(true);
    fakeHost().clearCalls();
    eng::RefPtr<RocketLayer> rocket(RocketLayer::createWith(2, -1));
    ASSERT_NE(rocket.get(), nullptr);
    table->addChild(rocket.get(), 900);
    stepSeconds(2.15f);
    EXPECT_EQ(vibrations(), 0) << "before the blasts";
    stepSeconds(0.5f);
    EXPECT_GE(vibrations(), 20) << "each frame after 2.2 s";
    vibrationSetting(false);
}

}  // namespace
