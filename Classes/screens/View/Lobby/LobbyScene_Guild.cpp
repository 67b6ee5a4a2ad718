// The lobby's guild readers: each frees the guild command gate, reads its reply into the guild
// records of the player state and then opens, redraws or closes the guild window and its dialogs.
#include <vector>
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/SocialRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildContribListLayer.h"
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
MyGuildInfoStruct& guild() { return UserData::getInstance()->guildInfo; }

template <class T>
void removeWindow(int tag) {
    if (T* w = findWindow<T>(tag)) w->removeFromParentAndCleanup(true);
}

// The open guild window, or a new one centred on the running scene.
GuildLayer* openGuild(bool* created = nullptr) {
    if (GuildLayer* open = findWindow<GuildLayer>(LobbyTag::Guild)) return open;
    GuildLayer* w = GuildLayer::create();
    if (!w) return nullptr;
    GuildLayer::centre(w);
    addToRunning(w, 200, LobbyTag::Guild);
    if (created) *created = true;
    return w;
}

void updateOpenGuild() {
    if (GuildLayer* w = findWindow<GuildLayer>(LobbyTag::Guild)) w->UpdateView();
}

std::vector<MyGuildMemberInfoStruct>* listOfOrder(int order, std::map<int, std::string>** stamps) {
    MyGuildInfoStruct& g = guild();
    if (order == 1) {
        *stamps = &g.loginStamps;
        return &g.membersByLogin;
    }
    if (order == 2) {
        *stamps = &g.weekStamps;
        return &g.membersByWeek;
    }
    *stamps = &g.memberStamps;
    return &g.members;
}

// Every kept copy of a member takes the change.
template <class Change>
void changeMember(int userId, Change change) {
    MyGuildInfoStruct& g = guild();
    for (std::vector<MyGuildMemberInfoStruct>* list : {&g.membersByLogin, &g.membersByWeek, &g.members})
        if (MyGuildMemberInfoStruct* m = SocialRules::memberOf(*list, userId)) change(*m);
}

void removeMember(int userId) {
    MyGuildInfoStruct& g = guild();
    for (std::vector<MyGuildMemberInfoStruct>* list : {&g.membersByLogin, &g.membersByWeek, &g.members})
        for (auto it = list->begin(); it != list->end(); ++it)
            if (it->userId == userId) {
                list->erase(it);
                break;
            }
}

}  // namespace

void LobbyScene::parseGuildInfoList() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    UserData* u = user();
    if (u->guildCommandCode != 1 && u->guildCommandCode != 3) return;
    SocialRead::GuildList reply;
    if (!SocialRead::guildList(reply)) return;
    u->guildListCount = reply.total;
    u->guildInfoVector = reply.guilds;
    if (GuildLayer* w = openGuild()) {
        w->setCurPage(u->guildCommandCode == 3 ? 2 : 0);
        w->UpdateView();
    }
}

void LobbyScene::parseGuildMemberListInfo() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    UserData* u = user();
    if (u->guildCommandCode != 7) return;
    SocialRead::GuildMemberPage page;
    if (!SocialRead::guildMembers(page)) return;
    const int order = u->guildCommandValue, key = u->guildCommandArg1;
    guild().memberCount = page.memberCount;
    if (order != 1 && order != 2 && key == 1) GuildCommands::infoAfterFirstPage();
    std::map<int, std::string>* stamps = nullptr;
    std::vector<MyGuildMemberInfoStruct>* list = listOfOrder(order, &stamps);
    SocialRules::applyStamp(*stamps, *list, key, page.stamp);
    SocialRules::mergeMembers(*list, page.members);
    if (GuildLayer* open = findWindow<GuildLayer>(LobbyTag::Guild)) {
        if (order == 1 || order == 2) {
            open->setCurPage(order == 1 ? 102 : 103);
            open->UpdateView();
        } else if (open->getCurPage() != 101) {
            open->UpdateView();
        }
        return;
    }
    openGuild();
}

void LobbyScene::parseGuildJoinListRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    UserData* u = user();
    if (u->guildCommandCode != 10) return;
    SocialRead::GuildJoinPage page;
    if (!SocialRead::guildJoinList(page)) return;
    MyGuildInfoStruct& g = guild();
    const std::vector<GuildJoinStruct>& got = page.applications;
    const std::vector<int>& ids = page.userIds;
    const std::vector<SocialRead::GuildJoinExtra>& extras = page.extras;
    g.joinTotal = page.total;
    SocialRules::applyStamp(g.joinStamps, g.joinList, u->guildCommandArg1, page.stamp);
    for (const GuildJoinStruct& j : got) {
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
        GuildJoinStruct* j = SocialRules::joinOf(g.joinList, got[k].applyId);
        if (!j) continue;
        if (k < ids.size()) j->userId = ids[k];
        if (k < extras.size()) {
            j->joinValue3 = extras[k].value3;
            j->joinText1 = extras[k].text1;
            j->joinValue4 = extras[k].value4;
            j->headFrameId = extras[k].frame;
        }
    }
    if (GuildLayer* w = openGuild()) {
        w->setCurPage(101);
        w->UpdateView();
    }
}

void LobbyScene::parseGuildDailyRecordRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    SocialRead::GuildDailyPage page;
    if (!SocialRead::guildDaily(page)) return;
    MyGuildInfoStruct& g = guild();
    g.recordTotal = page.total;
    SocialRules::applyStamp(g.recordStamps, g.dailyRecords, user()->guildCommandArg1, page.stamp);
    g.dailyRecords.insert(g.dailyRecords.end(), page.lines.begin(), page.lines.end());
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
    if (page.stamp != g.contribStamp) g.contribList.clear();
    g.contribStamp = page.stamp;
    if (page.count > 0) g.contribList = page.rows;
    removeWindow<GuildContribListLayer>(LobbyTag::GuildContrib);
    if (!findWindow<GuildLayer>(LobbyTag::Guild)) return;
    if (GuildContribListLayer* d = GuildContribListLayer::create()) {
        GuildLayer::centre(d);
        addToRunning(d, 200, LobbyTag::GuildContrib);
    }
}

void LobbyScene::parseGuildManageRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    SocialRead::GuildManageResult result;
    if (!SocialRead::guildManage(result)) return;
    const int target = result.target, kind = result.kind, ok = result.ok, value = result.value;
    const std::string& message = result.message;
    UserData* u = user();
    MyGuildInfoStruct& g = guild();
    GuildMemberLayer* card = findWindow<GuildMemberLayer>(LobbyTag::GuildMember);
    if (ok == 0) {
        if (kind == 6 && value > 0) {
            if (card) card->TipQuitGuild(message);
        } else {
            ZQToast::makeText(message, 3);
        }
        return;
    }
    const bool own = target == u->getUserID();
    switch (kind) {
        case 1:
            ZQToast::makeText(message, 3);
            GuildCommands::infoRequest();
            removeWindow<GuildNameEditLayer>(LobbyTag::GuildNameEdit);
            break;
        case 2:
            ZQToast::makeText(message, 3);
            GuildCommands::infoRequest();
            removeWindow<GuildNoticeEditLayer>(LobbyTag::GuildNoticeEdit);
            break;
        case 3: {
            const int index = u->guildCommandArg1;
            if (index >= 0 && size_t(index) < u->guildInfoVector.size() &&
                u->guildInfoVector[size_t(index)].guildId == u->guildCommandArg2)
                u->guildInfoVector[size_t(index)].isApplied = true;
            updateOpenGuild();
            break;
        }
        case 4:
            removeWindow<GuildLayer>(LobbyTag::Guild);
            g.guildId = -1;
            GuildCommands::infoRequest();
            break;
        case 5: {
            ZQToast::makeText(message, 3);
            for (auto it = g.joinList.begin(); it != g.joinList.end(); ++it)
                if (it->applyId == u->guildCommandArg2) {
                    g.joinList.erase(it);
                    --g.joinTotal;
                    break;
                }
            if (GuildLayer* w = findWindow<GuildLayer>(LobbyTag::Guild)) {
                if (g.guildId < 0) {
                    w->removeFromParentAndCleanup(true);
                } else {
                    w->UpdateView();
                    if (u->guildCommandArg1 == 1) GuildCommands::memberRefresh();
                }
            }
            break;
        }
        case 6:
            ZQToast::makeText(message, 3);
            if (own) {
                removeWindow<GuildMemberLayer>(LobbyTag::GuildMember);
                g.guildId = -1;
                removeWindow<GuildLayer>(LobbyTag::Guild);
            } else {
                removeMember(target);
                removeWindow<GuildMemberLayer>(LobbyTag::GuildMember);
            }
            GuildCommands::infoRequest();
            break;
        case 7: {
            ZQToast::makeText(message, 3);
            if (value != 1 && value != 2) break;
            const int rank = value == 2 ? 1 : 0;
            if (own) g.myRank = rank;
            changeMember(target, [rank](MyGuildMemberInfoStruct& m) { m.memberRank = rank; });
            if (card) card->setMemberRank(rank);
            updateOpenGuild();
            break;
        }
        case 8:
            g.levelUpMessage = message;
            removeWindow<GuildLevelUpLayer>(LobbyTag::GuildLevelUp);
            if (GuildLevelUpTipLayer* tip = GuildLevelUpTipLayer::create()) {
                GuildLayer::centre(tip);
                addToRunning(tip, 1000);
            }
            GuildCommands::infoRequest();
            break;
        case 9: {
            ZQToast::makeText(message, 3);
            g.myRank = own ? 2 : 0;
            for (std::vector<MyGuildMemberInfoStruct>* list : {&g.membersByLogin, &g.membersByWeek, &g.members}) {
                for (MyGuildMemberInfoStruct& m : *list)
                    if (m.memberRank == 2) {
                        m.memberRank = 0;
                        break;
                    }
                if (MyGuildMemberInfoStruct* m = SocialRules::memberOf(*list, target)) m->memberRank = 2;
            }
            if (card) card->setMemberRank(2);
            updateOpenGuild();
            break;
        }
        case 10:
        case 13:
            ZQToast::makeText(message, 3);
            GuildCommands::infoRequest();
            break;
        case 11:
            ZQToast::makeText(message, 3);
            GuildCommands::infoRequest();
            removeWindow<GuildContribListLayer>(LobbyTag::GuildContrib);
            break;
        case 12: {
            ZQToast::makeText(message, 3);
            if (value != 1 && value != 2) break;
            const bool canTalk = value == 2;
            if (own) g.myCanTalk = canTalk;
            changeMember(target, [canTalk](MyGuildMemberInfoStruct& m) { m.canTalk = canTalk; });
            if (card) card->setMemberCanTalk(canTalk);
            updateOpenGuild();
            break;
        }
        default:
            break;
    }
}
