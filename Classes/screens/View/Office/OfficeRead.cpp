/*
 * Decodes the office replies from the one frame that FrameRead is reading. Each i8, i16, i32 or
 * text call consumes the next bytes, so the order of the statements is the message layout, and
 * values nobody needs must still be read. The readers compare an announced count with the bytes
 * left before looping and end with whole(). Results go into reference parameters, which may be
 * partly filled when a reader returns false. Only storeOfficeInfo writes to the data manager.
 */
#include "View/Office/OfficeRead.h"
#include "Control/Data/OfficeInfoData.h"
#include "Control/Data/OfficeRules.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "Control/Net/FrameRead.h"
#include "base/Console.h"

namespace {

using FrameRead::i16;
using FrameRead::i32;
using FrameRead::i8;
using FrameRead::text;

bool whole(const char* what) { return FrameRead::whole("OfficeRead", what); }
bool countFits(int count, long minBytes, const char* what) {
    return FrameRead::countFits(count, minBytes, "OfficeRead", what);
}

// A task takes 29 bytes in its head and 17 in its other passes, with an empty name.
constexpr long kTaskBytes = 46;
// Three i32 values make 12 bytes, and three empty texts of 2 bytes each make 6.
constexpr long kItemBytes = 18;
// Covers both passes over a step: 13 bytes in the first (1 + 4 + four empty texts) and 3 in the
// second (title and half flag).
constexpr long kStepBytes = 16;
constexpr long kCellBytes = 14;
constexpr long kAwardBytes = 13;

// Reads one reward list and leaves the whole() check to the caller, so true alone does not mean
// that the frame was complete.
bool awards(std::vector<AwardListCell>& list, const char* what) {
    const int n = i16();
    list.clear();
    if (!countFits(n, kAwardBytes, what)) return false;
    for (int i = 0; i < n; ++i) {
        AwardListCell a;
        a.kind = i8();
        a.picture = text();
        a.count = i32();
        a.name = text();
        a.itemId = i32();
        list.push_back(a);
    }
    return true;
}

}  // namespace

namespace OfficeRead {

bool taskList(TaskListReply& r, bool stopAtNoCost) {
    r.costType = i32();
    r.cost = i32();
    r.tasks.clear();
    r.items.clear();
    // On this early exit the notice fields keep what the caller passed in; only the costs are set
    // and the two lists emptied.
    if (stopAtNoCost && r.cost == OfficeRules::kNoCost) return whole("the office task list");
    const int n = i16();
    // whole() comes first because a count read past the end of a cut frame means nothing.
    if (!whole("the office task list") || !countFits(n, kTaskBytes, "the office task list")) return false;
    // A negative count becomes 0 here; cast directly to size_t, -1 would ask for an enormous
    // reserve and throw.
    r.tasks.reserve(size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        GameTaskListCell c;
        c.code = i32();
        c.flagA = i8();
        c.taskType = i32();
        c.roomKind = i32();
        c.taskParam = i32();
        c.status = i8();
        c.target = i32();
        c.progress = i32();
        c.category = i8();
        c.name = text();
        r.tasks.push_back(c);
    }
    // The remaining task values come field by field, not task by task. With two tasks the order is
    // flagB, flagB, zoneId, zoneId, so merging these loops would misread the frame.
    for (GameTaskListCell& c : r.tasks) c.flagB = i8();
    for (GameTaskListCell& c : r.tasks) c.zoneId = i32();
    r.notice = i8();
    r.noticeVariant = i8();
    r.noticeText = text();
    r.noticeNumber = i32();
    const int m = i16();
    if (!whole("the office task list") || !countFits(m, kItemBytes, "the office cards")) return false;
    for (int i = 0; i < m; ++i) {
        MagicDataStruct item;
        item.MagicFID = i32();
        item.MagicID = i32();
        item.MagicCount = i32();
        item.MagicPic = text();
        item.MagicName = text();
        item.MagicDesc = text();
        r.items.push_back(item);
    }
    // This last pass belongs to the tasks but follows the cards in the frame, so it cannot move up
    // to the other passes.
    for (GameTaskListCell& c : r.tasks) {
        c.extraA = i32();
        c.cardStep = i32();
        c.extraB = i32();
    }
    return whole("the office task list");
}

bool officeInfo(OfficeInfoReply& r) {
    r.count = i16();
    r.steps.clear();
    // A count of 0 returns before the status bytes, so dayStatus and weekStatus keep their earlier
    // values.
    if (r.count == 0) return whole("the office information");
    if (!countFits(r.count, kStepBytes, "the office information")) return false;
    for (int i = 0; i < r.count; ++i) {
        OfficeStep s;
        s.grade = i8();
        s.cost = i32();
        s.name = text();
        s.dayBag = text();
        s.weekBag = text();
        s.desc = text();
        r.steps.push_back(s);
    }
    r.dayStatus = i8();
    r.weekStatus = i8();
    // Titles and half flags follow the two statuses, which is why the steps are completed in a
    // second loop.
    for (OfficeStep& s : r.steps) {
        s.title = text();
        s.half = i8();
    }
    return whole("the office information");
}

void storeOfficeInfo(const OfficeInfoReply& r) {
    if (r.steps.empty()) return;
    eng::Vector<OfficeInfoData*>& list = ZQDataManager::getInstance()->getOfficeListData();
    // Clearing releases the old entries, so a plain pointer taken from this list earlier may
    // dangle afterwards.
    list.clear();
    for (const OfficeStep& s : r.steps) {
        OfficeInfoData* d = new OfficeInfoData();
        d->setOfficeGrade(s.grade);
        d->setUpdateCash(s.cost);
        d->setOfficeName(s.name);
        d->setDayMagic(s.dayBag);
        d->setWeekMagic(s.weekBag);
        d->setDesc(s.desc);
        // The reply has one day status and one week status for the whole ladder; every step gets a
        // copy.
        d->setDayMagicStatus(r.dayStatus);
        d->setWeekMagicStatus(r.weekStatus);
        d->setOfficeNickName(s.title);
        d->setOfficeLevl(s.half);
        list.pushBack(d);
        // The new object starts with one reference and pushBack adds another. Releasing ours
        // leaves the list as sole owner; without it, clear() would never free the entry.
        d->release();
    }
}

bool officeInfoIntoEmptyList() {
    // Nothing left in the frame means it was already read, so the function returns true without
    // parsing, even though the list may still be empty.
    if (!ZQDataManager::getInstance()->getOfficeListData().empty() || FrameRead::left() <= 0) return true;
    OfficeInfoReply reply;
    if (!officeInfo(reply) || reply.count == 0) return false;
    storeOfficeInfo(reply);
    return true;
}

bool privileges(PrivilegeReply& r) {
    i16();
    const int value1 = i8();
    const std::string pageText = text();
    const int value2 = i8();
    const int n = i16();
    r.cells.clear();
    if (!whole("the office privileges") || !countFits(n, kCellBytes, "the office privileges")) return false;
    r.cells.reserve(size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        TeQuanInfoListCell c;
        // The page values arrive once, ahead of the count, and are copied into each cell. With no
        // cells they are lost.
        c.pageValue1 = value1;
        c.pageText = pageText;
        c.pageValue2 = value2;
        c.rowKind = i8();
        c.pictureKind = i8();
        c.picture = text();
        c.rowValue = i32();
        c.name = text();
        c.itemId = i32();
        r.cells.push_back(c);
    }
    // Week comes before day in the frame. If the week list fails, the day list is not read and
    // r.day keeps its old content.
    if (!awards(r.week, "the week rewards") || !awards(r.day, "the day rewards")) return false;
    return whole("the office privileges");
}

bool giftList(std::vector<OfficePackListCell>& packs) {
    packs.clear();
    const int n = i16();
    eng::log("parseOfficeGiftListData count----->> %d", n);
    // A pack is at least 7 bytes with empty texts.
    if (!countFits(n, 7, "the gift list")) return false;
    for (int i = 0; i < n; ++i) {
        OfficePackListCell c;
        c.name = text();
        c.officeGrade = i16();
        c.status = i8();
        c.price = i16();
        c.desc = text();
        eng::log("parseOfficeGiftListData for----->> name = %s,officeGrade = %d,status = %d,price = %d,desc = %s",
                 c.name.c_str(), c.officeGrade, c.status, c.price, c.desc.c_str());
        packs.push_back(c);
    }
    return whole("the gift list");
}

bool vipDesc(std::vector<VipInfoListCell>& entries) {
    entries.clear();
    i16();
    const int n = i16();
    // The 6 bytes are an i32 level and an empty text, 4 + 2.
    if (!countFits(n, 6, "the VIP description")) return false;
    for (int i = 0; i < n; ++i) {
        VipInfoListCell d;
        d.level = i32();
        d.desc = text();
        entries.push_back(d);
    }
    return whole("the VIP description");
}

bool classicPrivileges(std::vector<TeQuanInfoListCell>& entries) {
    entries.clear();
    i16();
    const int n = i16();
    // Two single bytes and two empty texts give the minimum of 6.
    if (!countFits(n, 6, "the privilege description")) return false;
    for (int i = 0; i < n; ++i) {
        TeQuanInfoListCell c;
        c.pageValue1 = i8();
        c.pageText = text();
        c.name = text();
        c.pageValue2 = i8();
        entries.push_back(c);
    }
    return whole("the privilege description");
}

bool useDone(std::string& message, int& itemId) {
    // This byte and the i32 after the message are read only to reach the fields behind them;
    // dropping either call would shift the message or the item id.
    i8();
    message = text();
    i32();
    itemId = i32();
    return whole("the item-use result");
}

}  // namespace OfficeRead
