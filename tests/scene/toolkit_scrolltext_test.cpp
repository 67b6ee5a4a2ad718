/*
 * Checks a message bar that slides its content leftwards through a clipped window. Time advances
 * by exactly one step interval per tick, so each position can be worked out from the number of
 * ticks. SetUp registers two pictures of known size under the names the bar uses, and the start,
 * end and parking positions follow from the 800 width. Most tests build the bar from a message,
 * one from ready-made nodes; the retina flag is global and is reset around each test.
 */
#include <gtest/gtest.h>
#include <string>
#include "2d/ClippingNode.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ScrollText.h"
#include "BaseCore/SuperRichText.h"
#include "Control/Data/UserData.h"
#include "renderer/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/Found.h"

using namespace eng;

namespace {

constexpr float kTick = ScrollText::kStepInterval;

void addFrame(const std::string& name, int w, int h) {
    auto* tex = new Texture2D();
    tex->initWithSize(w, h, name);
    // Hands the reference from new to the autorelease pool; the sprite frame holds its own, and
    // without this line the texture would leak.
    tex->autorelease();
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, float(w), float(h))),
                                                    name);
}

// Searches only the direct children of the content and gives the first text box, or null if there
// is no content or no match.
SuperRichText* textBoxOf(ScrollText* bar) {
    Node* content = bar->getContent();
    if (!content) return nullptr;
    for (Node* c : content->getChildren())
        if (auto* t = dynamic_cast<SuperRichText*>(c)) return t;
    return nullptr;
}

class ScrollTextTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // The singleton outlives a single test, so the flag is cleared here and again in TearDown;
        // otherwise the retina test could double the sizes in later ones.
        UserData::getInstance()->setpIsMyGameRetina(false);
        addFrame("CommonFlashBar.png", 800, 60);
        addFrame("CommonBlackBg9.png", 40, 40);
        m_scene = runScene();
    }
    void TearDown() override {
        UserData::getInstance()->setpIsMyGameRetina(false);
        test::EngineFixture::TearDown();
    }
    void ticks(int n) { step(n, kTick); }
    Scene* m_scene = nullptr;
};

TEST_F(ScrollTextTest, BuildsTheClippedBarAroundARenderedMessage) {
    ScrollText* bar = ScrollText::createWithMsg("[font size='36']hello[/font]");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->getIsOver());
    EXPECT_EQ(bar->getContentSize(), Size(800, 60));

    ASSERT_EQ(bar->getChildrenCount(), 1u);
    auto* clipper = dynamic_cast<ClippingNode*>(bar->getChildren().at(0));
    ASSERT_NE(clipper, nullptr);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 1);
    ASSERT_NE(clipper->getStencil(), nullptr);
    EXPECT_EQ(clipper->getStencil()->getPosition(), Vec2(0, 0));

    Node* content = bar->getContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getParent(), clipper);
    EXPECT_EQ(content->getLocalZOrder(), 1);
    // The content starts at half the bar's width, 800 / 2, and moves left from there.
    EXPECT_FLOAT_EQ(content->getPositionX(), 400);
    EXPECT_FLOAT_EQ(content->getPositionY(), 0);

    SuperRichText* text = textBoxOf(bar);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getContentSize(), Size(40 * 18, 60));  // halved without the retina flag
    EXPECT_EQ(text->getPosition(), Vec2(360, -15));
    // The tagged size 36 is halved to 18, and one line takes 1.25 times that, 22.5.
    EXPECT_FLOAT_EQ(text->GetMaxHeight(), 1.25f * 18);
}

TEST_F(ScrollTextTest, ScrollsOnceThenParksOutOfSightAndStaysOver) {
    ScrollText* bar = ScrollText::createWithMsg("hello");
    m_scene->addChild(bar);
    Node* content = bar->getContent();
    ticks(10);
    EXPECT_FLOAT_EQ(content->getPositionX(), 400 - 10 * 3);
    EXPECT_FALSE(bar->getIsOver());

    // The end test fires once x < -1.5 x 800 - 1.25 x 800 = -2200: x = 400 - 3k passes it at
    // k = 867, and the tick after parks the content.
    ticks(857);
    EXPECT_FLOAT_EQ(content->getPositionX(), 400 - 867 * 3);
    EXPECT_FALSE(bar->getIsOver());
    ticks(1);
    EXPECT_TRUE(bar->getIsOver());
    EXPECT_FLOAT_EQ(content->getPositionX(), 1200);
    // The parking place is 1.5 x 800 = 1200. The extra ticks show that the bar does not begin a
    // second pass.
    ticks(200);
    EXPECT_TRUE(bar->getIsOver());
    EXPECT_FLOAT_EQ(content->getPositionX(), 1200);
}

TEST_F(ScrollTextTest, RetinaDoublesTheTextBoxAndTheStepButNotThePictures) {
    UserData::getInstance()->setpIsMyGameRetina(true);
    ScrollText* bar = ScrollText::createWithMsg("hello");
    m_scene->addChild(bar);
    EXPECT_EQ(bar->getContentSize(), Size(800, 60));
    EXPECT_EQ(test::found(textBoxOf(bar), "the text box")->getContentSize(), Size(1440, 60));
    ticks(4);
    // The step doubles from 3 to 6 a tick, while the bar keeps the size of its picture.
    EXPECT_FLOAT_EQ(bar->getContent()->getPositionX(), 400 - 4 * 6);
}

TEST_F(ScrollTextTest, AnEmptyMessageRunsInvisiblyAndEnds) {
    ScrollText* bar = ScrollText::createWithMsg("");
    m_scene->addChild(bar);
    Node* content = bar->getContent();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(content->getContentSize(), Size(40, 40));
    EXPECT_EQ(test::found(textBoxOf(bar), "the text box")->getContentSize(), Size(10, 10));
    // Ends once x < -1200 - 50 = -1250: k = 551 ticks pass it, the next parks.
    ticks(552);
    EXPECT_TRUE(bar->getIsOver());
    EXPECT_FLOAT_EQ(content->getPositionX(), 1200);

    // A null message is treated like an empty one: the bar exists but its content is hidden.
    ScrollText* nullBar = ScrollText::createWithMsg(nullptr);
    ASSERT_NE(nullBar, nullptr);
    EXPECT_FALSE(nullBar->getContent()->isVisible());
}

TEST_F(ScrollTextTest, ALongMessageWrapsInsideTheTextBox) {
    std::string message(100, 'w');  // 100 x 12 = 1200 > 720 (the default 24 is not scaled)
    ScrollText* bar = ScrollText::createWithMsg(message.c_str());
    SuperRichText* text = textBoxOf(bar);
    ASSERT_NE(text, nullptr);
    // 60 letters of 12 fill a line of 720, and the other 40 take a second one.
    EXPECT_EQ(text->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(text->GetMaxHeight(), 2 * 1.25f * 24);
}

TEST_F(ScrollTextTest, WithoutAutoScrollTheContentWaitsOutOfSight) {
    ScrollText* bar = ScrollText::createWithMsg("hello");
    m_scene->addChild(bar);
    bar->setAutoScroll(false, false);
    EXPECT_FALSE(bar->getAutoScroll());
    ticks(3);
    // Switching off puts the content at -1.5 x 800 without ending the run. Switching on again
    // continues from there, so one tick gives -1203.
    EXPECT_FLOAT_EQ(bar->getContent()->getPositionX(), -1200);
    EXPECT_FALSE(bar->getIsOver());
    bar->setAutoScroll(true, false);
    ticks(1);
    EXPECT_FLOAT_EQ(bar->getContent()->getPositionX(), -1203);
}

TEST_F(ScrollTextTest, GivenContentAndExtraNodesAreKeptInsideTheWindow) {
    Sprite* barSprite = Sprite::createWithSpriteFrameName("CommonFlashBar.png");
    Node* content = Label::createWithSystemFont("news", "", 20);
    Node* a = Node::create();
    Node* b = Node::create();
    // The trailing nullptr ends the list of extra nodes.
    ScrollText* bar = ScrollText::create(barSprite, content, a, b, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(a->getReferenceCount(), 3u);  // autorelease, the bar's own hold, the clipping node
    m_scene->addChild(bar);
    // With the anchor on the left edge, x is where the content begins.
    EXPECT_EQ(content->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(a->getParent(), content->getParent());
    EXPECT_EQ(b->getParent(), content->getParent());

    // The label (40 wide) is narrower than the bar: decided by width, it does not scroll.
    bar->setAutoScroll(true, true);
    EXPECT_FALSE(bar->getAutoScroll());

    // With false as the second argument the width plays no part, so the same label does scroll.
    bar->setAutoScroll(true, false);
    ticks(2);
    EXPECT_FLOAT_EQ(content->getPositionX(), 400 - 6);
    bar->changeString("more news");
    EXPECT_EQ(static_cast<Label*>(content)->getString(), "more news");
    ticks(5);
    EXPECT_FLOAT_EQ(content->getPositionX(), 400 - 6);  // the schedule stopped

    // A delta of 0 still moves the content, so the step counts per call and not by time. The 2
    // units are halved without the retina flag, which takes x from 394 to 393.
    bar->update(0);  // the per-frame form steps by 2 design units
    EXPECT_FLOAT_EQ(content->getPositionX(), 400 - 7);
}

}  // namespace
