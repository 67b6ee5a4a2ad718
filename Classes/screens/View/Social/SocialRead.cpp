/*
 * Decodes friend and guild replies by pulling fields one after another from the current frame, so
 * the order of the reads is the wire layout and cannot be rearranged. List readers clear their
 * record, check the announced count against a minimum entry size, loop over the entries and then
 * read any later blocks that add fields to the same entries. A closing call to whole decides
 * whether the result may be used.
 */
#include "View/Social/SocialRead.h"
#include "View/Social/GuildKinds.h"
#include "Control/Net/FrameRead.h"
#include "View/Social/FriendRow.h"

namespace {

using FrameRead::i16;
using FrameRead::i32;
using FrameRead::i8;
using FrameRead::text;

constexpr const char* kReader = "SocialRead";

bool whole(const char* what) { return FrameRead::whole(kReader, what); }
// Called before a loop starts, so that an impossible count is turned down before any entries are
// built for it.
bool countFits(int count, long minBytes, const char* what) {
    return FrameRead::countFits(count, minBytes, kReader, what);
}

// The smallest entries, with empty texts.
constexpr long kPlayerBytes = 23;
constexpr long kApplicationBytes = 19;
constexpr long kGuildBytes = 17;
// Four ints, four single bytes and three empty texts of two bytes each make 16 + 4 + 6 = 26. The
// byte and the frame text that follow in later blocks are not counted.
constexpr long kMemberBytes = 26;
// Two ints and two empty texts: 4 + 4 + 2 + 2 = 12.
constexpr long kJoinBytes = 12;

// A row of 1.1.67, its fixed part. The reply has no VIP status: an applicant shows no VIP colour.
FriendData* readApplicationRow() {
    auto* f = new FriendData();
    f->autorelease();
    f->setmMsgId(i32());
    f->setmStatus(i8());
    f->setmUserId(i32());
    f->setmUserIconId(i32());
    f->setmUserNickName(text());
    f->setmGrade(i32());
    f->setmOnline(i8());
    f->setmLastTime(text());
    // The flags and the relationship are not in the reply, so they get fixed values instead of
    // reads.
    f->setmDonateFlag(-1);
    f->setmReceiveFlag(-1);
    f->setmRelationship(0);
    f->setm_VipStatus(1);
    return f;
}

}  // namespace

namespace SocialRead {

bool friendPage(FriendPage& p) {
    p.rows.clear();
    p.kind = i8();
    p.limit = i16();
    p.total = i16();
    p.count = i16();
    // The header must be whole first, since a count taken from a frame that is already cut short
    // means nothing.
    if (!whole("the player list") || !countFits(p.count, kPlayerBytes, "the player list")) return false;
    for (int i = 0; i < p.count; ++i) p.rows.pushBack(FriendRow::readPlayer(false));
    // The later blocks run by field, not by row. For rows A and B the frame holds level A, level
    // B, then frame and VIP of A, frame and VIP of B, then status A, status B. Merging these loops
    // would assign values to the wrong fields.
    for (FriendData* f : p.rows) f->setmOfficeLevel(i8());
    for (FriendData* f : p.rows) {
        f->setm_IconFramePic(text());
        f->setm_Vip(i16());
    }
    for (FriendData* f : p.rows) f->setm_VipStatus(i8());
    if (whole("the player list")) return true;
    // The rows may be only partly filled when a later block is cut short, so none are handed out.
    p.rows.clear();
    return false;
}

bool friendApplications(FriendApplications& a) {
    a.rows.clear();
    a.total = i16();
    a.count = i16();
    if (!whole("the application list") || !countFits(a.count, kApplicationBytes, "the application list"))
        return false;
    for (int i = 0; i < a.count; ++i) a.rows.pushBack(readApplicationRow());
    for (FriendData* f : a.rows) f->setmOfficeLevel(i8());
    // Unlike friendPage, no status block follows this one.
    for (FriendData* f : a.rows) {
        f->setm_IconFramePic(text());
        f->setm_Vip(i16());
    }
    if (whole("the application list")) return true;
    a.rows.clear();
    return false;
}

bool guildInfo(GuildInfoReply& r, const MyGuildInfoStruct& base) {
    r.result = i8();
    r.kind = i8();
    r.text = text();
    // Starting from the base keeps the values of fields this reply does not carry.
    r.guild = base;
    // For other results the frame is read only up to the text, and the guild stays equal to the
    // base.
    if (r.result != GuildInfoResult::Ok) return whole("the guild information");
    MyGuildInfoStruct& g = r.guild;
    g.myRank = i8();
    g.benefitCount = i32();
    g.bonusCount = i32();
    g.infoValue4 = i32();
    g.guildName = text();
    g.guildIcon = i32();
    g.guildId = i32();
    g.guildPoints = i32();
    g.guildCash = i32();
    g.fame = i32();
    g.fameNeeded = i32();
    g.guildLevel = i16();
    g.guildNotice = text();
    g.myContribution = i32();
    g.memberCount = i16();
    g.maxMembers = i16();
    g.myCanTalk = i8() == 1;
    g.redDotMarks = text();
    return whole("the guild information");
}

bool guildList(GuildList& l) {
    l.guilds.clear();
    l.total = i16();
    // This text is not used but must be read to bring the next read to the count.
    text();
    const int count = i16();
    if (!countFits(count, kGuildBytes, "the guild list")) return false;
    for (int i = 0; i < count; ++i) {
        GuildInfoStruct g;
        g.guildIcon = i32();
        g.guildId = i32();
        g.guildName = text();
        g.guildLevel = i16();
        g.memberCount = i16();
        g.maxMembers = i16();
        g.isApplied = i8() == 1;
        l.guilds.push_back(g);
    }
    // On false the entries read so far remain in the list, so the caller must test the result
    // before using them.
    return whole("the guild list");
}

bool guildMembers(GuildMemberPage& p) {
    p.members.clear();
    p.memberCount = i16();
    p.stamp = text();
    const int count = i16();
    if (!countFits(count, kMemberBytes, "the member list")) return false;
    for (int i = 0; i < count; ++i) {
        MyGuildMemberInfoStruct m;
        m.nickName = text();
        m.userId = i32();
        m.memberText = text();
        m.memberValue1 = i8();
        m.memberRank = i8();
        m.contribution = i32();
        m.headId = i32();
        m.memberValue2 = i8();
        // Any value other than Muted counts as being allowed to talk.
        m.canTalk = i8() != GuildMemberTalk::Muted;
        m.weekContribution = i32();
        m.lastLoginTime = text();
        p.members.push_back(m);
    }
    // One unused byte per member stands before the frame ids; skipping these reads would shift
    // every id that follows.
    for (size_t i = 0; i < p.members.size(); ++i) i8();
    for (MyGuildMemberInfoStruct& m : p.members) m.headFrameId = text();
    return whole("the member list");
}

bool guildJoinList(GuildJoinPage& p) {
    p.applications.clear();
    p.userIds.clear();
    p.extras.clear();
    p.total = i16();
    p.stamp = text();
    const int count = i16();
    if (!countFits(count, kJoinBytes, "the application list")) return false;
    for (int i = 0; i < count; ++i) {
        GuildJoinStruct j;
        j.headId = i32();
        j.nickName = text();
        j.lastLoginTime = text();
        j.applyId = i32();
        p.applications.push_back(j);
    }
    // The ids carry their own count, which may differ from the number of applications, so a user
    // must check the size before indexing by position.
    const int ids = i16();
    if (!countFits(ids, 4, "the applicants' ids")) return false;
    for (int i = 0; i < ids; ++i) p.userIds.push_back(i32());
    const int extras = i16();
    // Each extra is a byte and a text here and a byte and a text further on.
    if (!countFits(extras, 6, "the applicants' extras")) return false;
    for (int i = 0; i < extras; ++i) {
        GuildJoinExtra e;
        e.value3 = i8();
        e.text1 = text();
        p.extras.push_back(e);
    }
    // value4 and frame come in two separate blocks after all value3 and text1 pairs, so the extras
    // are completed in place.
    for (GuildJoinExtra& e : p.extras) e.value4 = i8();
    for (GuildJoinExtra& e : p.extras) e.frame = text();
    return whole("the application list");
}

bool guildDaily(GuildDailyPage& p) {
    p.lines.clear();
    p.total = i16();
    p.stamp = text();
    const int count = i16();
    // An empty line still takes two bytes, so 10 announced lines need at least 20 bytes.
    if (!countFits(count, 2, "the daily record")) return false;
    for (int i = 0; i < count; ++i) p.lines.push_back(text());
    return whole("the daily record");
}

bool guildContribList(GuildContribPage& p) {
    p.rows.clear();
    p.stamp = text();
    p.count = i16();
    if (!countFits(p.count, 8, "the contribution list")) return false;
    for (int i = 0; i < p.count; ++i) {
        GuildContribEntry e;
        e.contribValue1 = i32();
        e.contribValue2 = i32();
        p.rows.push_back(e);
    }
    return whole("the contribution list");
}

bool guildManage(GuildManageResult& r) {
    r.target = i32();
    r.kind = i8();
    r.ok = i8();
    r.message = text();
    r.value = i32();
    // Two further ints are read and dropped, so a frame that ends before them is refused.
    i32();
    i32();
    return whole("the guild operation result");
}

}  // namespace SocialRead
