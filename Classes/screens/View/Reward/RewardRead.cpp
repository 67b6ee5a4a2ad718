/*
 * Turns server messages about items, sign-in, tasks, the wheel and activities into plain records,
 * and sends some of the requests that go with them. A reader takes the fields of the current frame
 * strictly in wire order, checks a count with countFits before it loops over the entries, and ends
 * with whole, whose answer it returns. Lists are appended to and never cleared here, so a record
 * should start out empty and be used only after a true return. The functions at the end work on
 * UserData and the scene tree instead of the frame.
 */
#include "View/Reward/RewardRead.h"
#include "2d/Node.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/MsgCommonRequest.h"
#include "base/UserDefault.h"

namespace {

using namespace FrameRead;

// The least bytes each entry takes on the wire (numbers at their width, texts by their length).
constexpr long kItemEntryBytes = 2 + 3 * 4 + 2;
constexpr long kMilestoneBytes = 1 + 4 + 2 + 4 + 1 + 2;
// The terms stand in the order in which signInInfo reads a day, 28 bytes with all four texts
// empty, so a field added to that loop needs its term here too. A month of 31 days takes at least
// 868 bytes.
constexpr long kDayBytes = 1 + 1 + 4 + 2 + 4 + 2 + 1 + 1 + 4 + 2 + 4 + 2;
constexpr long kCardBytes = 1 + 1 + 2 + 3 * 2;
constexpr long kDailyTaskBytes = 4 + 2 + 2 + 1 + 4 + 4 + 2;
constexpr long kDailyRewardBytes = 2 + 4 + 2;
constexpr long kPackItemBytes = 6 * 4 + 4 * 2 + 1;
constexpr long kCellBytes = 2 + 4 * 2 + 4 + 4;
constexpr long kWinnerBytes = 2 + 2;
constexpr long kActivityBytes = 4 + 2 + 2 + 2 + 1 + 1 + 2;
constexpr long kActivityTaskBytes = 4 + 4 + 2 + 1 + 4 + 4 + 2 + 2 + 2 + 2;
// Used by both activityDetail and activityClaim: the two read an item's fields in a different
// order, but the widths add up to the same 18 bytes.
constexpr long kActivityItemBytes = 4 + 4 + 2 + 4 + 2 + 2;

bool readItems(int count, std::vector<MagicDataStruct>& out, const char* reader) {
    if (!countFits(count, kItemEntryBytes, reader, "the item list")) return false;
    for (int i = 0; i < count; ++i) {
        MagicDataStruct m;
        m.MagicName = text();
        m.MagicID = i32();
        m.MagicCount = i32();
        m.MagicFID = i32();
        m.MagicPic = text();
        out.push_back(m);
    }
    return true;
}

}  // namespace

namespace RewardRead {

// The lists share one entry layout but sit between other fields, so the first must be read to its
// end before number2 is in place. If the second list fails its check, msg already holds the first
// one, and only the false return tells the caller to ignore it.
bool newItems(NewItemsMsg& msg) {
    const char* reader = "RewardRead::newItems";
    msg.number1 = i32();
    msg.kind = i32();
    msg.text1 = text();
    msg.count1 = i16();
    if (!readItems(msg.count1, msg.first, reader)) return false;
    msg.number2 = i32();
    msg.text2 = text();
    msg.count2 = i16();
    if (!readItems(msg.count2, msg.second, reader)) return false;
    msg.text3 = text();
    return whole(reader, "the new items");
}

bool signInInfo(SignInReply& r) {
    const char* reader = "RewardRead::signInInfo";
    r.signState = i8();
    r.monthNo = i8();
    r.continuousDays = i8();
    r.buqianDaysLeft = i8();
    r.buqianCost = i16();
    r.buqianKind = i8();
    r.flagCode = text();
    const int n1 = i16();
    if (!countFits(n1, kMilestoneBytes, reader, "the milestones")) return false;
    // Tells a list that was sent from one left empty: with a count of 0 the flag is false, and
    // SignInLayer keeps the milestones it already has.
    r.hasMilestones = n1 > 0;
    for (int i = 0; i < n1; ++i) {
        SignInContinuousStruct c;
        c.requiredDays = i8();
        c.value1 = i32();
        c.caption = text();
        c.value2 = i32();
        c.state = i8();
        c.text = text();
        r.milestones.push_back(c);
    }
    const int n2 = i16();
    if (!countFits(n2, kDayBytes, reader, "the days")) return false;
    r.hasDays = n2 > 0;
    for (int i = 0; i < n2; ++i) {
        SignInDayStruct d;
        d.firstByte = i8();
        d.state = i8();
        d.count = i32();
        d.name = text();
        d.itemId = i32();
        d.picture = text();
        d.doubleFlag = i8();
        d.doubleValue = i8();
        d.doubleCount = i32();
        d.doubleName = text();
        d.doubleItemId = i32();
        d.doublePicture = text();
        r.days.push_back(d);
    }
    return whole(reader, "the sign-in information");
}

bool rightCards(std::vector<RightCardRecord>& cards) {
    const char* reader = "RewardRead::rightCards";
    const int count = i8();
    if (!countFits(count, kCardBytes, reader, "the privilege cards")) return false;
    for (int i = 0; i < count; ++i) {
        RightCardRecord c;
        c.cardType = i8();
        c.status = i8();
        c.price = i16();
        c.expireTime = text();
        c.tips = text();
        c.tips2 = text();
        cards.push_back(c);
    }
    return whole(reader, "the privilege cards");
}

bool rightCardAward(RightCardAwardReply& r) {
    // The byte is not used, but it has to be taken so that the fields after it are read from the
    // right place. The bare i32() calls in other readers are there for the same reason.
    i8();
    r.kind = i8();
    r.currency = i8();
    r.amount = i32();
    r.text = text();
    return whole("RewardRead::rightCardAward", "the privilege-card reward");
}

// The notice and its address are interleaved on the wire. The notice's own MagicDesc comes last,
// behind the three address texts, and the address has its picture before its name while the notice
// has the reverse, so these lines can't be regrouped by record.
bool activityNotice(ActivityNoticeReply& r) {
    r.notice.MagicName = text();
    r.notice.MagicPic = text();
    r.notice.MagicID = i32();
    r.address.MagicPic = text();
    r.address.MagicName = text();
    r.address.MagicDesc = text();
    r.notice.MagicDesc = text();
    return whole("RewardRead::activityNotice", "the activity notice");
}

bool dailyTasks(std::vector<DailyTaskListCell>& tasks) {
    const char* reader = "RewardRead::dailyTasks";
    const int count = i16();
    if (!countFits(count, kDailyTaskBytes, reader, "the daily tasks")) return false;
    for (int i = 0; i < count; ++i) {
        DailyTaskListCell t;
        t.taskId = i32();
        t.name = text();
        t.spare = i16();
        t.status = i8();
        t.progress = i32();
        t.target = i32();
        const int n = i16();
        // A task joins the vector only after its rewards are read, so a bad reward count drops the
        // current task but leaves the earlier ones in place. The caller has to go by the return
        // value, not by the vector's size.
        if (!countFits(n, kDailyRewardBytes, reader, "a task's rewards")) return false;
        for (int k = 0; k < n; ++k) {
            MagicCell m;
            m.name = text();
            m.count = i32();
            m.picture = text();
            t.rewards.push_back(m);
        }
        tasks.push_back(t);
    }
    return whole(reader, "the daily tasks");
}

bool backpackList(BackpackListReply& r) {
    const char* reader = "RewardRead::backpackList";
    i32();
    r.flag = text();
    r.count = i16();
    if (!countFits(r.count, kPackItemBytes, reader, "the items")) return false;
    for (int i = 0; i < r.count; ++i) {
        BackpackDataStruct b;
        b.ListIndex = i;
        b.MagicID = i32();
        b.MagicCount = i32();
        b.MagicName = text();
        b.TimeOut = text();
        b.FID = i32();
        b.ComposeCount = i32();
        b.MagicParam = i32();
        b.MagicDesc = text();
        b.SaleFlag = i8();
        b.SalePrice = i32();
        b.MagicPic = text();
        r.items.push_back(b);
    }
    return whole(reader, "the items");
}

bool saleResult(int& result) {
    result = i8();
    return whole("RewardRead::saleResult", "the sale result");
}

bool itemUse(ItemUseReply& r) {
    r.result = i8();
    r.message = text();
    i32();
    r.fid = i32();
    i32();
    i32();
    r.detail = text();
    return whole("RewardRead::itemUse", "the item-use result");
}

bool turnplate(TurnplateReply& r, int slots) {
    const char* reader = "RewardRead::turnplate";
    i32();
    r.kind = i8();
    r.cost = text();
    r.help = text();
    r.tickets = i16();
    r.count = i16();
    if (!countFits(r.count, kCellBytes, reader, "the prizes")) return false;
    for (int i = 0; i < r.count; ++i) {
        TurnPlateCell c;
        c.index = i;
        c.extraValue = i16();
        c.cellId = text();
        c.wheelText = text();
        c.picture = text();
        c.itemName = text();
        c.fid = i32();
        c.itemId = i32();
        // With slots at 12 and 14 entries sent, cells ends up with 12 while r.count stays 14, so
        // loops over the cells must go by the vector's size.
        if (i < slots) r.cells.push_back(c);
    }
    return whole(reader, "the wheel's prizes");
}

bool spin(SpinReply& r) {
    i32();
    r.kind = i8();
    r.result = i16();
    r.prize = text();
    r.count = text();
    r.third = text();
    return whole("RewardRead::spin", "the spin result");
}

bool winners(WinnersReply& r) {
    const char* reader = "RewardRead::winners";
    i32();
    r.kind = i8();
    const int count = i16();
    if (!countFits(count, kWinnerBytes, reader, "the winners")) return false;
    for (int i = 0; i < count; ++i) {
        OldListCell c;
        c.text = text();
        // The key arrives as decimal text. strtoll gives 0 for text without a leading number and
        // the nearest long long limit for a value that is too large, so no line is refused because
        // of its key.
        c.key = std::strtoll(text().c_str(), nullptr, 10);
        r.winners.push_back(c);
    }
    return whole(reader, "the winners");
}

bool activityList(std::vector<std::unique_ptr<ActivityData>>& list) {
    const char* reader = "RewardRead::activityList";
    const int count = i16();
    if (!countFits(count, kActivityBytes, reader, "the activities")) return false;
    for (int i = 0; i < count; ++i) {
        auto a = std::make_unique<ActivityData>();
        a->ActivityID = i32();
        a->Type = i16();
        a->TaskType = i16();
        a->Name = text();
        a->Status = i8();
        a->Notice = i8();
        a->IconFile = text();
        list.push_back(std::move(a));
    }
    return whole(reader, "the activities");
}

bool activityDetail(ActivityInfoDetail& d) {
    const char* reader = "RewardRead::activityDetail";
    d.ActivityID = i32();
    d.Type = i16();
    d.Title = text();
    d.Content = text();
    d.Rule = text();
    d.BeginTime = text();
    d.EndTime = text();
    const int tasks = i16();
    if (!countFits(tasks, kActivityTaskBytes, reader, "the tasks")) return false;
    for (int i = 0; i < tasks; ++i) {
        // The tasks are kept as parallel vectors, where one index means the same task in all of
        // them. TaskMagics gets its empty inner list before the item count is checked, so the
        // lengths stay equal even when that check fails.
        d.TaskID.push_back(i32());
        d.TaskType.push_back(i32());
        d.TaskName.push_back(text());
        d.TaskStatus.push_back(i8());
        d.Progress.push_back(i32());
        d.TaskValue.push_back(i32());
        d.AwardCount.push_back(i16());
        d.TotalAwardCount.push_back(i16());
        d.TaskParam.push_back(text());
        d.TaskMagics.emplace_back();
        const int items = i16();
        if (!countFits(items, kActivityItemBytes, reader, "a task's items")) return false;
        for (int k = 0; k < items; ++k) {
            auto* m = new ActivityMagicData();
            d.TaskMagics.back().push_back(m);
            m->MagicID = i32();
            m->FID = i32();
            m->MagicName = text();
            m->MagicCount = i32();
            m->MagicDesc = text();
            m->MagicPic = text();
        }
    }
    return whole(reader, "the activity detail");
}

bool activityClaim(ActivityClaimReply& r) {
    const char* reader = "RewardRead::activityClaim";
    r.activityId = i32();
    r.taskId = i32();
    r.result = i8();
    r.desc = text();
    const int items = i16();
    if (!countFits(items, kActivityItemBytes, reader, "the items")) return false;
    for (int k = 0; k < items; ++k) {
        // Name and count come before FID here, while in activityDetail FID follows MagicID
        // directly, so the two loops can't share one item reader.
        ActivityMagicData m;
        m.MagicID = i32();
        m.MagicName = text();
        m.MagicCount = i32();
        m.FID = i32();
        m.MagicDesc = text();
        m.MagicPic = text();
        r.items.push_back(m);
    }
    return whole(reader, "the claim result");
}

void creditItems(const std::vector<MagicDataStruct>& items) {
    for (const MagicDataStruct& m : items) RewardRules::creditFamily(m.MagicFID, m.MagicCount);
    if (!items.empty()) UserData::getInstance()->setpModifyUserUi(true);
}

void sendItemClick(int magicId, const std::string& picture, bool giftBag) {
    const long long uid = UserData::getInstance()->getUserID();
    // The two requests carry the item id in different places. For item 7, ItemInfo sends 7 and
    // then 0, while ItemDetails sends kGameId and then 7.
    if (giftBag || picture == "1100")
        MsgCommonRequest::sendRequestInfo(uid, InfoCode::ItemInfo, magicId, 0, "");
    else
        MsgCommonRequest::sendRequestInfo(uid, InfoCode::ItemDetails, kGameId, magicId, "");
}

void sendSignInInfoRequest() {
    UserData* user = UserData::getInstance();
    std::string code;
    // The code is the one SignInLayer stored from the last reply. It goes out only while a
    // milestone list is held, because a reply may leave its lists empty and the window then draws
    // the held ones.
    if (!user->continuousArrVector.empty()) code = eng::UserDefault::getInstance()->getStringForKey("SignFlagCode", "");
    MsgCommonRequest::sendRequestInfoSigin(user->getUserID(), InfoCode::SignInInfo, kGameId, 0, code);
}

void dropChild(eng::Node* parent, int tag) {
    // A null parent counts as having no child, so callers needn't test it first. The cleanup also
    // stops the removed node's actions and timers.
    if (eng::Node* child = parent ? parent->getChildByTag(tag) : nullptr) child->removeFromParentAndCleanup(true);
}

}  // namespace RewardRead
