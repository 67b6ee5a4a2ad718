// The lobby's guild readers: each frees the guild command gate, reads its reply into the guild
// records of the player state and then opens, redraws or closes the guild window and its dialogs.
#include <vector>
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/SocialRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Room/RoomRead.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildContribListLayer.h"
#include "View/Social/GuildDailyRecordLayer.h"
#include "View/Social/GuildLayer.h"
#include "View/Social/GuildLevelUpLayer.h"
#include "View/Social/GuildLevelUpTipLayer.h"
#include "View/Social/GuildMemberLayer.h"
#include "View/Social/GuildNameEditLayer.h"
#include "View/Social/GuildNoticeEditLayer.h"
#include "base/Console.h"

using namespace RoomRead;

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
    const int total = i16();
    str();
    int count = i16();
    std::vector<GuildInfoStruct> list;
    for (int i = 0, n = fits(count, 17); i < n; ++i) {
        GuildInfoStruct g;
        g.guildIcon = i32();
        g.guildId = i32();
        g.guildName = str();
        g.guildLevel = i16();
        g.memberCount = i16();
        g.maxMembers = i16();
        g.isApplied = i8() == 1;
        list.push_back(g);
    }
    if (overrun()) {
        eng::log("LobbyScene::parseGuildInfoList: the list is cut short, dropped");
        return;
    }
    u->guildListCount = total;
    u->guildInfoVector = list;
    if (GuildLayer* w = openGuild()) {
        w->setCurPage(u->guildCommandCode == 3 ? 2 : 0);
        w->UpdateView();
    }
}

void LobbyScene::parseGuildMemberListInfo() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    UserData* u = user();
    if (u->guildCommandCode != 7) return;
    const int memberCount = i16();
    const std::string stamp = str();
    const int order = u->guildCommandValue, key = u->guildCommandArg1;
    std::vector<MyGuildMemberInfoStruct> got;
    int count = i16();
    for (int i = 0, n = fits(count, 26); i < n; ++i) {
        MyGuildMemberInfoStruct m;
        m.nickName = str();
        m.userId = i32();
        m.memberText = str();
        m.memberValue1 = i8();
        m.memberRank = i8();
        m.contribution = i32();
        m.headId = i32();
        m.memberValue2 = i8();
        m.canTalk = i8() != 2;
        m.weekContribution = i32();
        m.lastLoginTime = str();
        got.push_back(m);
    }
    for (size_t i = 0; i < got.size(); ++i) i8();
    for (MyGuildMemberInfoStruct& m : got) m.headFrameId = str();
    if (overrun()) {
        eng::log("LobbyScene::parseGuildMemberListInfo: the list is cut short, dropped");
        return;
    }
    guild().memberCount = memberCount;
    if (order != 1 && order != 2 && key == 1) GuildCommands::infoAfterFirstPage();
    std::map<int, std::string>* stamps = nullptr;
    std::vector<MyGuildMemberInfoStruct>* list = listOfOrder(order, &stamps);
    SocialRules::applyStamp(*stamps, *list, key, stamp);
    SocialRules::mergeMembers(*list, got);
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
    MyGuildInfoStruct& g = guild();
    const int total = i16();
    const std::string stamp = str();
    std::vector<GuildJoinStruct> got;
    for (int i = 0, n = fits(i16(), 12); i < n; ++i) {
        GuildJoinStruct j;
        j.headId = i32();
        j.nickName = str();
        j.lastLoginTime = str();
        j.applyId = i32();
        got.push_back(j);
    }
    std::vector<int> ids;
    for (int i = 0, n = fits(i16(), 4); i < n; ++i) ids.push_back(i32());
    struct Extra {
        int value3;
        std::string text1;
        int value4 = 0;
        std::string frame;
    };
    std::vector<Extra> extras;
    for (int i = 0, n = fits(i16(), 3); i < n; ++i) {
        Extra e;
        e.value3 = i8();
        e.text1 = str();
        extras.push_back(e);
    }
    for (Extra& e : extras) e.value4 = i8();
    for (Extra& e : extras) e.frame = str();
    if (overrun()) {
        eng::log("LobbyScene::parseGuildJoinListRsp: the list is cut short, dropped");
        return;
    }
    g.joinTotal = total;
    SocialRules::applyStamp(g.joinStamps, g.joinList, u->guildCommandArg1, stamp);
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
    MyGuildInfoStruct& g = guild();
    const int total = i16();
    const std::string stamp = str();
    std::vector<std::string> lines;
    for (int i = 0, n = fits(i16(), 2); i < n; ++i) lines.push_back(str());
    if (overrun()) {
        eng::log("LobbyScene::parseGuildDailyRecordRsp: the list is cut short, dropped");
        return;
    }
    g.recordTotal = total;
    SocialRules::applyStamp(g.recordStamps, g.dailyRecords, user()->guildCommandArg1, stamp);
    g.dailyRecords.insert(g.dailyRecords.end(), lines.begin(), lines.end());
    removeWindow<GuildDailyRecordLayer>(LobbyTag::GuildDailyRecord);
    if (GuildDailyRecordLayer* d = GuildDailyRecordLayer::create()) {
        GuildLayer::centre(d);
        addToRunning(d, 200, LobbyTag::GuildDailyRecord);
    }
}

void LobbyScene::parseGuildContribListRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    MyGuildInfoStruct& g = guild();
    const std::string stamp = str();
    std::vector<GuildContribEntry> rows;
    const int count = i16();
    for (int i = 0, n = fits(count, 8); i < n; ++i) {
        GuildContribEntry e;
        e.contribValue1 = i32();
        e.contribValue2 = i32();
        rows.push_back(e);
    }
    if (overrun()) {
        eng::log("LobbyScene::parseGuildContribListRsp: the list is cut short, dropped");
        return;
    }
    if (stamp != g.contribStamp) g.contribList.clear();
    g.contribStamp = stamp;
    if (count > 0) g.contribList = rows;
    removeWindow<GuildContribListLayer>(LobbyTag::GuildContrib);
    if (!findWindow<GuildLayer>(LobbyTag::Guild)) return;
    if (GuildContribListLayer* d = GuildContribListLayer::create()) {
        GuildLayer::centre(d);
        addToRunning(d, 200, LobbyTag::GuildContrib);
    }
}

void LobbyScene::parseGuildManageRsp() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    const int target = i32();
    const int kind = i8();
    const int ok = i8();
    const std::string message = str();
    const int value = i32();
    i32();
    i32();
    if (overrun()) {
        eng::log("LobbyScene::parseGuildManageRsp: the result is cut short, dropped");
        return;
    }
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
