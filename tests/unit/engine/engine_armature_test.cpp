/*
 * Drives skeletal figures, skeleton animations and timeline layouts frame by frame and checks when
 * their callbacks fire. The fixture counts steps in one number, and listeners write that number
 * into a shared log, so a test compares whole event histories, order and timing included. One
 * default step is a sixtieth of a second, which makes a movement of 0.5 s last 30 frames. Frames
 * keep counting through a test even when the log is cleared, so later expectations build on
 * earlier ones.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Placeholders.h"
#include "extension/ActionTimeline.h"
#include "extension/Armature.h"
#include "extension/ArmatureDataManager.h"
#include "extension/SkeletonAnimation.h"
#include "extension/TimelineLoader.h"
#include "support/EngineFixture.h"
#include "support/Found.h"

using namespace eng;

namespace {

using Log = std::vector<std::string>;

// Binary mode keeps the text byte for byte and truncation replaces an older file of that name. The
// stream closes on return, so a loader called next sees the whole text.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class ArmatureTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, since the scene and the data manager used below belong to
        // the engine it prepares.
        EngineFixture::SetUp();
        scene = runScene();
        // Each entry gives a name, a length in seconds and a loop flag: "daiji" loops over 60
        // frames, "zha" runs once over 30.
        ArmatureDataManager::getInstance()->addArmatureData(
            "npcObj_girl", {{"daiji", 1.f, true}, {"zha", 0.5f, false}, {"yingle", 2.f, false}});
    }

    // A figure in the scene whose movement events are logged as "type:movement@frame".
    Armature* figure(const std::string& name = "npcObj_girl") {
        Armature* a = Armature::create(name);
        if (!a) return nullptr;
        a->getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType t, const std::string& id) {
            // Indexed by the event's integer value, so the order must follow the enum: 0 start, 1
            // complete, 2 loop.
            static const char* kinds[] = {"start", "complete", "loop"};
            log.push_back(std::string(kinds[int(t)]) + ":" + id + "@" + std::to_string(frame));
        });
        scene->addChild(a);
        return a;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so an event raised during the first step is stamped 1, not
            // 0.
            ++frame;
            step();
        }
    }

    Scene* scene = nullptr;
    Log log;
    int frame = 0;
};

TEST_F(ArmatureTest, MovementEventsComeAtEachCycleEnd) {
    Armature* a = figure();
    // play() itself logs nothing; the start event comes with the next update, at frame 1. That
    // update already counts towards the cycle, which is why the first loop event falls on frame 60
    // and not 61.
    a->getAnimation()->play("daiji");
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "daiji");
    frames(120);
    EXPECT_EQ(log, (Log{"start:daiji@1", "loop:daiji@60", "loop:daiji@120"}));

    // Its own loop flag off: one cycle, complete, then nothing; it stays the current movement.
    log.clear();
    // Passing -1 as the loop argument leaves the choice to the movement's own flag. Played after
    // frame 120, the 30 frames of "zha" are 121 to 150.
    a->getAnimation()->play("zha", -1, -1);
    frames(90);
    EXPECT_EQ(log, (Log{"start:zha@121", "complete:zha@150"}));
    EXPECT_TRUE(a->getAnimation()->isComplete());
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "zha");

    // The loop argument overrides the data.
    log.clear();
    // A loop argument of 1 forces looping on a movement whose data says once. 210 frames have
    // passed, so the cycles end at 210 + 30 and 210 + 60.
    a->getAnimation()->play("zha", 10, 1);
    EXPECT_EQ(a->getAnimation()->getLastDurationTo(), 10);
    frames(60);
    EXPECT_EQ(log, (Log{"start:zha@211", "loop:zha@240", "loop:zha@270"}));
    log.clear();
    // A loop argument of 0 forces a single run of a movement whose data loops: it starts at 271
    // and completes at 270 + 60 = 330.
    a->getAnimation()->play("daiji", -1, 0);
    frames(70);
    EXPECT_EQ(log, (Log{"start:daiji@271", "complete:daiji@330"}));
}

TEST_F(ArmatureTest, UnknownMovementPlaysAOneSecondPlaceholderCycle) {
    Armature* a = figure();
    a->getAnimation()->play("puting_02");  // loop -1: looping
    frames(120);
    EXPECT_EQ(log, (Log{"start:puting_02@1", "loop:puting_02@60", "loop:puting_02@120"}));
    EXPECT_TRUE(consoleContains("puting_02"));
    log.clear();
    a->getAnimation()->play("puting_03", -1, 0);
    frames(100);
    EXPECT_EQ(log, (Log{"start:puting_03@121", "complete:puting_03@180"}));
}

TEST_F(ArmatureTest, ACallbackMayPlayTheNextMovementAndLongStepsCatchUp) {
    Armature* a = figure();
    // Replaces the callback set by figure(). It logs the raw event value and calls play() from
    // inside the event, so the animation must cope with its movement changing while it is still
    // reporting.
    a->getAnimation()->setMovementEventCallFunc([&](Armature* arm, MovementEventType t, const std::string& id) {
        log.push_back(id + ":" + std::to_string(int(t)));
        if (t == MovementEventType::COMPLETE && id == "zha") arm->getAnimation()->play("daiji");
    });
    a->getAnimation()->play("zha");
    // These steps have chosen lengths. 0.1 + 0.5 s passes the 0.5 s end of "zha"; the last 2.5 s
    // hold two full seconds of "daiji" and half a cycle more, so one update must report two loop
    // events.
    step(1, 0.1f);  // start
    step(1, 0.5f);  // zha completes; daiji starts on the next update
    step(1, 2.5f);  // two whole daiji cycles in one step
    EXPECT_EQ(log, (Log{"zha:0", "zha:1", "daiji:0", "daiji:2", "daiji:2"}));
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "daiji");
}

TEST_F(ArmatureTest, FiguresOffTheSceneDoNotAdvance) {
    Armature* a = Armature::create("npcObj_girl");
    // Without a parent the figure has no other owner, and the steps below empty the autorelease
    // pool. The extra reference keeps it alive until the scene holds it.
    a->retain();
    a->getAnimation()->play("daiji");
    step(100);
    EXPECT_EQ(a->getAnimation()->getCurrentTime(), 0.f);
    // Joining the scene lets the movement run from where it stood: 30 steps give 30 / 60 = 0.5 s,
    // with nothing added for the 100 steps before.
    scene->addChild(a);
    step(30);
    EXPECT_NEAR(a->getAnimation()->getCurrentTime(), 0.5f, 1e-4f);
    a->release();
}

TEST_F(ArmatureTest, UnknownArmatureIsAPlaceholderOrNothingAndScaleMirrors) {
    Armature* p = Armature::create("officeObj_boy7");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isPlaceholder());
    EXPECT_EQ(p->getContentSize(), Placeholders::size());
    // The negative factor mirrors the figure, yet the bounding box keeps a positive size: 100 x
    // 0.5 = 50 on both axes.
    p->setScaleX(-0.5f);
    p->setScaleY(0.5f);
    EXPECT_EQ(p->getBoundingBox().size, Size(50, 50));
    // With placeholders off, an unknown name gives null, while a registered one is still created.
    Placeholders::setEnabled(false);
    EXPECT_EQ(Armature::create("officeObj_boy8"), nullptr);
    EXPECT_NE(Armature::create("npcObj_girl"), nullptr);
}

TEST_F(ArmatureTest, ExportFilesRegisterTheirArmaturesTruthfully) {
    ArmatureDataManager* m = ArmatureDataManager::getInstance();
    std::string file = tempDir() + "officeObj_boy1.ExportJson";
    // Lengths count in sixtieths of a second, divided by the speed "sc" where given: 30 / 60 = 0.5
    // s for "daiji" and 120 / 60 / 2 = 1 s for "shule".
    writeText(file, R"({"armature_data":[{"name":"officeObj_boy1"}],
        "animation_data":[{"name":"officeObj_boy1","mov_data":[
            {"name":"daiji","dr":30,"lp":true},{"name":"shule","dr":120,"lp":false,"sc":2}]}]})");
    EXPECT_FALSE(m->hasArmature("officeObj_boy1"));
    m->removeArmatureFileInfo(file);  // never added: nothing
    m->addArmatureFileInfo(file);
    ASSERT_TRUE(m->hasArmature("officeObj_boy1"));
    const ArmatureData* d = m->getArmatureData("officeObj_boy1");
    ASSERT_EQ(d->movements.size(), 2u);
    EXPECT_FLOAT_EQ(test::found(d->findMovement("daiji"), "the movement daiji")->duration, 0.5f);
    EXPECT_FLOAT_EQ(test::found(d->findMovement("shule"), "the movement shule")->duration, 1.f);
    EXPECT_FALSE(test::found(d->findMovement("shule"), "the movement shule")->loop);
    m->removeArmatureFileInfo(file);
    EXPECT_FALSE(m->hasArmature("officeObj_boy1"));
    EXPECT_TRUE(m->hasArmature("npcObj_girl"));  // fixtures are not the file's

    // A missing file and a malformed one are each reported on the console by name and register
    // nothing, so the count below stays at the single armature from SetUp.
    m->addArmatureFileInfo(tempDir() + "missing.ExportJson");
    EXPECT_TRUE(consoleContains("missing.ExportJson"));
    writeText(tempDir() + "bad.ExportJson", "{not json");
    m->addArmatureFileInfo(tempDir() + "bad.ExportJson");
    EXPECT_TRUE(consoleContains("bad.ExportJson"));
    EXPECT_EQ(m->getArmatureCount(), 1u);
}

// --- skeleton animations ---

class SkeletonTest : public ArmatureTest {
protected:
    // Without the file, the same path is passed on and creation meets a missing skeleton. The
    // result can be null, so callers check it before use.
    SkeletonAnimation* skeleton(bool withFile = true) {
        std::string json = tempDir() + "effect.json";
        // An animation's length is the time of its latest key: 0.5 s for "1111", from a bone, and
        // 1 s for "idle", from a slot colour.
        if (withFile)
            writeText(json, R"({"skeleton":{"spine":"3.6"},"animations":{
                "1111":{"bones":{"root":{"rotate":[{"time":0},{"time":0.25,"angle":30},{"time":0.5,"angle":0}]}}},
                "idle":{"slots":{"a":{"color":[{"time":0,"color":"ffffffff"},{"time":1,"color":"ffffff00"}]}}}}})");
        SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile(json, tempDir() + "effect.atlas", 1.f);
        if (!s) return nullptr;
        // The name is read through the track and not from the entry, so this also checks that an
        // ending entry is still the current one of its track while its end is reported.
        s->setEndListener([this, s](TrackEntry* e) {
            log.push_back("end:" + s->getCurrent(e->trackIndex)->animationName + "@" + std::to_string(frame));
        });
        s->setCompleteListener(
            [this](TrackEntry* e) { log.push_back("complete:" + e->animationName + "@" + std::to_string(frame)); });
        scene->addChild(s);
        return s;
    }
};

TEST_F(SkeletonTest, AnimationLengthsComeFromTheSkeletonAndEndsAreTimed) {
    SkeletonAnimation* s = skeleton();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->getAnimationDuration("1111"), 0.5f);
    EXPECT_FLOAT_EQ(s->getAnimationDuration("idle"), 1.f);
    // Clearing tracks that hold nothing raises no event: the log compared below starts with
    // "1111".
    s->clearTracks();
    ASSERT_NE(s->setAnimation(0, "1111", false), nullptr);
    // Runs twice the animation's length, to show that complete comes before end on the same frame,
    // that neither repeats, and that the track is empty afterwards.
    frames(60);
    EXPECT_EQ(log, (Log{"complete:1111@30", "end:1111@30"}));
    EXPECT_EQ(s->getCurrent(0), nullptr);

    log.clear();
    // Started after frame 60, the 1 s loop completes at 120 and 180 and raises no end while it
    // keeps looping.
    s->setAnimation(0, "idle", true);
    frames(120);
    EXPECT_EQ(log, (Log{"complete:idle@120", "complete:idle@180"}));
    s->setAnimation(0, "1111", false);  // replacing ends the looping one
    // Clearing ends "1111" at once without a complete event, since it never reached its last key.
    s->clearTracks();
    EXPECT_EQ(log, (Log{"complete:idle@120", "complete:idle@180", "end:idle@180", "end:1111@180"}));

    // A loaded skeleton refuses a name it lacks, whereas the placeholder skeleton in the next test
    // accepts one.
    EXPECT_EQ(s->setAnimation(0, "walk", true), nullptr);
    EXPECT_TRUE(consoleContains("walk"));
}

TEST_F(SkeletonTest, AMissingSkeletonPlaysOneSecondPlaceholdersOrIsNotMade) {
    SkeletonAnimation* s = skeleton(false);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaceholder());
    s->setAnimation(0, "anything", false);
    // One frame short of the placeholder's second nothing may be logged; the 60th frame brings
    // both events.
    frames(59);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (Log{"complete:anything@60", "end:anything@60"}));
    Placeholders::setEnabled(false);
    EXPECT_EQ(skeleton(false), nullptr);
}

TEST_F(SkeletonTest, AnEndListenerMayStartTheNextAnimation) {
    SkeletonAnimation* s = skeleton();
    s->setEndListener([&](TrackEntry* e) {
        log.push_back("end:" + e->animationName);
        // Starts a new entry while the old one is still being ended, so tidying up the old entry
        // must not clear the new one. "idle" begins after frame 30 and completes at 30 + 60 = 90.
        if (e->animationName == "1111") s->setAnimation(0, "idle", false);
    });
    s->setAnimation(0, "1111", false);
    frames(30);
    ASSERT_NE(s->getCurrent(0), nullptr);
    EXPECT_EQ(test::found(s->getCurrent(0), "the track 0 entry")->animationName, "idle");
    frames(60);
    EXPECT_EQ(log, (Log{"complete:1111@30", "end:1111", "complete:idle@90", "end:idle"}));
}

// --- timeline layouts ---

TEST_F(ArmatureTest, TimelineCallsItsLastFrameCallbackOnceWithoutLooping) {
    const std::string file = "res/Images/VexelAnim/jidan_02.csb";
    // Set before the timeline is created, because the length is read back from it just after: 0.5
    // s is 30 frames.
    TimelineLoader::setTimelineLength(file, 0.5f);
    Node* node = CSLoader::createNode(file);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), Placeholders::size());
    scene->addChild(node);
    ActionTimeline* tl = CSLoader::createTimeline(file);
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(tl->getDuration(), 30);
    int calls = 0, at = 0;
    tl->setLastFrameCallFunc([&] {
        ++calls;
        at = frame;
    });
    // The timeline is attached to the node first and then sent to frame 0 to play.
    node->runAction(tl);
    tl->gotoFrameAndPlay(0, false);
    frames(29);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tl->getCurrentFrame(), 29);
    // Brings the total to 60 frames, twice the length, so a wrongly repeated callback would show
    // in the count.
    frames(31);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(at, 30);
    EXPECT_FALSE(tl->isPlaying());

    // The default length is 1 s; a looping timeline calls back at every end.
    ActionTimeline* loop = CSLoader::createTimeline("res/Images/VexelAnim/zan_01.csb");
    EXPECT_EQ(loop->getDuration(), 60);
    int loops = 0;
    loop->setLastFrameCallFunc([&] { ++loops; });
    node->runAction(loop);
    loop->gotoFrameAndPlay(0, true);
    frames(120);
    EXPECT_EQ(loops, 2);
}

TEST_F(ArmatureTest, ACallbackMayRemoveTheTimelinesNode) {
    Node* node = CSLoader::createNode("res/Images/VexelAnim/dabian_02.csb");
    scene->addChild(node);
    // This step empties the autorelease pool. Removing the node in the callback then drops its
    // last outside owner while its own timeline is still running.
    step();  // only the scene holds the node
    ActionTimeline* tl = CSLoader::createTimeline("res/Images/VexelAnim/dabian_02.csb");
    tl->setLastFrameCallFunc([node] { node->removeFromParent(); });
    node->runAction(tl);
    tl->gotoFrameAndPlay(0, false);
    stepSeconds(1.f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Further steps would touch the node or its timeline if something still referred to them after
    // the removal.
    step(2);
}

TEST_F(ArmatureTest, MissingLayoutsGiveNothingWithoutPlaceholders) {
    Placeholders::setEnabled(false);
    EXPECT_EQ(CSLoader::createNode("res/none.csb"), nullptr);
    EXPECT_EQ(CSLoader::createTimeline("res/none.csb"), nullptr);
}

}  // namespace
