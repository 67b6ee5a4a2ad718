// The lobby's guild readers: each frees the guild command gate, reads its reply into the guild
// records of the player state and then opens, redraws or closes the guild window and its dialogs.
#include <vector>
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/SocialRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildContribListLayer.h"
#include "View/Social/GuildKinds.h"
#include "View/Social/GuildResults.h"
#include "View/Social/GuildDailyRecordLayer.h"
#include "View/Social/GuildLayer.h"
#include "View/Social/GuildLevelUpLayer.h"
#include "View/Social/GuildLevelUpTipLayer.h"
#include "View/Social/GuildMemberLayer.h"
#include "View/Social/GuildNameEditLayer.h"
#include "View/Social/GuildNoticeEditLayer.h"
#include "View/Social/SocialRead.h"
#include "base/Console.h"

namespace {

UserData* user() { return UserData::getInstance(); }
// Handed out by reference, so the readers below change the player state itself and have nothing to
// write back.
MyGuildInfoStruct& guild() { return UserData::getInstance()->myGuild; }

// Closes the window of type T that stands under the tag. With none open nothing happens, so
// callers need not check first.
template <class T>
void removeWindow(int tag) {
    if (T* w = findWindow<T>(tag)) w->removeFromParentAndCleanup(true);
}

// The open guild window, or a new one centred on the running scene.
GuildLayer* openGuild(bool* created = nullptr) {
    // Reusing the open window keeps a single one under the tag and leaves its current page alone.
    // The created flag is written only for a new window, so a caller that passes one has to set it
    // to false beforehand.
    if (GuildLayer* open = findWindow<GuildLayer>(LobbyTag::Guild)) return open;
    GuildLayer* w = GuildLayer::create();
    if (!w) return nullptr;
    GuildLayer::centre(w);
    addToRunning(w, 200, LobbyTag::Guild);
    if (created) *created = true;
    return w;
}

// Redraws the guild window if it is open. Unlike openGuild it never brings one up, so a result
// that arrives after the player closed the window does not open it again.
void updateOpenGuild() {
    if (GuildLayer* w = findWindow<GuildLayer>(LobbyTag::Guild)) w->UpdateView();
}

// A member list by last login or by weekly contribution; any other order is the default list.
bool isSortedOrder(int order) { return order == GuildMemberOrder::ByLogin || order == GuildMemberOrder::ByWeek; }

// Picks the member list and the stamp map that belong together: ByWeek gives membersByWeek with
// weekStamps, an order that is neither ByLogin nor ByWeek gives members with memberStamps. Both
// pointers lead into the player state and are never null. The pair must not be mixed, since
// applyStamp takes the two as one unit.
std::vector<MyGuildMemberInfoStruct>* listOfOrder(int order, std::map<int, std::string>** stamps) {
    MyGuildInfoStruct& g = guild();
    if (order == GuildMemberOrder::ByLogin) {
        *stamps = &g.loginStamps;
        return &g.membersByLogin;
    }
    if (order == GuildMemberOrder::ByWeek) {
        *stamps = &g.weekStamps;
        return &g.membersByWeek;
    }
    *stamps = &g.memberStamps;
    return &g.members;
}

// Every kept copy of a member takes the change.
template <class Change>
void changeMember(int userId, Change change) {
    // The three lists are filled by separate requests, so a member may stand in one and be absent
    // from another; a list without the member is skipped.
    MyGuildInfoStruct& g = guild();
    for (std::vector<MyGuildMemberInfoStruct>* list : {&g.membersByLogin, &g.membersByWeek, &g.members})
        if (MyGuildMemberInfoStruct* m = SocialRules::memberOf(*list, userId)) change(*m);
}

// Takes the member out of the three kept lists. The stored memberCount is not touched here; the
// next member page writes it.
void removeMember(int userId) {
    MyGuildInfoStruct& g = guild();
    for (std::vector<MyGuildMemberInfoStruct>* list : {&g.membersByLogin, &g.membersByWeek, &g.members})
        for (auto it = list->begin(); it != list->end(); ++it)
            if (it->userId == userId) {
                // The erase makes the iterator invalid, so the inner loop has to end at once; the
                // outer one then goes on to the next list.
                list->erase(it);
                break;
            }
}

}  // namespace

void LobbyScene::parseGuildInfoList() {
    // The gate is freed before the checks below, because each of them can return early; freed
    // later, a dropped or unreadable reply would leave it shut.
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    UserData* u = user();
    // Both operations are answered by this message type, and lastGuildOp tells them apart. After a
    // different command the reply is dropped, so it cannot replace the list or turn the page.
    if (u->lastGuildOp != GuildOp::ListPage && u->lastGuildOp != GuildOp::Search) return;
    SocialRead::GuildList reply;
    if (!SocialRead::guildList(reply)) return;
    u->guildListTotal = reply.total;
    // The list is replaced, not merged: it holds one page or one search at a time. The index that
    // applied() checks later refers to this list.
    u->guildList = reply.guilds;
    if (GuildLayer* w = openGuild()) {
        w->setCurPage(u->lastGuildOp == GuildOp::Search ? GuildPage::SearchResult : GuildPage::GuildList);
        w->UpdateView();
    }
}

// Merges one page of members into the list of the order that was asked for, then shows it. Order
// and page come from the arguments of the last command, so the reply is taken only while that
// command was a member page.
void LobbyScene::parseGuildMemberListInfo() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    UserData* u = user();
    if (u->lastGuildOp != GuildOp::MemberPage) return;
    SocialRead::GuildMemberPage page;
    if (!SocialRead::guildMembers(page)) return;
    // Copied before infoAfterFirstPage is called, so the rest of the function keeps the order and
    // page of the answered command whatever that call does to the stored arguments.
    const int order = u->lastGuildArg3, key = u->lastGuildArg1;
    guild().memberCount = page.memberCount;
    // Page 1 of the default list also sets off the guild info step. Later pages and the two sorted
    // lists do not: key 2, or key 1 with ByWeek, passes by.
    if (!isSortedOrder(order) && key == 1) GuildCommands::infoAfterFirstPage();
    std::map<int, std::string>* stamps = nullptr;
    std::vector<MyGuildMemberInfoStruct>* list = listOfOrder(order, &stamps);
    // The stamp is settled against the rows already kept, before the new ones join them. In the
    // other order this reply's own rows would be among those the stamp is applied to.
    SocialRules::applyStamp(*stamps, *list, key, page.stamp);
    SocialRules::mergeMembers(*list, page.members);
    if (GuildLayer* open = findWindow<GuildLayer>(LobbyTag::Guild)) {
        // A sorted list brings its own page to the front. The default list only redraws the
        // current page, and not while the applications are shown, so a member refresh does not
        // disturb them.
        if (isSortedOrder(order)) {
            open->setCurPage(order == GuildMemberOrder::ByLogin ? GuildPage::MembersByLogin : GuildPage::MembersByWeek);
            open->UpdateView();
        } else if (open->getCurPage() != GuildPage::Applications) {
            open->UpdateView();
        }
        return;
    }
    // Reached when no guild window was open: the members are already stored, and a new window
    // comes up.
    openGuild();
}

// Merges one page of applications into joinList by applyId, fills in the later groups of the
// reply, and shows the applications page.
void LobbyScene::parseGuildJoinListRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    UserData* u = user();
    if (u->lastGuildOp != GuildOp::JoinPage) return;
    SocialRead::GuildJoinPage page;
    if (!SocialRead::guildJoinList(page)) return;
    MyGuildInfoStruct& g = guild();
    const std::vector<GuildJoinStruct>& got = page.applications;
    const std::vector<int>& ids = page.userIds;
    const std::vector<SocialRead::GuildJoinExtra>& extras = page.extras;
    g.joinTotal = page.total;
    SocialRules::applyStamp(g.joinStamps, g.joinList, u->lastGuildArg1, page.stamp);
    for (const GuildJoinStruct& j : got) {
        // A known application has three fields refreshed and keeps its place; an unknown one is
        // appended. With 5 and 7 kept and 7 and 9 in the reply, the list becomes 5, 7, 9. An id
        // repeated within the reply therefore adds no second row.
        if (GuildJoinStruct* old = SocialRules::joinOf(g.joinList, j.applyId)) {
            old->headId = j.headId;
            old->nickName = j.nickName;
            old->lastLoginTime = j.lastLoginTime;
        } else {
            g.joinList.push_back(j);
        }
    }
    // The later groups go by position in this reply, each onto the application of that position.
    for (size_t k = 0; k < got.size(); ++k) {
        // Looked up by id again, because a position in the reply is not a position in the kept
        // list: in the example above application 7 is first in the reply but second in joinList.
        GuildJoinStruct* j = SocialRules::joinOf(g.joinList, got[k].applyId);
        if (!j) continue;
        // The groups may be shorter than the list of applications. A row without a partner keeps
        // the values it already has.
        if (k < ids.size()) j->userId = ids[k];
        if (k < extras.size()) {
            j->joinValue3 = extras[k].value3;
            j->joinText1 = extras[k].text1;
            j->joinValue4 = extras[k].value4;
            j->headFrameId = extras[k].frame;
        }
    }
    if (GuildLayer* w = openGuild()) {
        w->setCurPage(GuildPage::Applications);
        w->UpdateView();
    }
}

void LobbyScene::parseGuildDailyRecordRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    SocialRead::GuildDailyPage page;
    if (!SocialRead::guildDaily(page)) return;
    MyGuildInfoStruct& g = guild();
    g.recordTotal = page.total;
    SocialRules::applyStamp(g.recordStamps, g.dailyRecords, user()->lastGuildArg1, page.stamp);
    // Lines are appended in reply order without a comparison to those kept, so the stamp step
    // before this decides alone which older lines remain.
    g.dailyRecords.insert(g.dailyRecords.end(), page.lines.begin(), page.lines.end());
    // The dialog is built anew instead of redrawn. The old one goes first, so that two never stand
    // under the same tag.
    removeWindow<GuildDailyRecordLayer>(LobbyTag::GuildDailyRecord);
    if (GuildDailyRecordLayer* d = GuildDailyRecordLayer::create()) {
        GuildLayer::centre(d);
        addToRunning(d, 200, LobbyTag::GuildDailyRecord);
    }
}

void LobbyScene::parseGuildContribListRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    SocialRead::GuildContribPage page;
    if (!SocialRead::guildContribList(page)) return;
    MyGuildInfoStruct& g = guild();
    // A changed stamp empties the list even if the reply brings no rows. With stamp 5 kept, a
    // reply of stamp 5 and count 0 leaves the rows as they are, while stamp 6 and count 0 leaves
    // none; a count above 0 replaces them in both cases.
    if (page.stamp != g.contribStamp) g.contribList.clear();
    g.contribStamp = page.stamp;
    if (page.count > 0) g.contribList = page.rows;
    removeWindow<GuildContribListLayer>(LobbyTag::GuildContrib);
    // The contribution dialog belongs to the guild window: if that was closed in the meantime, the
    // rows are stored but no dialog opens.
    if (!findWindow<GuildLayer>(LobbyTag::Guild)) return;
    if (GuildContribListLayer* d = GuildContribListLayer::create()) {
        GuildLayer::centre(d);
        addToRunning(d, 200, LobbyTag::GuildContrib);
    }
}

namespace {

using GuildManageResult = SocialRead::GuildManageResult;

// True when the result concerns the player, whose own rank, talk right and guild id are kept apart
// from the member rows and need their own update.
bool isOwn(const GuildManageResult& r) { return r.target == user()->getUserID(); }
GuildMemberLayer* memberCard() { return findWindow<GuildMemberLayer>(LobbyTag::GuildMember); }
void toast(const GuildManageResult& r) { ZQToast::makeText(r.message, 3); }

// A refusal: the member card asks again before a removal, else the guild's reason is shown.
void refused(const GuildManageResult& r) {
    // A refused removal with a value above 0 is a question, not an error. It needs the member
    // card; with the card closed nothing is shown. With value 0 the message goes to the toast.
    if (r.kind == GuildResult::Removed && r.value > 0) {
        if (GuildMemberLayer* card = memberCard()) card->TipQuitGuild(r.message);
    } else {
        toast(r);
    }
}

void renamed(LobbyScene&, const GuildManageResult& r) {
    toast(r);
    // The new name is not stored here; the guild info is requested again instead.
    GuildCommands::infoRequest();
    removeWindow<GuildNameEditLayer>(LobbyTag::GuildNameEdit);
}

void noticeChanged(LobbyScene&, const GuildManageResult& r) {
    toast(r);
    GuildCommands::infoRequest();
    removeWindow<GuildNoticeEditLayer>(LobbyTag::GuildNoticeEdit);
}

// The applied guild is marked where it still stands at the position the command named.
void applied(LobbyScene&, const GuildManageResult&) {
    UserData* u = user();
    const int index = u->lastGuildArg1;
    // The list may have been replaced since the command was sent, so the position has to be in
    // range and still hold the same guild. If the command named position 3 and the list now has
    // two rows, nothing is marked. The test for a negative index comes before the conversion to
    // size_t, which would turn it into a huge number.
    if (index >= 0 && size_t(index) < u->guildList.size() &&
        u->guildList[size_t(index)].guildId == u->lastGuildArg2)
        u->guildList[size_t(index)].isApplied = true;
    updateOpenGuild();
}

void left(LobbyScene&, const GuildManageResult&) {
    // The window is closed before the guild id is cleared, so it does not stay up for a guild the
    // player has left.
    removeWindow<GuildLayer>(LobbyTag::Guild);
    guild().guildId = GuildId::None;
    GuildCommands::infoRequest();
}

void joinAnswered(LobbyScene&, const GuildManageResult& r) {
    UserData* u = user();
    MyGuildInfoStruct& g = guild();
    toast(r);
    // lastGuildArg2 holds the application the answer was for. The total goes down only along with
    // an erased row, so a result for an application no longer kept does not lower it.
    for (auto it = g.joinList.begin(); it != g.joinList.end(); ++it)
        if (it->applyId == u->lastGuildArg2) {
            g.joinList.erase(it);
            --g.joinTotal;
            break;
        }
    GuildLayer* w = findWindow<GuildLayer>(LobbyTag::Guild);
    if (!w) return;
    // With a negative guild id there is no guild to draw, so the window closes instead of being
    // updated.
    if (g.guildId < 0) {
        w->removeFromParentAndCleanup(true);
        return;
    }
    w->UpdateView();
    // Accepting adds a member, so the member list is asked for again; a declined application
    // leaves it as it was.
    if (u->lastGuildArg1 == GuildJoinAnswer::Accept) GuildCommands::memberRefresh();
}

void removed(LobbyScene&, const GuildManageResult& r) {
    toast(r);
    removeWindow<GuildMemberLayer>(LobbyTag::GuildMember);
    // If the player was removed, the guild id is cleared and the window closed. For somebody else
    // just the member's rows go. The guild info is requested in both cases.
    if (isOwn(r)) {
        guild().guildId = GuildId::None;
        removeWindow<GuildLayer>(LobbyTag::Guild);
    } else {
        removeMember(r.target);
    }
    GuildCommands::infoRequest();
}

void deputyRank(LobbyScene&, const GuildManageResult& r) {
    toast(r);
    // Another value changes no rank: the message has been shown and the records stay.
    if (r.value != GuildDeputyResult::NowMember && r.value != GuildDeputyResult::NowDeputy) return;
    const int rank = r.value == GuildDeputyResult::NowDeputy ? GuildRank::Deputy : GuildRank::Member;
    if (isOwn(r)) guild().myRank = rank;
    changeMember(r.target, [rank](MyGuildMemberInfoStruct& m) { m.memberRank = rank; });
    if (GuildMemberLayer* card = memberCard()) card->setMemberRank(rank);
    updateOpenGuild();
}

void leveledUp(LobbyScene&, const GuildManageResult& r) {
    // The tip is created without arguments, so the message is put into the guild record first.
    guild().levelUpMessage = r.message;
    removeWindow<GuildLevelUpLayer>(LobbyTag::GuildLevelUp);
    if (GuildLevelUpTipLayer* tip = GuildLevelUpTipLayer::create()) {
        GuildLayer::centre(tip);
        addToRunning(tip, 1000);
    }
    GuildCommands::infoRequest();
}

// The old leader of every kept list becomes a member, the target the leader.
void handedOver(LobbyScene&, const GuildManageResult& r) {
    MyGuildInfoStruct& g = guild();
    toast(r);
    g.myRank = isOwn(r) ? GuildRank::Leader : GuildRank::Member;
    for (std::vector<MyGuildMemberInfoStruct>* list : {&g.membersByLogin, &g.membersByWeek, &g.members}) {
        // The old leader is demoted before the target is promoted. In the other order, with the
        // target standing ahead of the old leader, the search would meet the target first and
        // demote it, leaving the old leader in place.
        for (MyGuildMemberInfoStruct& m : *list)
            if (m.memberRank == GuildRank::Leader) {
                m.memberRank = GuildRank::Member;
                break;
            }
        if (MyGuildMemberInfoStruct* m = SocialRules::memberOf(*list, r.target)) m->memberRank = GuildRank::Leader;
    }
    if (GuildMemberLayer* card = memberCard()) card->setMemberRank(GuildRank::Leader);
    updateOpenGuild();
}

void noticeAndRefresh(LobbyScene&, const GuildManageResult& r) {
    toast(r);
    GuildCommands::infoRequest();
}

void contributed(LobbyScene&, const GuildManageResult& r) {
    toast(r);
    GuildCommands::infoRequest();
    removeWindow<GuildContribListLayer>(LobbyTag::GuildContrib);
}

void muted(LobbyScene&, const GuildManageResult& r) {
    toast(r);
    // As with the ranks, a value that is neither of the two ends here after its message.
    if (r.value != GuildTalk::Silenced && r.value != GuildTalk::Allowed) return;
    const bool canTalk = r.value == GuildTalk::Allowed;
    if (isOwn(r)) guild().myCanTalk = canTalk;
    changeMember(r.target, [canTalk](MyGuildMemberInfoStruct& m) { m.canTalk = canTalk; });
    if (GuildMemberLayer* card = memberCard()) card->setMemberCanTalk(canTalk);
    updateOpenGuild();
}

// Name function for the route table: kind 13 gives "guild result kind 13".
std::string resultName(int kind) { return "guild result kind " + std::to_string(kind); }

}  // namespace

// Built on the first call and shared afterwards. Two notice kinds use the same handler, since both
// just show the message and request the guild info.
const MsgRoutes<LobbyScene, const SocialRead::GuildManageResult&>& guildResultRoutes() {
    static const MsgRoutes<LobbyScene, const GuildManageResult&> table("the lobby's guild results",
                                                                       {{GuildResult::Renamed, renamed},
                                                                        {GuildResult::NoticeChanged, noticeChanged},
                                                                        {GuildResult::Applied, applied},
                                                                        {GuildResult::Left, left},
                                                                        {GuildResult::JoinAnswered, joinAnswered},
                                                                        {GuildResult::Removed, removed},
                                                                        {GuildResult::DeputyRank, deputyRank},
                                                                        {GuildResult::LeveledUp, leveledUp},
                                                                        {GuildResult::HandedOver, handedOver},
                                                                        {GuildResult::Notice10, noticeAndRefresh},
                                                                        {GuildResult::Contributed, contributed},
                                                                        {GuildResult::Muted, muted},
                                                                        {GuildResult::Notice13, noticeAndRefresh}},
                                                                       resultName);
    return table;
}

void LobbyScene::parseGuildManageRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    GuildManageResult result;
    if (!SocialRead::guildManage(result)) return;
    // A refusal is handled apart from the table, so the handlers above run for successful results
    // and may change the records without checking ok.
    if (result.ok == 0) {
        refused(result);
        return;
    }
    // A kind the client knows nothing of changes nothing.
    guildResultRoutes().tryRoute(*this, result.kind, result);
}
