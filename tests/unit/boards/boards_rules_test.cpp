// The leaderboard's and the mail box's rules that need no window.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Control/Data/BoardRules.h"
#include "Control/Data/MailListCell.h"

namespace {

// Each refusing row breaks one condition: a load already running, a start past 100 (101, while 91
// still asks), all 30 of 30 shown, or 25 shown, which is no whole page of ten. Zero shown passes
// as a whole page, so only the total decides: 0 refuses, 5 asks.
TEST(BoardsRules, ANextPageIsAskedOnlyForAWholeUnfinishedPageInsideOneHundred) {
    struct Case {
        bool loading;
        int nextStart, shown, total;
        bool asks;
    };
    const Case cases[] = {{false, 11, 10, 35, true},  {true, 11, 10, 35, false},  {false, 101, 100, 500, false},
                          {false, 91, 90, 500, true}, {false, 31, 30, 30, false}, {false, 31, 25, 35, false},
                          {false, 11, 0, 0, false},   {false, 11, 0, 5, true}};
    for (const Case& c : cases)
        EXPECT_EQ(BoardRules::mayAskNextPage(c.loading, c.nextStart, c.shown, c.total), c.asks)
            << c.loading << " " << c.nextStart << " " << c.shown << " " << c.total;
    EXPECT_EQ(BoardRules::slotOf(9), 6);
    EXPECT_EQ(BoardRules::slotOf(7), -1);
}

TEST(BoardsRules, MailsSortUnreadFirstThenNewestAndAPrefixCountsAsOlder) {
    std::vector<MailListCell> box(4);
    box[0].readState = 2, box[0].time = "2026-12-01";
    box[1].readState = 1, box[1].time = "2026-11-01";
    // Same day as box[0] with more text after it: in a text comparison the shorter prefix is the
    // smaller, so this longer time counts as newer.
    box[2].readState = 2, box[2].time = "2026-12-01 10";
    box[3].readState = 1, box[3].time = "2026-12-05";
    // std::sort is not stable, but no two mails share both state and time, so the expected order
    // is the only one.
    std::sort(box.begin(), box.end(), MailRules::sortCallBack);
    std::vector<std::string> order;
    for (const MailListCell& m : box) order.push_back(std::to_string(m.readState) + " " + m.time);
    EXPECT_EQ(order, std::vector<std::string>({"1 2026-12-05", "1 2026-11-01", "2 2026-12-01 10", "2 2026-12-01"}));
}

TEST(BoardsRules, TheMailScrollComparesThePickedRowUnsigned) {
    struct Case {
        bool loading;
        int nextStart, count;
        long picked;
        bool asks;
    };
    // As unsigned, a picked -1 becomes the largest value and passes any row threshold. With 20
    // rows, 17 asks and 16 does not. On whole pages nextStart is count + 21, so 101 belongs to 80
    // rows and still asks.
    const Case cases[] = {{false, 41, 20, -1, true},  {false, 41, 20, 17, true},  {false, 41, 20, 16, false},
                          {false, 41, 25, -1, false}, {true, 41, 20, -1, false},  {false, 101, 80, -1, true},
                          {false, 121, 100, -1, false}, {false, 21, 0, -1, true}, {false, 21, 0, 0, false}};
    // An empty list still tells -1 from 0: only -1 asks.
    for (const Case& c : cases)
        EXPECT_EQ(MailRules::scrollAsksNextPage(c.loading, c.nextStart, c.count, c.picked), c.asks)
            << c.nextStart << " " << c.count << " " << c.picked;
    for (int n : {20, 40, 60, 80}) EXPECT_TRUE(MailRules::showsLoadingRow(n)) << n;
    for (int n : {0, 19, 100}) EXPECT_FALSE(MailRules::showsLoadingRow(n)) << n;
}

TEST(BoardsRules, AttachmentListsKeepWholeEntriesAndTheAwardRowStopsAtAnEmptyOne) {
    const std::string text = "金币:100:1101:0,,钻石:5:1102:7,short:1";
    std::vector<MailAttachment> all = MailRules::splitAttachments(text, false);
    // Must be an ASSERT: the checks below index all[1], which a shorter list does not have.
    ASSERT_EQ(all.size(), 2u) << "an empty and a short entry are left out";
    EXPECT_EQ(all[1].name, "钻石");
    EXPECT_EQ(all[1].count, "5");
    EXPECT_EQ(all[1].picture, "1102");
    EXPECT_EQ(all[1].itemId, 7);
    EXPECT_EQ(MailRules::splitAttachments(text, true).size(), 1u) << "the award row ends at the empty entry";
    EXPECT_TRUE(MailRules::splitAttachments("", false).empty());
}

}  // namespace
