// The office replies at the table reach the office window, which is opened when missing.
#include <gtest/gtest.h>
#include "View/WindowTags.h"
#include "TableFlowFixture.h"
#include "View/Office/OfficeLayer.h"
#include "support/RecordingOffice.h"

namespace {

using tabletest::TableFlow;

constexpr int kOfficeInfo = 0x01014A, kOfficePrivilege = 0x01014E;

class TableOfficeReaders : public TableFlow {
protected:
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
    for (const Case& c : {Case{kOfficeInfo, 1, 0}, Case{kOfficePrivilege, 0, 1}}) {
        enterTable();
        test::RecordingOfficeLayer* office = test::RecordingOfficeLayer::create();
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
        EXPECT_EQ(office->mUpgradeCount, -2);
        EXPECT_EQ(office->getLocalZOrder(), 1000);
        deliver(type, test::PayloadWriter().writeInt(0));
        EXPECT_EQ(officeWindows(), 1);
    }
}

}  // namespace
