/*
 * Checks which of a window's methods run for each way of removing it. A test window writes close
 * and exit into a journal owned by the fixture, and each test compares the whole journal, so the
 * order and any extra call count too.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "scene/ToolkitFixture.h"

namespace {

// A window that writes down which of its virtuals ran, in order.
class JournalWindow : public ZQFrameBase {
public:
    // The journal is set before init, so a method called from there could already write to it. The
    // window does not own it.
    static JournalWindow* make(std::vector<std::string>* journal) {
        auto* w = new JournalWindow();
        w->m_journal = journal;
        if (!w->init()) {
            delete w;
            return nullptr;
        }
        w->autorelease();
        return w;
    }
    void close(eng::Ref* sender) override {
        // Written before the base call, so that close stands ahead of the exit which that call
        // leads to.
        m_journal->push_back("close");
        ZQFrameBase::close(sender);
    }
    void onExit() override {
        m_journal->push_back("exit");
        ZQFrameBase::onExit();
    }

private:
    std::vector<std::string>* m_journal = nullptr;
};

class WindowRemovalTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene();
        window = JournalWindow::make(&journal);
        ASSERT_NE(window, nullptr);
        scene()->addChild(window, 200, 77);
        stepSeconds(0.3f);
    }
    bool isOpen() { return scene()->getChildByTag(77) != nullptr; }

    std::vector<std::string> journal;
    JournalWindow* window = nullptr;
};

using Journal = std::vector<std::string>;

// A tap outside skips close, so work that must happen on every removal belongs in onExit.
TEST_F(WindowRemovalTest, TapOutsideRemovesWithoutCloseButRunsExit) {
    test::tap(eng::Vec2(20, 20));
    step();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(journal, Journal{"exit"});
}

TEST_F(WindowRemovalTest, CloseButtonRunsCloseThenExit) {
    test::tap(test::worldCenter(window->getpClose()));
    step();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(journal, (Journal{"close", "exit"}));
}

TEST_F(WindowRemovalTest, OwnerRemovalRunsOnlyExit) {
    // The owner takes the window out directly, and again close is not called.
    scene()->removeChildByTag(77);
    step();
    EXPECT_EQ(journal, Journal{"exit"});
}

TEST_F(WindowRemovalTest, TapOutsideWithTouchCloseOffRunsNothing) {
    // With touch closing off, the same tap leaves the window open and the journal empty.
    window->setTouchClose(false);
    test::tap(eng::Vec2(20, 20));
    step();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(journal.empty());
}

}  // namespace
