#include "View/Shop/ChargeMenuReader.h"
#include <string>
#include "Control/Net/SocketClient.h"
#include "base/Console.h"

namespace {

// Smallest wire size of an item and of a reward (every text empty).
constexpr long kMenuItemBytes = 61;
constexpr long kQuickItemBytes = 38;
constexpr long kRewardBytes = 16;
constexpr long kResultEntryBytes = 16;
constexpr long kAddListNewBytes = 8;
constexpr long kAddListBytes = 11;
constexpr long kLogLineBytes = 2;

std::string text(SocketClient& s) {
    const char* t = s.ReadString();
    return t ? std::string(t) : std::string();
}

// The rewards of an item: MagicNum entries of id, name, count, fid, picture, one after another.
bool readRewards(SocketClient& s, QVChargeData& c) {
    const int n = s.ReadChar();
    c.setMagicNum(n);
    if (n < 0) {
        eng::log("ChargeMenuReader: item %d with %d rewards, counted as none", c.getItemId(), n);
        c.setMagicNum(0);
        return true;
    }
    if (!s.CheckCount(n, kRewardBytes)) return false;
    for (int i = 0; i < n; ++i) {
        c.getMagicIds().push_back(s.ReadInt());
        c.getMagicNames().push_back(text(s));
        c.getMagicCounts().push_back(s.ReadInt());
        c.getMagicFIDs().push_back(s.ReadInt());
        c.getMagicPicInfos().push_back(text(s));
    }
    return true;
}

// A new record owned by the list it goes into (no autorelease: readers run outside frames too).
eng::RefPtr<QVChargeData> newItem() {
    QVChargeData* c = new QVChargeData();
    eng::RefPtr<QVChargeData> held(c);
    c->release();
    return held;
}

bool whole(SocketClient& s, const char* what) {
    if (!s.IsFrameOverrun()) return true;
    eng::log("ChargeMenuReader: %s cut short, dropped", what);
    return false;
}

}  // namespace

namespace ChargeMenuReader {

bool readChargeMenu(SocketClient& s, ChargeMenuReply& out) {
    out = ChargeMenuReply();
    out.menuId = s.ReadInt();
    out.kind = s.ReadChar();
    out.position = s.ReadChar();
    out.vipGradeInfo = text(s);
    out.count = s.ReadShort();
    if (!s.CheckCount(out.count, kMenuItemBytes)) return whole(s, "charge menu");
    for (int i = 0; i < out.count; ++i) {
        eng::RefPtr<QVChargeData> c = newItem();
        // The header's position is not the items': an order carries 0.
        c->setPosition(0);
        c->setMenuId(out.menuId);
        c->setItemId(s.ReadInt());
        c->setName(text(s));
        c->setIcon(text(s));
        c->setHot(s.ReadChar());
        c->setCashType(s.ReadChar());
        c->setChargeType(s.ReadChar());
        c->setToUser(s.ReadChar());
        c->setSendTo(text(s));
        c->setCommand(text(s));
        c->setMenuData(text(s));
        c->setDisplayMoney(s.ReadInt());
        c->setMoney(s.ReadInt());
        c->setSP(s.ReadInt());
        c->setSPServiceId(s.ReadInt());
        c->setCash(s.ReadInt());
        c->setDonateCash(s.ReadInt());
        c->setMenuKey(text(s));
        c->setDescripition1(text(s));
        c->setDescripition2(text(s));
        c->setDescripition3(text(s));
        c->setConfirm(s.ReadChar());
        c->setSmsType(s.ReadShort());
        c->setSmsOrder(text(s));
        c->setMenuType(s.ReadChar());
        c->setTMagicId(s.ReadInt());
        if (!readRewards(s, *c) || s.IsFrameOverrun()) return whole(s, "charge menu");
        out.items.push_back(c);
    }
    return whole(s, "charge menu");
}

bool readQuickChargeMenu(SocketClient& s, QuickChargeReply& out, bool copyPosition) {
    out = QuickChargeReply();
    out.reqType = s.ReadChar();
    out.position = s.ReadChar();
    out.title = text(s);
    out.cashType = s.ReadChar();
    out.displayMoney = s.ReadInt();
    out.money = s.ReadInt();
    out.count = s.ReadShort();
    if (!s.CheckCount(out.count, kQuickItemBytes)) return whole(s, "quick-charge menu");
    for (int i = 0; i < out.count; ++i) {
        eng::RefPtr<QVChargeData> c = newItem();
        c->setPosition(copyPosition ? out.position : 0);
        c->setCashType(out.cashType);
        c->setDisplayMoney(out.displayMoney);
        c->setMoney(out.money);
        c->setItemId(s.ReadInt());
        c->setName(text(s));
        c->setIcon(text(s));
        c->setChargeType(s.ReadChar());
        c->setCommand(text(s));
        c->setMenuData(text(s));
        c->setSP(s.ReadInt());
        c->setSPServiceId(s.ReadInt());
        c->setCash(s.ReadInt());
        c->setDonateCash(s.ReadInt());
        c->setDescripition1(text(s));
        c->setDescripition2(text(s));
        s.ReadInt();  // the item's magic id: this menu does not pass it on
        if (!readRewards(s, *c) || s.IsFrameOverrun()) return whole(s, "quick-charge menu");
        out.items.push_back(c);
    }
    return whole(s, "quick-charge menu");
}

bool readChargeResult(SocketClient& s, ChargeResultData& out, bool withTotals) {
    out = ChargeResultData();
    s.ReadInt();
    out.result = s.ReadChar();
    out.notice = text(s);
    out.purchaseKind = s.ReadChar();
    out.menuKind = s.ReadChar();
    text(s);
    text(s);
    out.newBalance = text(s);
    out.newMenuData = text(s);
    s.ReadInt();
    text(s);
    out.diamondsSpent = s.ReadInt();
    out.itemId = text(s);
    out.vipInfo = text(s);
    s.ReadInt();
    out.count = s.ReadChar();
    if (!s.CheckCount(out.count, kResultEntryBytes)) return whole(s, "charge result");
    for (int i = 0; i < out.count; ++i) {
        s.ReadInt();
        text(s);
        s.ReadInt();
        s.ReadInt();
        text(s);
    }
    if (withTotals) {
        out.diamondTotal = text(s);
        out.goldTotal = text(s);
    }
    return whole(s, "charge result");
}

bool readChargeAddListNew(SocketClient& s, std::vector<chargeListDataNew>& out) {
    out.clear();
    s.ReadInt();
    const int count = s.ReadShort();
    if (!s.CheckCount(count, kAddListNewBytes)) return whole(s, "purchase history");
    for (int i = 0; i < count; ++i) {
        chargeListDataNew row;
        row.amount = s.ReadInt();
        row.before = text(s);
        row.after = text(s);
        out.push_back(row);
    }
    return whole(s, "purchase history");
}

bool readChargeAddList(SocketClient& s, std::vector<chargeListData>& out) {
    out.clear();
    s.ReadInt();
    const int count = s.ReadShort();
    if (!s.CheckCount(count, kAddListBytes)) return whole(s, "charge add list");
    for (int i = 0; i < count; ++i) {
        chargeListData row;
        row.first = s.ReadInt();
        row.text = text(s);
        row.flag = s.ReadChar();
        row.last = s.ReadInt();
        out.push_back(row);
    }
    return whole(s, "charge add list");
}

bool readBankBeanList(SocketClient& s, BankBeanLog& out) {
    out = BankBeanLog();
    s.ReadInt();
    out.type = s.ReadChar();
    const int count = s.ReadUnsignedShort();
    if (!s.CheckCount(count, kLogLineBytes)) return whole(s, "currency log");
    for (int i = 0; i < count; ++i) out.lines.push_back(text(s));
    return whole(s, "currency log");
}

}  // namespace ChargeMenuReader
