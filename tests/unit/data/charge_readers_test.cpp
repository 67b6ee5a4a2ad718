// The readers of the charge replies, on frames built by the test server's own codec.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Control/Net/SocketClient.h"
#include "View/Shop/ChargeMenuReader.h"
#include "support/EngineFixture.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"

namespace {

using test::Bytes;
using test::PayloadWriter;

// One reward in the order it goes on the wire. Both item builders write these five fields as they
// stand here, so a change of order must be made in both loops.
struct Reward {
    int id;
    std::string name;
    int count, fid;
    std::string pic;
};

// One item of the charge menu reply: 26 fields, then its rewards one after another.
void menuItem(PayloadWriter& w, int itemId, int chargeType, int money, const std::vector<Reward>& rewards,
              int magicNum) {
    w.writeInt(itemId).writeString("name" + std::to_string(itemId)).writeString("icon").writeChar(1).writeChar(2);
    w.writeChar(int8_t(chargeType)).writeChar(3).writeString("send").writeString("cmd").writeString("gp.d60");
    // money is the second of these six ints, after the fixed 1200.
    w.writeInt(1200).writeInt(money).writeInt(44).writeInt(45).writeInt(600).writeInt(60);
    w.writeString("key").writeString("d1").writeString("d2").writeString("d3").writeChar(1).writeShort(7);
    // magicNum is written as given and not taken from rewards.size(), so a test can announce a
    // count that differs from the rows that follow, as the -4 case does. The 777 just before it is
    // the value the tests look for in getTMagicId().
    w.writeString("sms").writeChar(9).writeInt(777).writeChar(int8_t(magicNum));
    for (const Reward& r : rewards) w.writeInt(r.id).writeString(r.name).writeInt(r.count).writeInt(r.fid).writeString(r.pic);
}

// count goes into the header on its own; nothing compares it with what items writes, so the caller
// must keep the two in step. kind and position are narrowed to one signed byte, while menuId keeps
// a full int.
PayloadWriter menu(int menuId, int kind, int position, const std::function<void(PayloadWriter&)>& items, int count) {
    PayloadWriter w;
    w.writeInt(menuId).writeChar(int8_t(kind)).writeChar(int8_t(position)).writeString("300,1000,note");
    w.writeShort(int16_t(count));
    items(w);
    return w;
}

// One item of the quick-charge reply: 14 fields, then its rewards.
void quickItem(PayloadWriter& w, int itemId, int chargeType, const std::vector<Reward>& rewards) {
    // The count byte comes from rewards.size(), so unlike menuItem this builder cannot announce
    // rows it does not write. The ints 5 and 6 differ from the header's 1200 and 600, which shows
    // which of them ends up in the item.
    w.writeInt(itemId).writeString("n").writeString("i").writeChar(int8_t(chargeType)).writeString("c");
    w.writeString("gp.q").writeInt(5).writeInt(6).writeInt(300).writeInt(30).writeString("d1").writeString("d2");
    w.writeInt(999).writeChar(int8_t(rewards.size()));
    for (const Reward& r : rewards) w.writeInt(r.id).writeString(r.name).writeInt(r.count).writeInt(r.fid).writeString(r.pic);
}

// The second byte, 3, is the position that copyPosition turns on or off. The 1200 and 600 after
// the third byte are the display money and the money expected in every item.
PayloadWriter quick(int count, const std::function<void(PayloadWriter&)>& items) {
    PayloadWriter w;
    w.writeChar(2).writeChar(3).writeString("title").writeChar(2).writeInt(1200).writeInt(600).writeShort(int16_t(count));
    items(w);
    return w;
}

// entries is the count byte announced and realEntries the number of rows written. They are
// separate so that -1 can be announced with no rows behind it. The two totals come after the rows,
// so they read correctly only if the reader has stepped over exactly the rows that are there.
PayloadWriter result(int entries, int realEntries) {
    PayloadWriter w;
    w.writeInt(0).writeChar(1).writeString("notice").writeChar(1).writeChar(5).writeString("").writeString("");
    w.writeString("120").writeString("2/3").writeInt(0).writeString("").writeInt(300).writeString("41");
    w.writeString("5,100,200").writeInt(0).writeChar(int8_t(entries));
    // Three ints give 12 bytes of a row; the two empty strings account for the rest.
    for (int i = 0; i < realEntries; ++i) w.writeInt(0).writeString("").writeInt(0).writeInt(0).writeString("");
    w.writeString("650").writeString("9000");
    return w;
}

class ChargeReaders : public test::EngineFixture {
protected:
    void SetUp() override {
        // gtest calls only the most derived SetUp, so the base one has to be called by hand, and
        // before the socket is opened.
        EngineFixture::SetUp();
        s = test::openUnconnectedCapture();
    }
    // The payload as the frame being dispatched (cut to `length` bytes when given).
    void frame(const Bytes& payload, long length = -1) {
        // The readers take no socket argument, so each frame has to be staged here before the
        // call. Clearing first keeps the rest of an earlier frame, such as a refused cut, from
        // standing in front of the new payload.
        s->ClearRecvBuffer();
        // Only a negative length means the whole payload. Zero is a real request for an empty
        // frame, which the cut test uses as its first step.
        const long n = length < 0 ? long(payload.size()) : length;
        s->InjectRecvBytes(payload.data(), n);
        s->BeginFrame(n);
    }
    SocketClient* s = nullptr;
};

// The header carries menu id 57 and position 7, two different numbers, so a mix-up of the two
// would show. The first item has two rewards and the second has none, which checks both ways of
// reaching the next item.
TEST_F(ChargeReaders, AChargeMenuReadsItsRewardsInterleavedAndCarriesTheMenuIdNotThePosition) {
    PayloadWriter w = menu(57, 0, 7,
                           [](PayloadWriter& p) {
                               menuItem(p, 11, 19, 600, {{1101, "a", 2, 8, "p1"}, {1102, "b", 3, 9, "p2"}}, 2);
                               menuItem(p, 12, 13, 1200, {}, 0);
                           },
                           2);
    ChargeMenuReply reply;
    frame(w.bytes());
    ASSERT_TRUE(ChargeMenuReader::readChargeMenu(reply));
    EXPECT_EQ(reply.vipGradeInfo, "300,1000,note");
    ASSERT_EQ(reply.items.size(), 2u);
    QVChargeData& first = *reply.items[0];
    EXPECT_EQ(first.getMagicNum(), 2);
    // The five reward lists run in parallel: index 1 in each belongs to the same reward, here
    // 1102, "b", 3, 9 and "p2".
    EXPECT_EQ(first.getMagicIds(), (std::vector<int>{1101, 1102}));
    EXPECT_EQ(first.getMagicNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(first.getMagicCounts(), (std::vector<int>{2, 3}));
    EXPECT_EQ(first.getMagicFIDs(), (std::vector<int>{8, 9}));
    EXPECT_EQ(first.getMagicPicInfos(), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(first.getTMagicId(), 777);
    EXPECT_EQ(first.getSmsType(), 7);
    EXPECT_EQ(first.getMenuData(), "gp.d60");
    QVChargeData& second = *reply.items[1];
    EXPECT_EQ(second.getItemId(), 12) << "an item without rewards is followed at once by the next";
    EXPECT_TRUE(second.getMagicIds().empty());
    for (const auto& item : reply.items) {
        EXPECT_EQ(item->getMenuId(), 57);
        // The 7 from the header must not reach the items, so their position is still the default
        // 0.
        EXPECT_EQ(item->getPosition(), 0);
    }
}

TEST_F(ChargeReaders, ANegativeRewardCountCountsAsNone) {
    PayloadWriter w = menu(3, 0, 0,
                           [](PayloadWriter& p) {
                               // No rewards follow the -4. Taken as an unsigned byte it would be
                               // 252, and the reader would eat item 12 as reward rows; taken as
                               // none, item 12 begins right after it.
                               menuItem(p, 11, 19, 600, {}, -4);
                               menuItem(p, 12, 19, 600, {}, 0);
                           },
                           2);
    ChargeMenuReply reply;
    frame(w.bytes());
    ASSERT_TRUE(ChargeMenuReader::readChargeMenu(reply));
    ASSERT_EQ(reply.items.size(), 2u);
    // The stored count is brought up to 0 too, so code that loops to getMagicNum() agrees with the
    // empty lists.
    EXPECT_EQ(reply.items[0]->getMagicNum(), 0);
    EXPECT_EQ(reply.items[1]->getItemId(), 12);
}

TEST_F(ChargeReaders, AQuickChargeMenuDropsTheMagicIdAndCopiesItsHeaderIn) {
    PayloadWriter w = quick(2, [](PayloadWriter& p) {
        quickItem(p, 21, 19, {{1101, "a", 2, 8, "p1"}});
        quickItem(p, 22, 35, {});
    });
    // The same bytes are read twice, each time from a newly staged frame into a fresh reply, so
    // only copyPosition differs between the passes.
    for (bool copyPosition : {true, false}) {
        QuickChargeReply reply;
        frame(w.bytes());
        ASSERT_TRUE(ChargeMenuReader::readQuickChargeMenu(reply, copyPosition));
        EXPECT_EQ(reply.title, "title");
        ASSERT_EQ(reply.items.size(), 2u);
        EXPECT_EQ(reply.items[0]->getMagicNames(), (std::vector<std::string>{"a"}));
        // The wire carries 999 for this item. The reader has to consume it to reach the reward
        // count, yet leaves the item's own value at 0.
        EXPECT_EQ(reply.items[0]->getTMagicId(), 0);
        EXPECT_EQ(reply.items[1]->getItemId(), 22) << "the 14th field is the reward count";
        for (const auto& item : reply.items) {
            EXPECT_EQ(item->getPosition(), copyPosition ? 3 : 0);
            EXPECT_EQ(item->getCashType(), 2);
            EXPECT_EQ(item->getDisplayMoney(), 1200);
            // The header's 600 counts for every item, whatever ints the item itself carried.
            EXPECT_EQ(item->getMoney(), 600);
        }
    }
}

TEST_F(ChargeReaders, AChargeResultReadsItsEntriesOfSixteenBytesAndItsTotals) {
    struct Case {
        int entries, real;
    };
    // With -1 and 0 the totals follow the count byte at once; with 2 there are two rows in
    // between. All three must give the same fields, so the checks below are shared.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.entries);
        PayloadWriter w = result(c.entries, c.real);
        ChargeResultData r;
        frame(w.bytes());
        ASSERT_TRUE(ChargeMenuReader::readChargeResult(r));
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(r.notice, "notice");
        EXPECT_EQ(r.purchaseKind, 1);
        EXPECT_EQ(r.menuKind, 5);
        EXPECT_EQ(r.newBalance, "120");
        EXPECT_EQ(r.newMenuData, "2/3");
        EXPECT_EQ(r.diamondsSpent, 300);
        EXPECT_EQ(r.itemId, "41");
        EXPECT_EQ(r.vipInfo, "5,100,200");
        // These two are the real test of the row size: a row read too short or too long would
        // shift them.
        EXPECT_EQ(r.diamondTotal, "650");
        EXPECT_EQ(r.goldTotal, "9000");
    }
}

TEST_F(ChargeReaders, TheListsAndTheLogReadTheirRows) {
    PayloadWriter history;
    // After the leading int comes a short row count, then an int and two strings for each row.
    history.writeInt(0).writeShort(2).writeInt(650).writeString("A").writeString("B").writeInt(99).writeString("C").writeString("D");
    std::vector<chargeListDataNew> rows;
    frame(history.bytes());
    ASSERT_TRUE(ChargeMenuReader::readChargeAddListNew(rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].amount, 650);
    // The last string of the last row is right only if every field before it was consumed in full.
    EXPECT_EQ(rows[1].after, "D");
    PayloadWriter log;
    // Here a type byte stands before the count, and the count is an unsigned short, while the
    // history lists use a signed one.
    log.writeInt(0).writeChar(1).writeUnsignedShort(2).writeString("x").writeString("y");
    BankBeanLog lines;
    frame(log.bytes());
    ASSERT_TRUE(ChargeMenuReader::readBankBeanList(lines));
    EXPECT_EQ(lines.type, 1);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"x", "y"}));
}

TEST_F(ChargeReaders, EveryReaderRefusesAPayloadCutAnywhere) {
    const PayloadWriter chargeMenu =
        menu(5, 0, 0, [](PayloadWriter& p) { menuItem(p, 11, 19, 600, {{1, "a", 1, 1, "p"}}, 1); }, 1);
    const PayloadWriter quickMenu = quick(1, [](PayloadWriter& p) { quickItem(p, 21, 19, {{1, "a", 1, 1, "p"}}); });
    const PayloadWriter chargeResult = result(1, 1);
    PayloadWriter history;
    history.writeInt(0).writeShort(1).writeInt(650).writeString("A").writeString("B");
    PayloadWriter older;
    // The older list has a row of its own: an int, a string, a byte and an int.
    older.writeInt(0).writeShort(1).writeInt(1).writeString("t").writeChar(1).writeInt(2);
    struct Case {
        const char* name;
        // Points at the writers built above, which therefore have to outlive the table.
        const PayloadWriter* payload;
        // Each call builds its own reply, so what a refused read had already filled in cannot leak
        // into the next cut.
        std::function<bool()> read;
    };
    const std::vector<Case> cases = {
        {"100.1.21", &chargeMenu, [] { ChargeMenuReply r; return ChargeMenuReader::readChargeMenu(r); }},
        {"100.1.16", &quickMenu,
         [] { QuickChargeReply r; return ChargeMenuReader::readQuickChargeMenu(r, true); }},
        {"100.1.3", &chargeResult,
         [] { ChargeResultData r; return ChargeMenuReader::readChargeResult(r); }},
        {"100.1.5", &history,
         [] { std::vector<chargeListDataNew> r; return ChargeMenuReader::readChargeAddListNew(r); }},
        {"100.1.4", &older,
         [] { std::vector<chargeListData> r; return ChargeMenuReader::readChargeAddList(r); }},
    };
    for (const Case& c : cases) {
        const Bytes& bytes = c.payload->bytes();
        frame(bytes);
        // The uncut payload has to pass first; otherwise a reader that refuses everything would
        // pass the loop below.
        EXPECT_TRUE(c.read()) << c.name;
        // A payload of n bytes gives n cuts, from the empty frame up to one byte short, so the end
        // falls inside every field once, counts and string contents included.
        for (long cut = 0; cut < long(bytes.size()); ++cut) {
            frame(bytes, cut);
            EXPECT_FALSE(c.read()) << c.name << " cut at " << cut;
        }
    }
}

TEST(ChargeRules, PricesPicturesAndTheVipBar) {
    QVChargeData item;
    item.setMoney(600);
    // Money is in hundredths, so 600 shows as 6.00. The literal is split because a hex escape
    // takes in all hex digits that follow, and the 6 would become part of it.
    EXPECT_EQ(chargerules::priceText(item), "\xEF\xBF\xA5" "6.00");
    item.setMoney(1999);
    EXPECT_EQ(chargerules::priceText(item), "\xEF\xBF\xA5" "19.99");
    const std::vector<std::string> prices = {"$0.99"};
    EXPECT_EQ(chargerules::cellPriceText(1, 0, prices, "buy"), "$0.99");
    EXPECT_EQ(chargerules::cellPriceText(2, 0, prices, "buy"), "buy") << "a gold cell never shows a diamond price";
    // Index 1 is past the end of the one-price list, so the fallback text is used.
    EXPECT_EQ(chargerules::cellPriceText(1, 1, prices, "buy"), "buy");
    // Each pair holds the last total of one picture and the first of the next: 60 still gives 1
    // and 61 gives 2. A negative total counts with the lowest.
    const long long totals[] = {-5, 60, 61, 200, 201, 400, 401, 1000, 1001, 5000, 5001};
    const int pictures[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    for (size_t i = 0; i < sizeof totals / sizeof totals[0]; ++i)
        EXPECT_EQ(chargerules::pictureIndex(totals[i]), pictures[i]) << totals[i];
    // Not a plain percentage at small totals: 3 of 10 gives 5, the same as a total of zero, while
    // 300 of 1000 gives 30. Above the total the result stops at 100.
    EXPECT_EQ(chargerules::vipPercent(3, 10), 5);
    EXPECT_EQ(chargerules::vipPercent(300, 1000), 30);
    EXPECT_EQ(chargerules::vipPercent(900, 1000), 90);
    EXPECT_EQ(chargerules::vipPercent(50, 0), 5);
    EXPECT_EQ(chargerules::vipPercent(2000, 1000), 100);
    int grade = -1;
    EXPECT_TRUE(chargerules::vipGradeFromInfo("5,100,200", &grade));
    EXPECT_EQ(grade, 5);
    // Two parts instead of three are refused and the output is left alone, so grade still holds
    // the 5 from the call before.
    EXPECT_FALSE(chargerules::vipGradeFromInfo("6,100", &grade));
    EXPECT_EQ(grade, 5);
    EXPECT_TRUE(chargerules::exchangeUsedUp("0/3"));
    // A limit of zero does not count as used up; the first number must be 0 and the second must
    // not.
    EXPECT_FALSE(chargerules::exchangeUsedUp("0/0"));
    EXPECT_FALSE(chargerules::exchangeUsedUp("2/3"));
    using L = chargerules::CentreList;
    // With 0 as first argument, 1 picks the products and the other non-zero values tried, even a
    // negative one, pick the channels. With 4 it is the 0 that picks a list, so the second
    // argument cannot be judged without the first.
    EXPECT_EQ(chargerules::centreListFor(0, 1), L::Products);
    EXPECT_EQ(chargerules::centreListFor(0, 3), L::Channels);
    EXPECT_EQ(chargerules::centreListFor(0, -7), L::Channels);
    EXPECT_EQ(chargerules::centreListFor(0, 0), L::None);
    EXPECT_EQ(chargerules::centreListFor(4, 0), L::Cash);
    EXPECT_EQ(chargerules::centreListFor(4, 2), L::None);
}

}  // namespace
