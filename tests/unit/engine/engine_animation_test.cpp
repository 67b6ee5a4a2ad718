/*
 * Runs frame animations on a real sprite and checks what shows after each time step, along with
 * how animations are built, cached and read from plist files. The fixture registers four named
 * frames and puts one sprite in a running scene. Tests turn frame names into an Animation, wrap it
 * in an Animate action, run that on the sprite and advance the clock with step(). Frame cache,
 * animation cache, search paths and the placeholder switch are shared through static access, so
 * SetUp and TearDown set or restore the ones the tests change.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Placeholders.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/Found.h"

using namespace eng;

namespace {

// Each test starts with placeholders on, f1.png to f4.png registered and the sprite showing
// f1.png. A test may switch placeholders off without undoing it, because TearDown switches them on
// again.
class AnimationTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        Placeholders::setEnabled(true);
        Placeholders::resetLogged();
        // Must be read before the temp directory is added, otherwise TearDown would restore a list
        // that still contains it.
        m_savedPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath(tempDir(), true);
        // Frames "f1.png" .. "f4.png" on one 64 x 16 texture, each 16 x 16 but f4 (10 x 12).
        m_texture = new Texture2D();
        // The 64-pixel width is exactly four cells of 16, so the last cell starts at x = 48.
        m_texture->initWithSize(64, 16, "strip");
        for (int i = 1; i <= 4; ++i) {
            // f4 is smaller than its cell so that a change of frame can also be seen as a change
            // of sprite size.
            Rect r(float((i - 1) * 16), 0, i == 4 ? 10.f : 16.f, i == 4 ? 12.f : 16.f);
            frames()->addSpriteFrame(SpriteFrame::createWithTexture(m_texture, r), "f" + std::to_string(i) + ".png");
        }
        scene = runScene();
        sprite = Sprite::createWithSpriteFrameName("f1.png");
        scene->addChild(sprite);
    }
    void TearDown() override {
        // Gives back the reference taken by new in SetUp.
        m_texture->release();
        FileUtils::getInstance()->setSearchPaths(m_savedPaths);
        Placeholders::setEnabled(true);
        Placeholders::resetLogged();
        test::EngineFixture::TearDown();
    }
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
    // The result can be null: with placeholders off, unknown names are dropped, and a list with no
    // frame left yields no animation.
    Animation* animationOf(const std::vector<std::string>& names, float delay, unsigned loops) {
        return Animation::createWithSpriteFrameNames(names, delay, loops);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller loads it. The name is appended directly to tempDir(), which therefore has to end in a
    // separator. An existing file of that name is replaced.
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(tempDir() + name, std::ios::binary | std::ios::trunc) << text;
    }

    Scene* scene = nullptr;
    Sprite* sprite = nullptr;

private:
    // Owned by the fixture from SetUp to TearDown.
    Texture2D* m_texture = nullptr;
    std::vector<std::string> m_savedPaths;
};

TEST_F(AnimationTest, DurationCountsDelayUnitsAndLoops) {
    Vector<AnimationFrame*> list;
    list.pushBack(AnimationFrame::create(frames()->getSpriteFrameByName("f1.png"), 2));
    list.pushBack(AnimationFrame::create(frames()->getSpriteFrameByName("f2.png"), 1));
    Animation* a = Animation::create(list, 0.125f, 3);
    // The units are 2 + 1 = 3, so one pass lasts 3 x 0.125 = 0.375 s. The Animation reports a
    // single pass; the Animate action multiplies by the 3 loops and gives 1.125 s.
    EXPECT_EQ(a->getTotalDelayUnits(), 3);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.375f);
    EXPECT_FLOAT_EQ(Animate::create(a)->getDuration(), 1.125f);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

// Steps of 0.125 s (exact in binary) against a delay of 0.25 s: frames change every two steps.
TEST_F(AnimationTest, FramesChangeAtTheirTimesForEveryLoopAndEndOnTheLast) {
    Animation* a = animationOf({"f1.png", "f2.png", "f3.png"}, 0.25f, 2);
    Animate* act = Animate::create(a);
    // Starts from a frame outside the animation, so seeing f1.png right after runAction proves
    // that the action set it.
    sprite->setSpriteFrame("f4.png");
    sprite->runAction(act);
    EXPECT_EQ(sprite->getPictureName(), "f1.png");  // the first frame shows at once
    std::vector<std::string> seen;
    // Two loops of three 0.25 s frames last 1.5 s, which is 12 steps. Step 2 reaches 0.25 s and
    // shows f2, step 6 reaches 0.75 s and wraps to f1, and step 12 ends the action on f3 without
    // wrapping again.
    for (int i = 0; i < 12; ++i) {
        step(1, 0.125f);
        seen.push_back(sprite->getPictureName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f1.png", "f2.png", "f2.png", "f3.png", "f3.png", "f1.png", "f1.png",
                                              "f2.png", "f2.png", "f3.png", "f3.png", "f3.png"}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    step(3, 0.125f);
    EXPECT_EQ(sprite->getPictureName(), "f3.png");  // keeps the last frame
}

TEST_F(AnimationTest, BoundariesHoldWithSixtyFramesASecond) {
    Vector<AnimationFrame*> list;
    list.pushBack(AnimationFrame::create(frames()->getSpriteFrameByName("f1.png"), 1));
    list.pushBack(AnimationFrame::create(frames()->getSpriteFrameByName("f2.png"), 2));
    list.pushBack(AnimationFrame::create(frames()->getSpriteFrameByName("f4.png"), 1));
    sprite->runAction(Animate::create(Animation::create(list, 0.1f, 1)));
    std::vector<int> changes;
    // Read after runAction, so the first frame is the baseline and isn't recorded as a change.
    std::string last = sprite->getPictureName();
    // The units 1 + 2 + 1 at 0.1 s make 0.4 s, or 24 frames at sixty a second; 30 frames run past
    // the end and would also catch a late change.
    for (int frame = 1; frame <= 30; ++frame) {
        step();
        if (sprite->getPictureName() != last) {
            changes.push_back(frame);
            last = sprite->getPictureName();
        }
    }
    EXPECT_EQ(changes, (std::vector<int>{6, 18}));      // 0.1 s and 0.3 s
    EXPECT_EQ(sprite->getContentSize(), Size(10, 12));  // the sprite takes each frame's size
}

TEST_F(AnimationTest, RestoreOriginalFrameWhenAsked) {
    // The frame to restore is the one showing when the action starts, here f4.png, not the f1.png
    // the sprite was created with.
    sprite->setSpriteFrame("f4.png");
    RefPtr<Animation> a(animationOf({"f1.png", "f2.png"}, 0.125f, 1));  // used across frames
    a->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(a.get()));
    step(1, 0.125f);
    EXPECT_EQ(sprite->getPictureName(), "f2.png");
    step(1, 0.125f);
    EXPECT_EQ(sprite->getPictureName(), "f4.png");

    // Stopping early restores too.
    sprite->runAction(Animate::create(a.get()));
    EXPECT_EQ(sprite->getPictureName(), "f1.png");
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getPictureName(), "f4.png");
}

TEST_F(AnimationTest, MissingFramesArePlaceholdersOrSkipped) {
    Animation* kept = animationOf({"f1.png", "gone.png", "f2.png"}, 0.25f, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getFrameCount(), 3u);  // count and timing kept
    EXPECT_TRUE(kept->getFrames().at(1)->getSpriteFrame()->isPlaceholder());
    EXPECT_FLOAT_EQ(kept->getDuration(), 0.75f);
    sprite->runAction(Animate::create(kept));
    // One delay of 0.25 s brings up the second frame, the one whose name isn't registered.
    step(1, 0.25f);
    EXPECT_TRUE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->getPictureName(), "gone.png");
    EXPECT_EQ(sprite->getContentSize(), Size(100, 100));

    Animation* files = Animation::createWithFiles({"res/none1.png", "res/none2.png"}, 0.1f);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->getFrameCount(), 2u);

    // From here missing frames are left out instead of replaced: three names give two frames, and
    // lists with nothing left give null.
    Placeholders::setEnabled(false);
    Animation* skipped = animationOf({"f1.png", "gone.png", "f2.png"}, 0.25f, 1);
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->getFrameCount(), 2u);
    EXPECT_EQ(animationOf({"gone.png", "gone2.png"}, 0.25f, 1), nullptr);
    EXPECT_EQ(Animation::createWithFiles({"res/none1.png"}, 0.1f), nullptr);
    EXPECT_FALSE(Animation::create()->addSpriteFrameWithFile("res/none1.png"));
}

TEST_F(AnimationTest, CacheNamesAnimationsAndPurges) {
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* a = animationOf({"f1.png", "f2.png"}, 0.1f, 1);
    cache->addAnimation(a, "walk");
    EXPECT_EQ(cache->getAnimation("walk"), a);
    EXPECT_EQ(cache->getAnimation("run"), nullptr);
    step();  // the cache holds it past the frame
    EXPECT_EQ(test::found(cache->getAnimation("walk"), "the animation walk")->getFrameCount(), 2u);
    cache->removeAnimation("walk");
    EXPECT_EQ(cache->getAnimation("walk"), nullptr);
    cache->addAnimation(animationOf({"f1.png"}, 0.1f, 1), "idle");
    AnimationCache::purgeSharedAnimationCache();
    // After the purge, getInstance() has to hand out a cache that no longer knows the earlier
    // names.
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("idle"), nullptr);
}

// Leaves the plist and its outer dict open; text appended to it must end with the closing tags of
// both.
const char* kPlistHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";

TEST_F(AnimationTest, CacheReadsBothListFormats) {
    writeFile("anims1.plist", std::string(kPlistHead) +
                                  "<key>animations</key><dict>"
                                  "<key>blink</key><dict><key>delay</key><real>0.2</real><key>frames</key>"
                                  "<array><string>f1.png</string><string>f3.png</string></array></dict>"
                                  "<key>none</key><dict><key>delay</key><real>0.2</real><key>frames</key>"
                                  "<array></array></dict>"
                                  "</dict></dict></plist>");
    AnimationCache* cache = AnimationCache::getInstance();
    cache->addAnimationsWithFile("anims1.plist");
    Animation* blink = cache->getAnimation("blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->getFrameCount(), 2u);
    // This format has one delay for all frames: 2 x 0.2 = 0.4 s.
    EXPECT_FLOAT_EQ(blink->getDuration(), 0.4f);
    EXPECT_EQ(cache->getAnimation("none"), nullptr);  // no frames: not added

    writeFile(
        "anims2.plist",
        std::string(kPlistHead) +
            "<key>properties</key><dict><key>format</key><integer>2</integer></dict>"
            "<key>animations</key><dict><key>spin</key><dict>"
            "<key>delayPerUnit</key><real>0.5</real><key>loops</key><integer>3</integer>"
            "<key>restoreOriginalFrame</key><true/><key>frames</key><array>"
            "<dict><key>spriteframe</key><string>f2.png</string><key>delayUnits</key><integer>2</integer></dict>"
            "<dict><key>spriteframe</key><string>missing.png</string><key>delayUnits</key><integer>1</integer></dict>"
            "</array></dict></dict></dict></plist>");
    cache->addAnimationsWithFile("anims2.plist");
    Animation* spin = cache->getAnimation("spin");
    ASSERT_NE(spin, nullptr);
    // missing.png still counts as a frame because SetUp turned placeholders on.
    EXPECT_EQ(spin->getFrameCount(), 2u);
    EXPECT_EQ(spin->getLoops(), 3u);
    EXPECT_TRUE(spin->getRestoreOriginalFrame());
    // One pass is (2 + 1) units x 0.5 s = 1.5 s; the 3 loops aren't included.
    EXPECT_FLOAT_EQ(spin->getDuration(), 1.5f);

    cache->addAnimationsWithFile("res/no_such_list.plist");
    // The repeat is deliberate: a missing list may be reported only once, however often it is
    // requested.
    cache->addAnimationsWithFile("res/no_such_list.plist");
    int lines = 0;
    // The comparison adds 1 for each console line that contains the path.
    for (const auto& l : consoleLines()) lines += l.find("res/no_such_list.plist") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimationTest, ReverseAndCloneAndNonSpriteTargets) {
    // Held by a RefPtr because the clone below is made from it after several steps have passed.
    RefPtr<Animation> a(animationOf({"f1.png", "f2.png", "f3.png"}, 0.125f, 1));
    Animate* rev = Animate::create(a.get())->reverse();
    ASSERT_NE(rev, nullptr);
    sprite->runAction(rev);
    EXPECT_EQ(sprite->getPictureName(), "f3.png");
    // Three steps cover the whole 0.375 s, so the reversed run has ended on the first frame of the
    // original order.
    step(3, 0.125f);
    EXPECT_EQ(sprite->getPictureName(), "f1.png");

    Animate* copy = Animate::create(a.get())->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.375f);
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(copy);  // not a sprite: nothing to show, the action still ends
    // Four steps give 0.5 s, past the 0.375 s duration, so the action must have finished.
    step(4, 0.125f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

}  // namespace
