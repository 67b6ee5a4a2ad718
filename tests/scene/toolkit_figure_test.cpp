/*
 * Tests the rules by which a PlayerObj changes from one movement to the next, how it finds and
 * scales its armature, and when a CommonEffect ends. Movements and animations have known lengths,
 * registered in code or written to files under a temporary search path, and the tests step
 * simulated time to just before or after an end. A movement can be requested directly through play
 * or left in queuedMovement, which is looked at when a cycle or pose ends. Switches such as the
 * placeholder setting are global, so a test that changes them puts them back.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include "2d/Placeholders.h"
#include "BaseCore/CommonEffect.h"
#include "BaseCore/PlayerObj.h"
#include "Control/Data/UserData.h"
#include "extension/ArmatureDataManager.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/Found.h"

using namespace eng;

namespace {

class FigureTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // Without retina a figure is drawn at half the requested scale, which the scale test
        // relies on.
        UserData::getInstance()->setpIsMyGameRetina(false);
        FileUtils::getInstance()->addSearchPath(tempDir() + "art/", true);
        // Each entry holds a name, a length in seconds and whether it loops. Registering them in
        // code means this figure needs no export file, and the times in the tests are derived from
        // these lengths.
        ArmatureDataManager::getInstance()->addArmatureData("officeObj_boy1", {{"daiji", 1.0f, true},
                                                                               {"sikao", 1.0f, true},
                                                                               {"zha", 0.5f, false},
                                                                               {"yingle", 1.0f, false},
                                                                               {"shule", 1.0f, false}});
        m_scene = runScene();
    }
    // Writes below the folder that SetUp added as a search path, creating parent folders as
    // needed. The fatal assertion ends this helper but not the calling test.
    void write(const std::string& relative, const std::string& text) {
        std::string path = tempDir() + "art/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, path));
    }
    PlayerObj* figure() {
        // The third argument false would mirror the figure, and the last one is the scale before
        // the retina rule.
        PlayerObj* p = PlayerObj::create(kPlayerObjBoy, "1", true, 1.0f);
        EXPECT_NE(p, nullptr);
        m_scene->addChild(p);
        return p;
    }
    // The id stays that of the last movement even after it has finished.
    static std::string current(PlayerObj* p) { return p->getAnimation()->getCurrentMovementID(); }
    Scene* m_scene = nullptr;
};

TEST_F(FigureTest, WinPoseGivesWayOnlyToIdle) {
    PlayerObj* p = figure();
    ASSERT_NE(p, nullptr) << "the figure";
    p->play("yingle", true, -1, -1);
    step();
    // Thinking and blast are both refused while the win pose holds; idle, further down, is the one
    // that gets through.
    p->play("sikao", true, -1, -1);
    EXPECT_EQ(current(p), "yingle");
    p->play("zha", true, -1, -1);
    EXPECT_EQ(current(p), "yingle");
    p->play("daiji", true, -1, -1);
    EXPECT_EQ(current(p), "daiji");
}

TEST_F(FigureTest, LosePoseKeepsTheQueueWhenRefused) {
    PlayerObj* p = figure();
    ASSERT_NE(p, nullptr) << "the figure";
    p->play("shule", true, -1, -1);
    // Set directly, as the queue is a plain field; the refused play below must leave it untouched.
    p->queuedMovement = "sikao";
    p->play("yingle", true, -1, -1);
    EXPECT_EQ(current(p), "shule");
    EXPECT_EQ(p->queuedMovement, "sikao");
}

TEST_F(FigureTest, StartingAPoseClearsTheQueue) {
    PlayerObj* p = figure();
    ASSERT_NE(p, nullptr) << "the figure";
    p->play("daiji", true, -1, -1);
    p->queuedMovement = "sikao";
    // Here the pose is accepted, since idle was running, and accepting it empties the queue. A
    // refused play leaves the queue alone.
    p->play("yingle", true, -1, -1);
    EXPECT_EQ(current(p), "yingle");
    EXPECT_TRUE(p->queuedMovement.empty());
}

TEST_F(FigureTest, BlastReturnsToIdleOrToTheQueuedMovement) {
    PlayerObj* p = figure();
    ASSERT_NE(p, nullptr) << "the figure";
    p->play("zha", true, -1, -1);
    // The blast lasts 0.5 seconds, so at 0.45 it is still running and at 0.55, after the next
    // step, it is over.
    stepSeconds(0.45f);
    EXPECT_EQ(current(p), "zha");
    stepSeconds(0.1f);
    EXPECT_EQ(current(p), "daiji");

    p->play("zha", true, -1, -1);
    // Queued after play, because starting a movement may clear the queue.
    p->queuedMovement = "sikao";
    stepSeconds(0.6f);
    EXPECT_EQ(current(p), "sikao");
    EXPECT_TRUE(p->queuedMovement.empty());
}

TEST_F(FigureTest, QueuedMovementFollowsALoopAndTheStartEventTakesNothing) {
    PlayerObj* p = figure();
    ASSERT_NE(p, nullptr) << "the figure";
    // Idle loops, so it has no final end; the queue is served when a cycle completes.
    p->play("daiji", true, -1, -1);
    p->queuedMovement = "sikao";
    step();  // the start event
    EXPECT_EQ(p->queuedMovement, "sikao");
    EXPECT_EQ(current(p), "daiji");
    stepSeconds(1.0f);  // daiji's cycle ends
    EXPECT_EQ(current(p), "sikao");
    EXPECT_TRUE(p->queuedMovement.empty());
}

TEST_F(FigureTest, MovementQueuedDuringAPoseIsDroppedWhenThePoseEnds) {
    PlayerObj* p = figure();
    ASSERT_NE(p, nullptr) << "the figure";
    p->play("yingle", true, -1, -1);
    p->queuedMovement = "sikao";
    // Passes the 1.0 second length of the pose. The queued movement is lost, and the figure stays
    // in its last pose.
    stepSeconds(1.1f);
    EXPECT_EQ(current(p), "yingle");
    EXPECT_TRUE(p->queuedMovement.empty());

    // Idle has to come first, because a running win pose would refuse the lose pose.
    p->play("daiji", true, -1, -1);
    p->play("shule", true, -1, -1);
    // Queued idle does follow the pose, unlike the thinking movement above. That fits the rule of
    // the first test, where idle is what a pose gives way to.
    p->queuedMovement = "daiji";
    stepSeconds(1.1f);
    EXPECT_EQ(current(p), "daiji");
}

TEST_F(FigureTest, WithoutAHandlerNothingFollows) {
    PlayerObj* p = figure();
    ASSERT_NE(p, nullptr) << "the figure";
    // The flag false installs no handler, so nothing reacts to the end and the blast stays current
    // although it is complete.
    p->play("zha", false, -1, -1);
    stepSeconds(1.0f);
    EXPECT_EQ(current(p), "zha");
    EXPECT_TRUE(p->getAnimation()->isComplete());
    // A handler installed once stays when later plays leave the flag off.
    p->play("zha", true, -1, -1);
    // The 5 is passed on as the blend-in length, which the next line reads back.
    p->play("zha", false, 5, 0);
    EXPECT_EQ(p->getAnimation()->getLastDurationTo(), 5);
    stepSeconds(0.6f);
    EXPECT_EQ(current(p), "daiji");
}

TEST_F(FigureTest, BoyFigureFallsBackAndMirrorsAtHalfScaleWithoutRetina) {
    // There is no data for number 7 in this test, so the figure falls back to the first boy.
    PlayerObj* p = PlayerObj::create(kPlayerObjBoy, "7", false, 1.0f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getArmatureName(), "officeObj_boy1");
    // The minus sign comes from the mirroring flag, and 1.0 becomes 0.5 without retina.
    EXPECT_FLOAT_EQ(p->getScaleX(), -0.5f);
    EXPECT_FLOAT_EQ(p->getScaleY(), 0.5f);
    EXPECT_EQ(p->getTag(), 0);

    UserData::getInstance()->setpIsMyGameRetina(true);
    // An id that forms no known figure name ends in the same fallback. With retina on, the scale
    // of 0.8 is kept whole.
    PlayerObj* q = PlayerObj::create(kPlayerObjBoy, "../../x", true, 0.8f);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->getArmatureName(), "officeObj_boy1");
    EXPECT_FLOAT_EQ(q->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(q->getScaleY(), 0.8f);
}

TEST_F(FigureTest, FigureFromItsExportFileReloadedOnEveryCreate) {
    // The %d is the blast length in frames, filled in twice below. At 60 frames a second, 30 gives
    // 0.5 seconds and 90 gives 1.5.
    const char* json =
        R"({"armature_data":[{"name":"officeObj_boy7"}],"animation_data":[{"name":"officeObj_boy7","mov_data":[)"
        R"({"name":"daiji","dr":60,"lp":true},{"name":"zha","dr":%d,"lp":false}]}]})";
    char text[512];
    std::snprintf(text, sizeof text, json, 30);
    write("res/Spine/officeObj_boy7.ExportJson", text);
    PlayerObj* p = PlayerObj::create(kPlayerObjBoy, "7", true, 1.0f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getArmatureName(), "officeObj_boy7");
    EXPECT_FALSE(p->isPlaceholder());
    m_scene->addChild(p);
    p->play("zha", true, -1, -1);
    EXPECT_FLOAT_EQ(p->getAnimation()->getCurrentDuration(), 0.5f);

    std::snprintf(text, sizeof text, json, 90);
    write("res/Spine/officeObj_boy7.ExportJson", text);
    // Uses the other creator, with file and armature name, on the rewritten file. The new length
    // proves that the data is read again and not taken from the earlier load.
    PlayerObj* again = PlayerObj::create(PlayerObj::characterFile("officeObj_boy7"), "officeObj_boy7", false);
    ASSERT_NE(again, nullptr);
    again->play("zha", true, -1, -1);
    EXPECT_FLOAT_EQ(again->getAnimation()->getCurrentDuration(), 1.5f);
}

TEST_F(FigureTest, OtherKindsNeedTheirFiles) {
    PlayerObj* landlord = PlayerObj::create(kPlayerObjLandlord, "", true, 1.0f);
    ASSERT_NE(landlord, nullptr);  // a stand-in while placeholders are on
    EXPECT_EQ(landlord->getArmatureName(), "officeObj_landlord");
    EXPECT_TRUE(landlord->isPlaceholder());
    Placeholders::setEnabled(false);
    EXPECT_EQ(PlayerObj::create(kPlayerObjGirl, "", true, 1.0f), nullptr);
    EXPECT_EQ(PlayerObj::create(ObjType(9), "", true, 1.0f), nullptr);
    // The setting is global, so it is turned on again for the tests that follow.
    Placeholders::setEnabled(true);
    landlord->replaceSprite(3);  // does nothing
}

class EffectTest : public FigureTest {
protected:
    void SetUp() override {
        // Has to run before the writes, because it sets up the folder they go to as a search path.
        FigureTest::SetUp();
        // An animation lasts until its latest key: 0.5 seconds for boom and 0.3 for 1111.
        write("res/Spine/fx.json", R"({"animations":{"boom":{"bones":{"a":{"translate":[{"time":0},{"time":0.5}]}}},)"
                                   R"("1111":{"slots":{"s":{"color":[{"time":0.3}]}}}}})");
        write("res/Spine/fx.atlas", "atlas");
    }
};

TEST_F(EffectTest, RemovesItselfWhenItsAnimationEndsIfAsked) {
    // The reference keeps the effect alive after it leaves the scene, so its parent can still be
    // read.
    RefPtr<CommonEffect> fx(CommonEffect::create("res/Spine/fx.json", "res/Spine/fx.atlas", "boom", Vec2(5, 6), true));
    ASSERT_NE(fx.get(), nullptr);
    m_scene->addChild(fx.get());
    ASSERT_NE(fx->getSkeleton(), nullptr);
    EXPECT_EQ(fx->getSkeleton()->getPosition(), Vec2(5, 6));
    EXPECT_EQ(fx->getSkeleton()->getLocalZOrder(), 10);
    ASSERT_NE(fx->getSkeleton()->getCurrent(0), nullptr);
    EXPECT_EQ(fx->getSkeleton()->getCurrent(0)->animationName, "boom");
    // At 0.4 seconds the animation is still running; the next step takes it to 0.6, past its end
    // at 0.5.
    stepSeconds(0.4f);
    EXPECT_EQ(fx->getParent(), m_scene);
    stepSeconds(0.2f);
    EXPECT_EQ(fx->getParent(), nullptr);
}

TEST_F(EffectTest, StaysWhenNotAskedUnlessTheAnimationIsNamed1111) {
    RefPtr<CommonEffect> stay(CommonEffect::create("res/Spine/fx.json", "res/Spine/fx.atlas", "boom", Vec2(), false));
    // Asked to stay like the other one, yet this animation name turns removal on by itself.
    RefPtr<CommonEffect> go(CommonEffect::create("res/Spine/fx.json", "res/Spine/fx.atlas", "1111", Vec2(), false));
    m_scene->addChild(stay.get());
    m_scene->addChild(go.get());
    // Long enough for both animations to have ended.
    stepSeconds(0.7f);
    EXPECT_EQ(stay->getParent(), m_scene);
    EXPECT_TRUE(stay->isOver());
    EXPECT_EQ(go->getParent(), nullptr);
    EXPECT_TRUE(go->getIsOverDel());
}

TEST_F(EffectTest, ALoopingEffectNeverEnds) {
    RefPtr<CommonEffect> fx(CommonEffect::create("res/Spine/fx.json", "res/Spine/fx.atlas", "1111", Vec2(), true));
    // Set before the effect joins the scene, so that no end can be handled without it.
    fx->setIsLoop(true);
    m_scene->addChild(fx.get());
    // About ten rounds of the 0.3 second animation, each of which would otherwise remove the
    // effect.
    stepSeconds(3.0f);
    EXPECT_EQ(fx->getParent(), m_scene);
    EXPECT_FALSE(fx->isOver());
    fx->spineAnimationEvent(1, "1111");  // ignored while looping
    EXPECT_FALSE(fx->isOver());
    // With looping off again the next event could end the effect, so the check isolates the kind
    // of the event.
    fx->setIsLoop(false);
    fx->spineAnimationEvent(3, "boom");  // neither end kind
    EXPECT_FALSE(fx->isOver());
}

TEST_F(EffectTest, AMissingSkeletonEndsAtOnceWithoutPlaceholders) {
    Placeholders::setEnabled(false);
    RefPtr<CommonEffect> fx(CommonEffect::create("res/Spine/none.json", "res/Spine/none.atlas", "boom", Vec2(), true));
    m_scene->addChild(fx.get());
    EXPECT_EQ(fx->getSkeleton(), nullptr);
    // The effect is still attached on creation and takes itself out within these two frames.
    step(2);
    EXPECT_EQ(fx->getParent(), nullptr);
    Placeholders::setEnabled(true);
}

}  // namespace
