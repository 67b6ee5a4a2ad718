/*
 * Checks how frame animations are built from sheets and how they play. AnimatePacker3 reads an XML
 * description, loads the sheets it names and registers its animations by name in the shared
 * AnimationCache. ZQAnimation builds an animation from the numbered frames of one sheet and leaves
 * that cache alone. The tests write their sheets and descriptions into a temporary folder on the
 * search path, load them, then look into the caches or step a scene by fixed times. The switch in
 * Placeholders is global: a test that turns it off turns it on again before it ends.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Placeholders.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/AnimatePacker3.h"
#include "BaseCore/ZQAnimation.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/Found.h"

using namespace eng;

namespace {

// A sheet property list with square frames of the given names.
std::string sheet(const std::vector<std::string>& names) {
    // Each frame gets the same 32 by 32 rectangle, because the tests tell frames apart by their
    // names alone.
    std::string s = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& n : names)
        s += "<key>" + n +
             "</key><dict><key>frame</key><string>{{0,0},{32,32}}</string>"
             "<key>sourceSize</key><string>{32,32}</string></dict>";
    return s + "</dict></dict></plist>";
}

// Counts from 1, as the sheets do: "fx" with 3 gives fx_1.png to fx_3.png. A count of 0 gives an
// empty list.
std::vector<std::string> numbered(const std::string& name, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(name + "_" + std::to_string(i) + ".png");
    return out;
}

class ZQAnimationTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        FileUtils::getInstance()->addSearchPath(tempDir() + "pack/", true);
    }
    // Creates the parent folders first, since names such as sub/fx2.plist lie in folders that do
    // not exist yet.
    void write(const std::string& relative, const std::string& text) {
        std::string path = tempDir() + "pack/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, path));
    }
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
    AnimationCache* animations() { return AnimationCache::getInstance(); }
    // Reads through the pointer without a check, so callers make sure first that the animation
    // exists.
    std::vector<std::string> frameNames(Animation* a) {
        std::vector<std::string> out;
        for (AnimationFrame* f : a->getFrames()) out.push_back(f->getSpriteFrame()->getName());
        return out;
    }
};

// The elements deliberately differ in name. Sheet paths are relative to the folder of the
// description: fx.plist is looked for beside pack.xml. Inside an animation the order counts: the
// name, the delay, then the frames.
const char* kQuirky = R"(<?xml version="1.0"?>
<pack>
  <sheets><file>fx.plist</file><other>sub/fx2.plist</other></sheets>
  <animations>
    <intro><name>skipped</name><delay>1</delay><spriteFrame>fx_1.png</spriteFrame></intro>
    <animation>
      <name>glow</name><delay>0.1</delay>
      <spriteFrame>fx_1.png</spriteFrame><whatever>fx_2.png</whatever><x>fx_3.png</x>
    </animation>
    <between><name>twin</name><delay>0.05</delay><spriteFrame>fx2_1.png</spriteFrame></between>
    <animation><name>last</name><delay>0.2</delay><spriteFrame>fx2_1.png</spriteFrame><spriteFrame>fx_3.png</spriteFrame></animation>
  </animations>
</pack>)";

TEST_F(ZQAnimationTest, DescriptionLoadsItsSheetsAndRegistersEveryAnimationByName) {
    write("res/Images/Animation/fx.plist", sheet(numbered("fx", 3)));
    write("res/Images/Animation/sub/fx2.plist", sheet({"fx2_1.png"}));
    write("res/Images/Animation/pack.xml", kQuirky);

    // The sheets have to be written before this call, which loads them along with the description.
    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/pack.xml");
    for (const char* name : {"fx_1.png", "fx_2.png", "fx_3.png", "fx2_1.png"})
        EXPECT_NE(frames()->getSpriteFrameByName(name), nullptr) << name << ": its sheet was loaded";

    Animation* glow = animations()->getAnimation("glow");
    ASSERT_NE(glow, nullptr);
    // Every element after the first spriteFrame is one more frame, whatever its name.
    EXPECT_EQ(frameNames(glow), (std::vector<std::string>{"fx_1.png", "fx_2.png", "fx_3.png"}));
    EXPECT_FLOAT_EQ(glow->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(glow->getLoops(), 1u);
    // Three frames of 0.1 s each, played once.
    EXPECT_FLOAT_EQ(glow->getDuration(), 0.3f);
    // An element between two animations is read as one; those before the first are not.
    ASSERT_NE(animations()->getAnimation("twin"), nullptr);
    EXPECT_EQ(test::found(animations()->getAnimation("twin"), "the animation twin")->getFrameCount(), 1u);
    ASSERT_NE(animations()->getAnimation("last"), nullptr);
    EXPECT_EQ(animations()->getAnimation("skipped"), nullptr);
    // The three are glow, twin and last. The element "intro" stands before the first animation and
    // adds none.
    EXPECT_EQ(animations()->getAnimationCount(), 3u);

    Animate* animate = Singleton<AnimatePacker3>::getInstance()->getAnimate("glow");
    ASSERT_NE(animate, nullptr);
    // The action refers to the cached animation itself and not to a copy, so a change to the
    // cached one would reach it too.
    EXPECT_EQ(animate->getAnimation(), glow);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    // An unknown name and a null name both give null, so a caller has to check the result before
    // running it.
    EXPECT_EQ(Singleton<AnimatePacker3>::getInstance()->getAnimate("never"), nullptr);
    EXPECT_EQ(Singleton<AnimatePacker3>::getInstance()->getAnimate(nullptr), nullptr);
}

TEST_F(ZQAnimationTest, AnimateRepeatedThreeTimesShowsEachFrameAtItsTime) {
    write("res/Images/Animation/fx.plist", sheet(numbered("fx", 3)));
    write("res/Images/Animation/sub/fx2.plist", sheet({"fx2_1.png"}));
    write("res/Images/Animation/pack.xml", kQuirky);
    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/pack.xml");

    Scene* scene = runScene();
    Sprite* light = Sprite::create();
    scene->addChild(light);
    Animate* animate = Singleton<AnimatePacker3>::getInstance()->getAnimate("glow");
    ASSERT_NE(animate, nullptr);
    auto* repeat = Repeat::create(animate, 3);
    light->runAction(repeat);

    // The times lie in the middle of a frame, away from the changes at each 0.1 s where rounding
    // could decide. At 0.85 s two cycles of 0.3 s are over and 0.25 s of the third have passed,
    // which is the third frame.
    const std::vector<std::pair<float, std::string>> shown = {
        {0.05f, "fx_1.png"}, {0.15f, "fx_2.png"}, {0.25f, "fx_3.png"}, {0.35f, "fx_1.png"}, {0.85f, "fx_3.png"}};
    float now = 0;
    for (const auto& [at, name] : shown) {
        // The number of steps is rounded by adding one half. The difference between 0.15 and 0.05
        // may come out slightly below 0.1, and plain truncation would then give 9 steps instead of
        // 10.
        step(int((at - now) / 0.01f + 0.5f), 0.01f);
        now = at;
        ASSERT_NE(light->getSpriteFrame(), nullptr);
        EXPECT_EQ(light->getSpriteFrame()->getName(), name) << at;
    }
    EXPECT_FALSE(repeat->isDone());
    step(6, 0.01f);  // 0.91 s: three cycles of 0.3 s are over, the last frame stays
    // The finished action has been removed from the sprite, which keeps the last frame and does
    // not return to an earlier picture.
    EXPECT_EQ(light->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(light->getSpriteFrame()->getName(), "fx_3.png");
}

TEST_F(ZQAnimationTest, UnreadableDescriptionsLoadNothing) {
    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/missing.xml");
    Singleton<AnimatePacker3>::getInstance()->loadAnimations(nullptr);
    write("res/Images/Animation/bad.xml", "<pack><sheets>");
    // Cleared after the missing file and the null path, so the line found below belongs to the
    // malformed description.
    clearConsole();
    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/bad.xml");
    EXPECT_TRUE(consoleContains("AnimatePacker3"));
    write("res/Images/Animation/empty.xml", "<pack/>");
    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/empty.xml");
    // Holds for all four calls: the missing file, the null path, the malformed file and the
    // description without content.
    EXPECT_EQ(animations()->getAnimationCount(), 0u);
}

TEST_F(ZQAnimationTest, MissingFramesOfADescriptionFollowThePlaceholderPolicy) {
    // No none.plist is written, so neither frame name can be found and both depend on the
    // placeholder setting.
    write("res/Images/Animation/one.xml",
          "<p><s><f>none.plist</f></s><animations><animation><name>ghost</name><delay>0.1</delay>"
          "<spriteFrame>nope_1.png</spriteFrame><spriteFrame>nope_2.png</spriteFrame></animation></animations></p>");
    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/one.xml");
    ASSERT_NE(animations()->getAnimation("ghost"), nullptr);  // stand-ins keep count and timing
    EXPECT_EQ(test::found(animations()->getAnimation("ghost"), "the animation ghost")->getFrameCount(), 2u);
    // Without this removal, the second load could leave the first animation in the cache and the
    // check for null below would prove nothing.
    animations()->removeAnimation("ghost");

    Placeholders::setEnabled(false);
    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/one.xml");
    EXPECT_EQ(animations()->getAnimation("ghost"), nullptr);  // no frame left: not cached
    Placeholders::setEnabled(true);
}

TEST_F(ZQAnimationTest, UncachedAnimationFromANumberedSheet) {
    write("res/Images/Animation/loading.plist", sheet(numbered("loading", 12)));
    // Taken before the call, so the later comparison shows that the cache has not grown.
    const size_t cached = animations()->getAnimationCount();

    Animation* loading = ZQAnimation::getInstance()->animationUnCache("loading", 12, 0.04f, 1);
    ASSERT_NE(loading, nullptr);
    for (const std::string& name : numbered("loading", 12))
        EXPECT_NE(frames()->getSpriteFrameByName(name), nullptr) << name << ": its sheet was loaded";
    EXPECT_EQ(frameNames(loading), numbered("loading", 12));
    EXPECT_FLOAT_EQ(loading->getDelayPerUnit(), 0.04f);
    EXPECT_EQ(loading->getLoops(), 1u);
    // Twelve frames of 0.04 s make 0.48 s; the small tolerance allows for rounding in single
    // precision.
    EXPECT_NEAR(loading->getDuration(), 0.48f, 1e-5);
    EXPECT_EQ(animations()->getAnimationCount(), cached);

    Sprite* sprite = ZQAnimation::getInstance()->createAnimationSprite("loading");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPictureName(), "loading_1.png");

    // No frames asked for still gives an animation object, an empty one, and not null.
    Animation* none = ZQAnimation::getInstance()->animationUnCache("loading", 0, 0.04f, 1);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getFrameCount(), 0u);
    // The lookup by name finds nothing because the animations built above were never registered.
    EXPECT_EQ(ZQAnimation::getInstance()->createAnimationByName("loading", 0.1f), nullptr);
    EXPECT_EQ(ZQAnimation::getInstance()->init(), ZQAnimation::getInstance());

    // The sheet was added twice: two removals take its frames; built sprites keep theirs.
    ZQAnimation::getInstance()->removeAnimationCache("loading");
    EXPECT_NE(frames()->getSpriteFrameByName("loading_1.png"), nullptr);
    ZQAnimation::getInstance()->removeAnimationCache("loading");
    // Gone only now: the first removal left the frames in the cache, and it took the second to
    // drop them.
    EXPECT_EQ(frames()->getSpriteFrameByName("loading_1.png"), nullptr);
    EXPECT_EQ(sprite->getPictureName(), "loading_1.png");
}

TEST_F(ZQAnimationTest, FramesBeyondTheSheetAreStandInsOrLeftOut) {
    write("res/Images/Animation/smogAnim.plist", sheet(numbered("smogAnim", 3)));
    Animation* a = ZQAnimation::getInstance()->animationUnCache("smogAnim", 5, 0.1f, 1);
    EXPECT_EQ(a->getFrameCount(), 5u);
    EXPECT_NEAR(a->getDuration(), 0.5f, 1e-5);
    Placeholders::setEnabled(false);
    Animation* b = ZQAnimation::getInstance()->animationUnCache("smogAnim", 5, 0.1f, 1);
    EXPECT_EQ(b->getFrameCount(), 3u);
    Placeholders::setEnabled(true);
}

TEST_F(ZQAnimationTest, LoopingFrameAnimationTimesItsFramesOnTheScene) {
    write("res/Images/Animation/shuffle.plist", sheet(numbered("shuffle", 15)));
    Scene* scene = runScene();
    Animation* shuffle = ZQAnimation::getInstance()->animationUnCache("shuffle", 15, 0.1f, 1);
    Sprite* sprite = ZQAnimation::getInstance()->createAnimationSprite("shuffle");
    scene->addChild(sprite);
    // The animation itself plays once, so the endless repetition comes from the action wrapped
    // around it.
    sprite->runAction(RepeatForever::create(Animate::create(shuffle)));
    // This half frame puts every later check in the middle of a frame: at 1.05 s ten frames of 0.1
    // s have passed and the eleventh is shown.
    step(1, 0.05f);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "shuffle_1.png");
    step(10, 0.1f);  // 1.05 s
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "shuffle_11.png");
    step(5, 0.1f);  // 1.55 s: the second cycle began at 1.5 s
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "shuffle_1.png");
    // The repeating action is still on the sprite after the end of a cycle, unlike the limited
    // Repeat tested above.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

}  // namespace
