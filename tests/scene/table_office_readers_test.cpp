// The office replies at the table reach the office window, which is opened when missing.
#include <gtest/gtest.h>
#include "Control/Net/MsgTypes.h"
#include "OfficePayloads.h"
#include "View/WindowTags.h"
#include "TableFlowFixture.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Seats/GameTaskLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeTaskLayer.h"
#include "support/Found.h"
#include "support/RecordingOffice.h"
#include "ui/ListView.h"

namespace {

using namespace tabletest;

constexpr int kOfficeInfo = 0x01014A, kOfficePrivilege = 0x01014E;

class TableOfficeReaders : public TableFlow {
protected:
    // Counts by walking the children, since getChildByTag() stops at the first match and would
    // hide a second window under the same tag. The cast leaves out a node of another type that
    // carries the tag.
    int officeWindows() {
        int n = 0;
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            if (child->getTag() == kTableOffice && dynamic_cast<OfficeLayer*>(child)) ++n;
        return n;
    }
};

TEST_F(TableOfficeReaders, AnOpenWindowReadsTheReplyItself) {
    struct Case {
        int type, listReads, privilegeReads;
    };
    // Each reply must raise its own counter by one and leave the other at zero, so a reply sent to
    // the wrong reader fails too.
    for (const Case& c : {Case{kOfficeInfo, 1, 0}, Case{kOfficePrivilege, 0, 1}}) {
        enterTable();
        test::RecordingOfficeLayer* office = test::RecordingOfficeLayer::create();
        // The window has to hang under kTableOffice before the reply is delivered; the final count
        // of 1 then shows that no second one was opened beside it.
        eng::Director::getInstance()->getRunningScene()->addChild(office, 1000, kTableOffice);
        deliver(c.type, test::PayloadWriter().writeInt(0));
        EXPECT_EQ(office->listReads, c.listReads) << std::hex << c.type;
        EXPECT_EQ(office->privilegeReads, c.privilegeReads) << std::hex << c.type;
        EXPECT_EQ(officeWindows(), 1);
    }
}

TEST_F(TableOfficeReaders, AMissingWindowIsOpenedOverTheTable) {
    for (int type : {kOfficeInfo, kOfficePrivilege}) {
        enterTable();
        deliver(type, test::PayloadWriter().writeInt(0));
        OfficeLayer* office =
            dynamic_cast<OfficeLayer*>(eng::Director::getInstance()->getRunningScene()->getChildByTag(kTableOffice));
        ASSERT_NE(office, nullptr) << std::hex << type;
        EXPECT_EQ(office->upgradeCost, -2);
        EXPECT_EQ(office->getLocalZOrder(), 1000);
        // The same reply again, now with the window up: it must be reused, so the count stays at
        // 1.
        deliver(type, test::PayloadWriter().writeInt(0));
        EXPECT_EQ(officeWindows(), 1);
    }
}

// The task lists the table keeps between hands, seen through the office task panel they make.
class TableTaskLists : public TableFlow {
protected:
    static eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }
    // A hand played to its end: the result waits for the task list.
    GameBasicScene* afterAHand() {
        GameBasicScene* table = enterTable();
        dealt();
        deliver(kGameOver, gameOverPayload({{kOwn, 10, 0, "", 1}, {kRight, -5, 0, "", 2}, {kLeft, -5, 0, "", 2}}));
        return table;
    }
    // A task of the current room: R3 1, R4 20, R5 0, R7 5.
    static officetest::Task task(int status) {
        officetest::Task t;
        t.taskType = 1;
        t.roomKind = 20;
        t.param = 0;
        t.target = 5;
        t.status = status;
        t.category = 2;
        return t;
    }
    OfficeTaskLayer* officePanel() { return dynamic_cast<OfficeTaskLayer*>(running()->getChildByTag(kTableOfficeTaskPanel)); }
    // The result hangs on the table's global UI node, while the office and task panels are
    // children of the running scene. Null when no result is there.
    GameOverLayer* result(GameBasicScene* table) {
        return dynamic_cast<GameOverLayer*>(table->getGlobalUINode()->getChildByTag(kPopupHandResult));
    }
};

TEST_F(TableTaskLists, AListWithNoPanelOpenIsAlsoThePreviousOneAndItsRowsAreKeyed) {
    GameBasicScene* table = afterAHand();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {task(0)}));
    table->showOffice(0);
    OfficeTaskLayer* panel = officePanel();
    ASSERT_NE(panel, nullptr) << "the previous list is not empty";
    EXPECT_EQ(panel->getLocalZOrder(), 1000);
    int keyed = 0;
    // Adds 1 for each row whose name matches, so a doubled row would give 2 and fail as well.
    for (eng::ui::Widget* row : panel->getpListView()->getItems()) keyed += row->getName() == "12005";
    EXPECT_EQ(keyed, 1) << "the task's row carries its key";
    EXPECT_TRUE(panel->getFinishedNow().empty()) << "both lists hold the same rows: nothing finished by the hand";
}

TEST_F(TableTaskLists, AnEmptyListLeavesNoPreviousListAndTheResultComesBack) {
    GameBasicScene* table = afterAHand();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {}, {officetest::Card{}}));
    EXPECT_FALSE(consoleContains(" dropped by ")) << "an empty list with its cards is a whole reply";
    ASSERT_NE(result(table), nullptr);
    // Hidden by hand, so that finding it visible at the end proves it was brought back and had not
    // simply stayed up.
    test::found(result(table), "the hand's result")->setVisible(false);
    table->showOffice(0);
    EXPECT_EQ(officePanel(), nullptr);
    stepSeconds(0.6f);
    EXPECT_TRUE(test::found(result(table), "the hand's result")->isVisible());
}

TEST_F(TableTaskLists, ANoCostListClosesTheTaskPanelShowsTheResultLaterAndKeepsThePreviousList) {
    GameBasicScene* table = afterAHand();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {task(0)}));
    // Put up by hand under its tag, so that its removal by the next list can be seen.
    running()->addChild(GameTaskLayer::createWithData(), 1006, kTableTaskPanel);
    ASSERT_NE(result(table), nullptr);
    ASSERT_FALSE(test::found(result(table), "the hand's result")->isVisible()) << "the result waits for the list without a cost";

    // The same task with status 1 instead of 0, in a list whose cost is -2, the kind the hidden
    // result waits for.
    deliver(Msg::TaskList, officetest::taskList(1, -2, {task(1)}));
    EXPECT_EQ(running()->getChildByTag(kTableTaskPanel), nullptr);
    // At 2.0 s the 1.8 s wait is over but the result is still not visible; at 2.5 s it must be.
    // The two steps bracket the moment from both sides.
    stepSeconds(2.0f);
    EXPECT_FALSE(test::found(result(table), "the hand's result")->isVisible());
    stepSeconds(0.5f);
    EXPECT_TRUE(test::found(result(table), "the hand's result")->isVisible()) << "1.8 s after the list, then its own appearance";

    table->showOffice(0);
    OfficeTaskLayer* panel = officePanel();
    ASSERT_NE(panel, nullptr);
    // The first list has the task at status 0, the second at 1. Had the second also become the
    // previous list, both would hold 1 and nothing would count as finished now. The size is
    // asserted first because the next line reads element 0.
    ASSERT_EQ(panel->getFinishedNow().size(), 1u) << "open before, finished now: the previous list was kept";
    EXPECT_EQ(panel->getFinishedNow()[0].key, "12005");
}

}  // namespace
