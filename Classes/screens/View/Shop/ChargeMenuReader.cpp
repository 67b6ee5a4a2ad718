/*
 * Turns charge messages into records, one function per message. The FrameRead calls take no
 * source, they draw on one shared current message, so the order of the reads is the message layout
 * and a value that is not kept must still be read. Each reader resets its output, checks the
 * announced count against the smallest entry size before looping, and finishes by checking that
 * the message was whole. A false result can leave the output partly filled, so callers must test
 * it first.
 */
#include "View/Shop/ChargeMenuReader.h"
#include <string>
#include "Control/Net/FrameRead.h"
#include "base/Console.h"

namespace {

// Smallest wire size of an item and of a reward (every text empty).
constexpr long kMenuItemBytes = 61;
// The sum of the fields read per item, with two bytes for an empty text: 15 for id, name, icon,
// charge type, command and menu data is 13, then 16 for four numbers, 4 for two descriptions, 4
// for the magic id and 1 for the reward count. A field added to the loop must be added here.
constexpr long kQuickItemBytes = 38;
constexpr long kRewardBytes = 16;
constexpr long kResultEntryBytes = 16;
constexpr long kAddListNewBytes = 8;
constexpr long kAddListBytes = 11;
constexpr long kLogLineBytes = 2;
constexpr long kPrivilegeBytes = 6;

using FrameRead::i16;
using FrameRead::i32;
using FrameRead::i8;
using FrameRead::text;
using FrameRead::u16;

constexpr const char* kReader = "ChargeMenuReader";

bool whole(const char* what) { return FrameRead::whole(kReader, what); }
bool countFits(int count, long minBytes, const char* what) { return FrameRead::countFits(count, minBytes, kReader, what); }

// The rewards of an item: MagicNum entries of id, name, count, fid, picture, one after another.
bool readRewards(QVChargeData& c, const char* what) {
    const int n = i8();
    c.setMagicNum(n);
    // The count is a signed byte. A negative one takes no further bytes, so the item is kept
    // without rewards and reading goes on right after the count.
    if (n < 0) {
        eng::log("ChargeMenuReader: item %d with %d rewards, counted as none", c.getItemId(), n);
        c.setMagicNum(0);
        return true;
    }
    if (!countFits(n, kRewardBytes, what)) return false;
    // Each reward whole, one after another, by its wire names.
    for (int i = 0; i < n; ++i) {
        const int MagicId = i32();
        const std::string MagicName = text();
        const int MagicCount = i32();
        const int MagicFID = i32();
        const std::string MagicPicInfo = text();
        // The five lists stay in step: index i in each belongs to the same reward, and MagicNum is
        // their common length.
        c.getMagicIds().push_back(MagicId);
        c.getMagicNames().push_back(MagicName);
        c.getMagicCounts().push_back(MagicCount);
        c.getMagicFIDs().push_back(MagicFID);
        c.getMagicPicInfos().push_back(MagicPicInfo);
    }
    return true;
}

// A new record owned by the list it goes into (no autorelease: readers run outside frames too).
eng::RefPtr<QVChargeData> newItem() {
    QVChargeData* c = new QVChargeData();
    eng::RefPtr<QVChargeData> held(c);
    // Construction counts one reference and the RefPtr adds a second; giving back the first leaves
    // the returned pointer as the only owner.
    c->release();
    return held;
}

}  // namespace

namespace ChargeMenuReader {

bool readChargeMenu(ChargeMenuReply& out) {
    out = ChargeMenuReply();
    out.menuId = i32();
    out.kind = i8();
    out.position = i8();
    out.vipGradeInfo = text();
    out.count = i16();
    if (!countFits(out.count, kMenuItemBytes, "the charge menu")) return false;
    for (int i = 0; i < out.count; ++i) {
        eng::RefPtr<QVChargeData> c = newItem();
        // The header's position is not the items': an order carries 0.
        c->setPosition(0);
        c->setMenuId(out.menuId);
        c->setItemId(i32());
        c->setName(text());
        c->setIcon(text());
        c->setHot(i8());
        c->setCashType(i8());
        c->setChargeType(i8());
        c->setToUser(i8());
        c->setSendTo(text());
        c->setCommand(text());
        c->setMenuData(text());
        c->setDisplayMoney(i32());
        c->setMoney(i32());
        c->setSP(i32());
        c->setSPServiceId(i32());
        c->setCash(i32());
        c->setDonateCash(i32());
        c->setMenuKey(text());
        c->setDescripition1(text());
        c->setDescripition2(text());
        c->setDescripition3(text());
        c->setConfirm(i8());
        c->setSmsType(i16());
        c->setSmsOrder(text());
        c->setMenuType(i8());
        c->setTMagicId(i32());
        // Checked per item, before it is stored, so an item cut short never reaches the list.
        // Items read earlier stay in out, which can then hold fewer than out.count.
        if (!readRewards(*c, "the charge menu's rewards") || !whole("the charge menu")) return false;
        out.items.push_back(c);
    }
    return whole("the charge menu");
}

// The items here share one cash type and price, sent once in the header and copied into each
// record. copyPosition decides whether they also take the header's position or carry 0.
bool readQuickChargeMenu(QuickChargeReply& out, bool copyPosition) {
    out = QuickChargeReply();
    out.reqType = i8();
    out.position = i8();
    out.title = text();
    out.cashType = i8();
    out.displayMoney = i32();
    out.money = i32();
    out.count = i16();
    if (!countFits(out.count, kQuickItemBytes, "the quick-charge menu")) return false;
    for (int i = 0; i < out.count; ++i) {
        eng::RefPtr<QVChargeData> c = newItem();
        c->setPosition(copyPosition ? out.position : 0);
        c->setCashType(out.cashType);
        c->setDisplayMoney(out.displayMoney);
        c->setMoney(out.money);
        c->setItemId(i32());
        c->setName(text());
        c->setIcon(text());
        c->setChargeType(i8());
        c->setCommand(text());
        c->setMenuData(text());
        c->setSP(i32());
        c->setSPServiceId(i32());
        c->setCash(i32());
        c->setDonateCash(i32());
        c->setDescripition1(text());
        c->setDescripition2(text());
        i32();  // the item's magic id: this menu does not pass it on
        if (!readRewards(*c, "the quick-charge menu's rewards") || !whole("the quick-charge menu")) return false;
        out.items.push_back(c);
    }
    return whole("the quick-charge menu");
}

// Reads whose result is dropped only step over fields that ChargeResultData does not keep. The
// entries in the loop are skipped the same way; just their count survives.
bool readChargeResult(ChargeResultData& out, bool withTotals) {
    out = ChargeResultData();
    i32();
    out.result = i8();
    out.notice = text();
    out.purchaseKind = i8();
    out.menuKind = i8();
    text();
    text();
    out.newBalance = text();
    out.newMenuData = text();
    i32();
    text();
    out.diamondsSpent = i32();
    out.itemId = text();
    out.vipInfo = text();
    i32();
    out.count = i8();
    if (!countFits(out.count, kResultEntryBytes, "the charge result")) return false;
    for (int i = 0; i < out.count; ++i) {
        i32();
        text();
        i32();
        i32();
        text();
    }
    // These two texts stand at the very end, so withTotals has to match the form of the message
    // being read.
    if (withTotals) {
        out.diamondTotal = text();
        out.goldTotal = text();
    }
    return whole("the charge result");
}

bool readChargeAddListNew(std::vector<chargeListDataNew>& out) {
    out.clear();
    i32();
    const int count = i16();
    if (!countFits(count, kAddListNewBytes, "the purchase history")) return false;
    // Rows are stored without a check of their own; only the final test tells whether they are all
    // sound.
    for (int i = 0; i < count; ++i) {
        chargeListDataNew row;
        row.amount = i32();
        row.before = text();
        row.after = text();
        out.push_back(row);
    }
    return whole("the purchase history");
}

bool readChargeAddList(std::vector<chargeListData>& out) {
    out.clear();
    i32();
    const int count = i16();
    if (!countFits(count, kAddListBytes, "the charge add list")) return false;
    for (int i = 0; i < count; ++i) {
        chargeListData row;
        row.first = i32();
        row.text = text();
        row.flag = i8();
        row.last = i32();
        out.push_back(row);
    }
    return whole("the charge add list");
}

bool readBankBeanList(BankBeanLog& out) {
    out = BankBeanLog();
    i32();
    out.type = i8();
    // Read unsigned, unlike the other counts, so a log of more than 32767 lines does not turn
    // negative.
    const int count = u16();
    if (!countFits(count, kLogLineBytes, "the currency log")) return false;
    for (int i = 0; i < count; ++i) out.lines.push_back(text());
    return whole("the currency log");
}

bool readVipPrivilegeDesc(std::vector<std::string>& out) {
    out.clear();
    const int count = i16();
    if (!countFits(count, kPrivilegeBytes, "the VIP privileges")) return false;
    for (int i = 0; i < count; ++i) {
        // Each privilege starts with a number that is not kept; without this read the text would
        // be taken from the wrong place.
        i32();
        out.push_back(text());
    }
    return whole("the VIP privileges");
}

}  // namespace ChargeMenuReader
