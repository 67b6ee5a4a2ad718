// A press of the card counter's button, as the player sees it by the phase of the hand, the
// time-limited counter and the counters he owns: the counts, or the panel with its text and use
// button.
#include <gtest/gtest.h>
#include <string>
#include "scene/SeatsTableFixture.h"
#include "support/Found.h"

namespace {

using namespace seatstest;

class TableCardCounter : public SeatsTable {};

TEST_F(TableCardCounter, APressShowsTheCountsOrThePanelThatSaysWhy) {
    struct Case {
        const char* what;
        int state;
        int timeLimited;  // seconds left of the time-limited counter, 0 for none
        int owned;
        bool counts;  // the counts show, the panel stays shut
        const char* text;  // the panel's text; empty when the panel stays shut
        bool useButton;
        float textAt;  // where the text stands across the panel, as a share of its width
    };
    const Case cases[] = {
        {"calling, no counter running", 4, 0, 2, false, "现在不能使用记牌器（拥有2个）", false, 0.48f},
        {"calling, the time-limited counter running", 4, 3600, 2, false, "出牌阶段才能使用记牌器（拥有2个）", false, 0.48f},
        {"playing, the time-limited counter running", 9, 3600, 0, true, "", true, 0.4f},
        {"playing, counters owned", 9, 0, 3, false, "您有3个记牌器，本局可以使用", true, 0.4f},
        {"playing, none owned", 9, 0, 0, false, "使用记牌器需要500金币", true, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        BackpackDataStruct& item = logic()->getBackPackInfoMap()[10011107];
        item.MagicID = 55;
        item.MagicCount = c.owned;
        item.MagicParam = 500;
        logic()->setnSevenDayRPTime(c.timeLimited);
        counter->addTimeDickByRec();
        logic()->setGameState(c.state);
        ASSERT_TRUE(tapOn(test::found(counter->getRecordIcon(), "the counter's button")));
        step(2);
        EXPECT_EQ(counter->getRecordBg()->isVisible(), c.counts) << "the counts";
        EXPECT_EQ(counter->isPanelOpen(), *c.text != '\0') << "the panel";
        if (*c.text) {
            EXPECT_EQ(counter->getlRPDetail()->getString(), c.text);
            // Beside the use button when it shows, else in the middle of the panel.
            const eng::Size panel = counter->getm_pImageRPbg()->getContentSize();
            EXPECT_EQ(counter->getlRPDetail()->getPosition(), eng::Vec2(panel.width * c.textAt, panel.height * 0.5f))
                << "where the text stands";
        }
        EXPECT_EQ(counter->getpBtn()->isVisible(), c.useButton) << "the use button";
    }
}

}  // namespace
