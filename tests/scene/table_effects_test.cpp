// The table's self-timed effects: positions at chosen moments and their removal at their end.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "View/GameScene/Effects/BombBlastLayer.h"
#include "View/GameScene/Effects/BombsLayer.h"
#include "View/GameScene/Effects/EffectCommLayer.h"
#include "View/GameScene/Effects/ItemActionFactory.h"
#include "View/GameScene/Effects/PlaneAnimatin.h"
#include "View/GameScene/Effects/RelustLaber.h"
#include "View/GameScene/Effects/RocketLayer.h"
#include "View/GameScene/Effects/SpringLayer.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "View/GameScene/Effects/X4Layer.h"
#include "audio/SimpleAudioEngine.h"
#include "base/UserDefault.h"
#include "extension/TimelineLoader.h"
#include "scene/SeatsTableFixture.h"

using namespace seatstest;

namespace {

// Opens each effect on a seats table, moves the clock to chosen moments and compares positions,
// scales, opacities and child nodes with worked-out values. Most effects time themselves and leave
// the table at their end, so a test checks the parent just before and just after that moment.
// Single frames of an exact length land on a boundary, while runs of ordinary frames are used
// where the exact moment matters less. The frame lengths add up within a test, and the trailing
// comments give the running total. A shared list keeps removed effects alive for inspection.
class Effects : public SeatsTable {
protected:
    // Adds the effect to the table as the table opens effects, and keeps a reference so that the
    // test can look at it after it has removed itself.
    template <class T>
    T* open(T* effect) {
        EXPECT_NE(effect, nullptr);
        held.pushBack(effect);
        table->addChild(effect, 900, 0);
        return effect;
    }
    // Steps one frame of exactly dt (a frame that lands on a chosen moment).
    void frame(float dt) { step(1, dt); }
    // A removed effect has no parent, so this turns false as soon as it takes itself off the
    // table.
    bool onTable(eng::Node* n) const { return n->getParent() == table; }

    // The vector retains its nodes. Without it an effect could be freed on leaving the table, and
    // the next look at its parent would read freed memory.
    eng::Vector<eng::Node*> held;
};

TEST_F(Effects, DoublingBadgeGrowsPulsesShrinksIntoTheBarAndEnds) {
    X2Layer* badge = open(X2Layer::create());
    frame(0.06f);
    // Half way through growing from 0.05 to 0.52: 0.05 + 0.47 * 0.5 = 0.285.
    EXPECT_NEAR(badge->getBadge()->getScale(), 0.05f + (0.52f - 0.05f) * 0.5f, 1e-4);
    frame(0.14f);  // 0.2
    EXPECT_NEAR(badge->getBadge()->getScale(), 1.0f, 1e-4);
    frame(0.88f);  // 1.08: half way into the bar
    EXPECT_NEAR(badge->getBadge()->getPositionX(), 960 + 27, 0.01);
    EXPECT_NEAR(badge->getBadge()->getPositionY(), 665 - 332.5f, 0.01);
    EXPECT_NEAR(badge->getBadge()->getOpacity(), 140, 1);
    EXPECT_TRUE(onTable(badge));
    frame(0.13f);  // 1.21
    EXPECT_FALSE(onTable(badge)) << "the badge ends after 1.2 s";
}

TEST_F(Effects, TheBadgesEndShowsTheTablesMultipleInTheBar) {
    logic()->setMultiple(8);
    // Puts a 1 in the bar while the logic already holds 8, so the label shows when the badge's end
    // refreshes it: still 1 at 1.1 s, 8 at 1.3 s.
    bar->updateMultiple(1);
    open(X2Layer::create());
    stepSeconds(1.1f);
    EXPECT_EQ(bar->getMultipleLabel()->getString(), "1");
    stepSeconds(0.2f);
    EXPECT_EQ(bar->getMultipleLabel()->getString(), "8");
}

TEST_F(Effects, SuperDoublingBadgeShrinksIntoTheBarAndEndsAfter136) {
    X4Layer* badge = open(X4Layer::create());
    frame(0.12f);
    EXPECT_EQ(badge->getBadge()->getOpacity(), 62);
    // The badge comes in large and shrinks: half way from 7.8 to 1 is 7.8 - 3.4 = 4.4.
    EXPECT_NEAR(badge->getBadge()->getScale(), 7.8f - 6.8f * 0.5f, 1e-4);
    frame(0.2f);  // 0.32
    EXPECT_EQ(badge->getBadge()->getOpacity(), 255) << "the opacity jumps at 0.24 s";
    frame(0.92f);  // 1.24: half way into the bar
    EXPECT_NEAR(badge->getBadge()->getPositionX(), 960 + 27, 0.05);
    EXPECT_NEAR(badge->getBadge()->getPositionY(), 665 - 332.5f, 0.05);
    EXPECT_NEAR(badge->getBadge()->getScale(), 0.58f, 1e-3);
    EXPECT_NEAR(badge->getBadge()->getOpacity(), 140, 1);
    frame(0.11f);  // 1.35
    // The checks at 1.35 s and 1.37 s enclose the end at 1.36 s.
    EXPECT_TRUE(onTable(badge));
    frame(0.02f);
    EXPECT_FALSE(onTable(badge));
}

TEST_F(Effects, AirplaneMovesInTruncatedStepsAndEnds) {
    PlaneAnimatin* plane = open(PlaneAnimatin::create());
    step();
    EXPECT_TRUE(plane->getPlane()->isVisible());
    // One frame moves the plane by whole units, from (177, 922) to (217, 898). The expected point
    // is exact, so a fractional step would fail.
    EXPECT_EQ(plane->getPlane()->getPosition(), eng::Vec2(177 + 40, 922 - 24)) << "40 right, 24 down at 60 fps";
    stepSeconds(0.9f);
    EXPECT_FALSE(onTable(plane));
}

TEST_F(Effects, BlastSmokeSwitchesAt055AndTheGlowFades) {
    BombBlastLayer* blast = open(BombBlastLayer::create(BombBlastLayer::kBomb));
    // The moment is reached in one frame on purpose: many small steps would add up rounding errors
    // and could fall on either side of 0.55.
    frame(0.55f);
    EXPECT_NE(blast->getSmoke1(), nullptr) << "0.55 exactly still shows the first smoke";
    EXPECT_EQ(blast->getSmoke2(), nullptr);
    frame(0.0001f);
    EXPECT_EQ(blast->getSmoke1(), nullptr);
    EXPECT_NE(blast->getSmoke2(), nullptr);
    // 0.55 + 0.0001 + 0.5499 brings the clock to 1.1 s, where the glow is partly faded but still
    // there.
    frame(0.5499f);  // 1.1
    EXPECT_NEAR(blast->getGlow()->getOpacity(), 153, 1);
    frame(0.3f);  // 1.4
    EXPECT_EQ(blast->getGlow(), nullptr);
    EXPECT_EQ(blast->getSmoke2(), nullptr);
    stepSeconds(3.0f);
    // Unlike the other effects, a finished blast stays on its parent with its pictures gone; a
    // bomb or rocket that opens one has to take it off.
    EXPECT_TRUE(onTable(blast)) << "the blast is removed by its owner";
}

TEST_F(Effects, BezierInPowerForm) {
    const eng::Vec2 p[4] = {{0, 0}, {10, 20}, {30, 20}, {40, 0}};
    EXPECT_EQ(PointOnCubicBezier(p, 0), p[0]);
    EXPECT_EQ(PointOnCubicBezier(p, 1), p[3]);
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3.75 + 11.25 + 5 = 20 and y = 7.5 +
    // 7.5 = 15.
    const eng::Vec2 mid = PointOnCubicBezier(p, 0.5f);
    EXPECT_NEAR(mid.x, 20, 1e-4);
    EXPECT_NEAR(mid.y, 15, 1e-4);
}

TEST_F(Effects, LeftOpponentsBombAtTheOwnSeat) {
    // The arguments are the thrower's seat and up to two target seats: 0 is the own seat, 1 the
    // right, 2 the left, and -1 means no second target.
    BombsLayer* bomb = open(BombsLayer::createWithSite(2, 0, -1));
    frame(0.3f);  // half the flight: s = 0.5
    ASSERT_NE(bomb->getBomb(0), nullptr);
    EXPECT_NEAR(bomb->getBomb(0)->getRotation(), 90, 1e-3);
    const eng::Vec2 from(429, 710), to(210, 39);
    eng::Vec2 path[4] = {from, {}, {}, to};
    // The two inner control points stand a quarter and half of the way across, and their heights
    // follow from their x. Here they are about (374.25, 907.1) and (319.5, 879.8), above both
    // ends, so the bomb flies in an arc and is near (340, 763.7) half way.
    path[1].x = from.x + (to.x - from.x) * 0.25f;
    path[2].x = from.x + (to.x - from.x) * 0.5f;
    path[1].y = from.y + 10 + 0.49999997f * path[1].x;
    path[2].y = from.y + 10 + 0.49999997f * path[2].x;
    const eng::Vec2 expected = PointOnCubicBezier(path, 0.5f);
    EXPECT_NEAR(bomb->getBomb(0)->getPositionX(), expected.x, 0.01);
    EXPECT_NEAR(bomb->getBomb(0)->getPositionY(), expected.y, 0.01);
    // The flight of 0.6 s is over: the bomb's picture is gone and a blast stands exactly on the
    // target, while the badge is still to come.
    frame(0.35f);  // 0.65
    EXPECT_EQ(bomb->getBomb(0), nullptr);
    ASSERT_NE(bomb->getBlast(0), nullptr);
    EXPECT_EQ(bomb->getBlast(0)->getPosition(), to);
    EXPECT_EQ(bomb->getBadge(), nullptr);
    frame(1.0f);  // 1.65
    // The blast lasts about a second, and the bomb layer has removed it by the time the badge is
    // up.
    EXPECT_EQ(bomb->getBlast(0), nullptr);
    EXPECT_NE(bomb->getBadge(), nullptr) << "the badge from 1.6 s";
    frame(2.34f);  // 3.99
    EXPECT_TRUE(onTable(bomb));
    frame(0.02f);
    EXPECT_FALSE(onTable(bomb)) << "it ends after 4 s";
}

TEST_F(Effects, OwnLandlordsBombHitsBothAndOnlyTheFirstVibrates) {
    eng::UserDefault::getInstance()->setBoolForKey("shoct_key", true);
    BombsLayer* bomb = open(BombsLayer::createWithSite(0, 2, 1));
    // Just past the first landing. The second bomb lands later, between 0.61 s and 0.81 s, so the
    // two blasts do not start together.
    frame(0.61f);
    EXPECT_NE(bomb->getBlast(0), nullptr);
    EXPECT_EQ(bomb->getBlast(1), nullptr);
    frame(0.2f);
    EXPECT_NE(bomb->getBlast(1), nullptr);
    // A single-target bomb would already show its badge here, from 1.6 s; with two targets it
    // waits until 1.75 s.
    frame(0.89f);  // 1.7
    EXPECT_EQ(bomb->getBadge(), nullptr);
    frame(0.1f);
    EXPECT_NE(bomb->getBadge(), nullptr) << "the badge from 1.75 s";
    eng::UserDefault::getInstance()->setBoolForKey("shoct_key", false);
}

TEST_F(Effects, RocketWaitsForItsBadgeAndDropsOneMissilePerSeat) {
    RocketLayer* rocket = open(RocketLayer::createWith(0, 2));
    frame(0.25f);
    // The rocket climbs with the time: after 0.25 s it stands at a quarter of the visible height.
    EXPECT_NEAR(rocket->getRocket()->getPositionY(), director()->getVisibleSize().height * 0.25f, 0.01);
    frame(1.05f);  // 1.3
    ASSERT_NE(rocket->getMissile(0), nullptr);
    ASSERT_NE(rocket->getMissile(1), nullptr);
    EXPECT_FLOAT_EQ(rocket->getMissile(0)->getRotation(), -31.3f);
    // Both missiles have turned into blasts by now, so the missile slots are empty again.
    frame(0.4f);  // 1.7
    EXPECT_EQ(rocket->getMissile(0), nullptr);
    EXPECT_NE(rocket->getBlast(0), nullptr);
    EXPECT_NE(rocket->getBlast(1), nullptr);
    frame(1.0f);  // 2.7
    EXPECT_NE(rocket->getChildByTag(RocketLayer::kBadgeTag), nullptr);
    frame(1.31f);  // 4.01: the badge ends in this frame
    // The badge takes itself off during the previous frame, and the rocket only finds it gone in
    // the next one.
    step();
    EXPECT_FALSE(onTable(rocket)) << "the badge has ended";

    RocketLayer* late = open(RocketLayer::createWith(1, -1));
    // One long frame delays the badge's start to 3.0 s, so it runs until about 4.2 s. At 4.01 s
    // the rocket is past its own 4 s and must still stay.
    frame(3.0f);  // the badge starts in this frame and runs 1.2 s
    frame(1.01f);
    EXPECT_TRUE(onTable(late)) << "past 4 s it waits for the badge";
    EXPECT_EQ(late->getMissile(1), nullptr) << "no second target";
    stepSeconds(1.3f);
    EXPECT_FALSE(onTable(late));
}

TEST_F(Effects, SpringGrowsItsPictureAndCutsItsLeavesAt3Seconds) {
    SpringLayer* spring = open(SpringLayer::create());
    // The number of leaves is checked as a range, 4 to 7 in the first wave and at least 5 in the
    // second, so the test does not depend on one exact count.
    ASSERT_GE(spring->getWave(0).size(), 4u);
    ASSERT_LE(spring->getWave(0).size(), 7u);
    ASSERT_GE(spring->getWave(1).size(), 5u);
    // No leaf of the second wave may start within the first second.
    for (const LeadData& leaf : spring->getWave(1)) EXPECT_GE(leaf.start, 1.0f);
    frame(0.4f);
    EXPECT_NEAR(spring->getBackground()->getScale(), 0.5f, 1e-4);
    EXPECT_EQ(spring->getBackground()->getOpacity(), 140);
    // 2.99 s and then 3.01 s: the whole effect goes at 3 s, even if leaves are still falling.
    frame(2.59f);
    EXPECT_TRUE(onTable(spring));
    frame(0.02f);
    EXPECT_FALSE(onTable(spring));
}

TEST_F(Effects, LeafSwingsLikeAPendulum) {
    eng::Sprite* leaf = eng::Sprite::create();
    LeadData d;
    d.start = 0;
    d.end = 2;
    d.x = 100;
    d.y = 1000;
    d.speed = 300;
    d.swing = 50;
    // 0.5 s of a life from 0 to 2 s is a progress of 0.25.
    CalLeadSprite(leaf, d, 0.5f, 200);  // a quarter: the swing at its top
    EXPECT_NEAR(leaf->getRotation(), 80, 1e-3);
    // At the top of the swing the leaf is off by half of its 50 degrees: 100 - 100 * sin(25°) is
    // about 57.7.
    EXPECT_NEAR(leaf->getPositionX(), 100 - 100 * std::sin(25 * 3.14159265f / 180), 0.01);
    // The opacity is cut to a whole number: 255 - 26.25 = 228.75 gives 228.
    EXPECT_EQ(leaf->getOpacity(), int(255 - 105 * 0.25f));
}

TEST_F(Effects, ScoreLabelsRiseAndMarkTheOwnLoss) {
    // The three scores belong to seats 0, 1 and 2.
    RelustLaber* labels = open(RelustLaber::create(0, 1200, -600));
    // An own score of 0 counts as a loss: it gets the minus sign and, below, the loser's mark.
    EXPECT_EQ(labels->getSign(0)->getPictureName(), "GameSceneJian.png");
    EXPECT_EQ(static_cast<eng::Label*>(labels->getSign(0)->getChildren().at(0))->getString(), "0");
    EXPECT_EQ(labels->getSign(1)->getPictureName(), "GameSceneAdd.png");
    // The label holds the bare amount, since the sign is a picture of its own: -600 reads "600".
    EXPECT_EQ(static_cast<eng::Label*>(labels->getSign(2)->getChildren().at(0))->getString(), "600");
    EXPECT_EQ(labels->getMark()->getPictureName(), "GameSceneLosert.png");
    step(60);
    // The label rises 2 units a frame, so 60 frames lift it from 833 to 953.
    EXPECT_FLOAT_EQ(labels->getSign(1)->getPositionY(), 833 + 2 * 60);
    stepSeconds(2.2f);
    EXPECT_FALSE(onTable(labels));
}

struct ThrowCase {
    int item, from, to;
    // Seconds by which the chain is over. The prop must still be there 0.35 s earlier and be gone
    // 0.05 s later; for the diamond's 2.2 that means 1.85 s and 2.25 s.
    float endsBy;
};

TEST_F(Effects, ThrownPropsEndTheirChains) {
    // Fixes the default timeline length before any prop is created; the end times in the table are
    // meant for 0.5 s.
    eng::TimelineLoader::setDefaultTimelineLength(0.5f);
    const ThrowCase cases[] = {{EffectCommLayer::kDiamond, 1, 2, 2.2f},  {EffectCommLayer::kEgg, 0, 1, 1.2f},
                               {EffectCommLayer::kThumbsUp, 2, 0, 1.6f}, {EffectCommLayer::kDung, 1, 0, 1.1f},
                               {EffectCommLayer::kRose, 1, 2, 3.5f},     {EffectCommLayer::kLightning, 1, 2, 4.0f},
                               {EffectCommLayer::kLightning, 1, 0, 4.9f}};
    // Lightning is listed twice because its chain depends on the target: 4.0 s at an opponent, 4.9
    // s at the own seat.
    for (const ThrowCase& c : cases) {
        EffectCommLayer* prop = open(EffectCommLayer::create(c.item, c.from, c.to, "5,7"));
        stepSeconds(c.endsBy - 0.35f);
        EXPECT_TRUE(onTable(prop)) << c.item << " to " << c.to;
        stepSeconds(0.4f);
        EXPECT_FALSE(onTable(prop)) << c.item << " to " << c.to;
    }
}

// No chain matches this item number, so nothing would ever end the effect; it has to remove itself
// within two frames.
TEST_F(Effects, AnItemWithoutAChainGoesAtOnce) {
    EffectCommLayer* unknown = open(EffectCommLayer::create(12345, 1, 2, ""));
    step(2);
    EXPECT_FALSE(onTable(unknown));
}

// Lightning at an opponent: a still cloud over the seat rains from eight drops of their own size.
TEST_F(Effects, LightningAtAnOpponentRainsFromItsStillCloud) {
    // The picture's size must be known, and set before the effect loads it, because the drops
    // stand at shares of it: the first at 0.3 * 200 = 60 across and 0.6 * 100 = 60 up.
    writeArt("res/Images/Animation/shan/cloud.png", 200, 100);
    EffectCommLayer* lightning = open(EffectCommLayer::create(EffectCommLayer::kLightning, 0, 1, ""));
    stepSeconds(1.2f);
    eng::Sprite* still = nullptr;
    for (eng::Node* n : lightning->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(n))
            if (s->getPictureName() == "res/Images/Animation/shan/cloud.png") still = s;
    ASSERT_NE(still, nullptr);
    const eng::Size vis = director()->getVisibleSize();
    EXPECT_EQ(still->getPosition(), eng::Vec2(0.9f * vis.width, 0.8f * vis.height)) << "over the right seat";
    struct Drop {
        float x, y, scale;
    } drops[] = {{0.3f, 0.6f, 2.4f},   {0.4f, 0.46f, 1.5f},  {0.5f, 0.39f, 1.5f}, {0.45f, 0.56f, 1.5f},
                 {0.56f, 0.52f, 1.5f}, {0.66f, 0.49f, 1.5f}, {0.51f, 0.72f, 1.5f}, {0.36f, 0.65f, 1.5f}};
    ASSERT_EQ(still->getChildren().size(), 8u);
    // The order of the children matters: drop i is compared with row i of the table.
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        eng::Node* drop = still->getChildren().at(i);
        EXPECT_EQ(drop->getLocalZOrder(), 2);
        EXPECT_NEAR(drop->getPositionX(), 200 * drops[i].x, 1e-3);
        EXPECT_NEAR(drop->getPositionY(), 100 * drops[i].y, 1e-3);
        EXPECT_FLOAT_EQ(drop->getScale(), drops[i].scale);
    }
}

TEST_F(Effects, ThrownPropPointsAndTheRosesHop) {
    const float W = director()->getVisibleSize().width, H = director()->getVisibleSize().height;
    EffectCommLayer* rose = open(EffectCommLayer::create(EffectCommLayer::kRose, 0, 2, "3,4"));
    // The own seat throws from the middle near the bottom edge; the left seat is hit at 12% of the
    // width and 80% of the height.
    EXPECT_EQ(rose->getStartPoint(), eng::Vec2(0.5f * W, 0.1f * H));
    EXPECT_EQ(rose->getEndPoint(), eng::Vec2(0.12f * W, 0.8f * H));
    step(6);  // 0.1 s: half way down the first hop
    eng::Node* flying = rose->getChildByTag(EffectCommLayer::kRose);
    ASSERT_NE(flying, nullptr);
    // The rose is 25 below its start and has not moved sideways, so the flight to the target has
    // not begun.
    EXPECT_NEAR(flying->getPositionY(), 0.1f * H - 25, 2) << "a rose thrown by the own player hops first";
    EXPECT_NEAR(flying->getPositionX(), 0.5f * W, 2);
}

// The rose blooms once where it lands, and stays open.
TEST_F(Effects, TheRoseBloomsOnce) {
    EffectCommLayer* rose = open(EffectCommLayer::create(EffectCommLayer::kRose, 1, 2, ""));
    const std::string frames = "res/Images/Animation/Rose/animation_rose_";
    // Finds the bloom among the direct children by its picture's path. The flying rose is left out
    // by its tag, and pictures with "xing" in their name are skipped though they share the prefix.
    auto bloom = [&]() -> eng::Sprite* {
        for (eng::Node* n : rose->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(n))
                if (s->getTag() != EffectCommLayer::kRose && s->getPictureName().rfind(frames, 0) == 0 &&
                    s->getPictureName().find("xing") == std::string::npos)
                    return s;
        return nullptr;
    };
    // The flight takes 0.5 s, the light 0.1 s, then the five frames of the bloom 0.45 s.
    stepSeconds(1.3f);
    ASSERT_NE(bloom(), nullptr);
    // The bloom ends at 1.05 s. A second run would be 0.25 s in by now and, at 0.09 s a frame,
    // would show the third frame instead of the fifth.
    EXPECT_EQ(bloom()->getPictureName(), frames + "5.png") << "open after one bloom";
}

TEST_F(Effects, TheRosesPopularityGainsAreCentredBesideTheirIcons) {
    eng::TimelineLoader::setDefaultTimelineLength(0.5f);
    EffectCommLayer* rose = open(EffectCommLayer::create(EffectCommLayer::kRose, 0, 2, "3,4"));
    std::vector<eng::Label*> gains;
    // A std::function, because the lambda has to call itself by name to walk down the tree.
    std::function<void(eng::Node*)> collect = [&](eng::Node* n) {
        if (auto* label = dynamic_cast<eng::Label*>(n))
            if (label->getString() == "+3" || label->getString() == "+4") gains.push_back(label);
        for (eng::Node* child : n->getChildren()) collect(child);
    };
    // Stops at the first frame that has a gain label. Going on would collect the same labels
    // again, and the count of 2 also demands that both appear in the same frame. The limit of 400
    // frames ends the search if none comes.
    for (int frame = 0; frame < 400 && gains.empty(); ++frame) {
        step();
        collect(rose);
    }
    ASSERT_EQ(gains.size(), 2u) << "the sender's and the receiver's gain";
    for (eng::Label* gain : gains) {
        EXPECT_EQ(gain->getHorizontalAlignment(), eng::TextHAlignment::LEFT) << gain->getString();
        EXPECT_EQ(gain->getVerticalAlignment(), eng::TextVAlignment::CENTER) << gain->getString();
    }
}

TEST_F(Effects, ItemSoundsOnlyWhenTheOwnPlayerIsInvolved) {
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    audio->clearRecord();
    // A diamond between the two opponents makes no sound, so the single record found later belongs
    // to the one thrown at the own seat.
    open(EffectCommLayer::create(EffectCommLayer::kDiamond, 1, 2, ""));
    stepSeconds(0.6f);
    EXPECT_TRUE(audio->recordsOf("playEffect").empty());
    open(EffectCommLayer::create(EffectCommLayer::kDiamond, 1, 0, ""));
    stepSeconds(0.6f);
    ASSERT_EQ(audio->recordsOf("playEffect").size(), 1u);
    EXPECT_EQ(audio->recordsOf("playEffect")[0].file, "res/Audio/mp3/zuanAni.mp3");
    eng::UserDefault::getInstance()->setBoolForKey("sound_key", false);
    audio->clearRecord();
    // Thrown by the own player, so it would be heard with the setting on; only the setting keeps
    // it silent. The setting is put back at the end for later tests.
    open(EffectCommLayer::create(EffectCommLayer::kDiamond, 0, 1, ""));
    stepSeconds(0.6f);
    EXPECT_TRUE(audio->recordsOf("playEffect").empty());
    eng::UserDefault::getInstance()->setBoolForKey("sound_key", true);
}

// Gold flies to the gold counter, diamonds to the diamond counter further right; the amount pops
// up where they arrive.
TEST_F(Effects, CoinFlightShowsItsLabelAtTheFourteenthArrival) {
    const float width = director()->getVisibleSize().width;
    for (const auto& c : {std::make_pair(ItemActionFactory::kGold, 0.41f), std::make_pair(2, 0.53f)}) {
        SCOPED_TRACE("kind " + std::to_string(c.first));
        ItemActionFactory* coins = ItemActionFactory::create();
        // This effect is held by hand instead of through open(), because run() puts it on the
        // table by itself.
        held.pushBack(coins);
        coins->getGoldAction(500, c.first);
        coins->run();
        step();
        EXPECT_EQ(coins->getParent(), table);
        stepSeconds(1.7f);
        // The amount's label appears with the fourteenth icon to arrive, so its checks need at
        // least that many arrivals.
        EXPECT_GE(coins->getArrivals(), 14);
        ASSERT_NE(coins->getpLabel(), nullptr);
        EXPECT_EQ(coins->getpLabel()->getString(), "+500");
        EXPECT_FLOAT_EQ(coins->getpLabel()->getPositionX(), c.second * width) << "where the icons arrive";
        stepSeconds(1.2f);
        EXPECT_EQ(coins->getParent(), nullptr) << "the effect clears itself";
    }
}

TEST_F(Effects, EffectsThatOutliveTheirTableDoNothing) {
    BombsLayer* bomb = open(BombsLayer::createWithSite(1, 0, -1));
    // At 1 s the bomb has landed but its badge and its end are still ahead, so work is pending
    // when it is taken off.
    stepSeconds(1.0f);
    table->removeChild(bomb, true);
    logic()->setpUIGamePlayerLayer(nullptr);
    // Runs past every moment the bomb still had planned. With the player layer set to null, a
    // callback that outlived the removal and used that layer would show itself here.
    stepSeconds(4.0f);
    EXPECT_EQ(bomb->getParent(), nullptr);
}

}  // namespace
