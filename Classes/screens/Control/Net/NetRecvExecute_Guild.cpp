// The own guild's information, read in every network scene.
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/NetRecvExecute.h"
#include "View/Room/RoomRead.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildLayer.h"
#include "base/Console.h"

void NetRecvExecute::parseGuildInfo() {
    using namespace RoomRead;
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    const int result = i8();
    const int kind = i8();
    const std::string text = str();
    if (overrun()) {
        eng::log("NetRecvExecute::parseGuildInfo: cut short, dropped");
        return;
    }
    MyGuildInfoStruct& g = UserData::getInstance()->guildInfo;
    if (result != 1) {
        if (kind == 3) {
            if (result == 2) g.guildCommandText = text;
            g.guildId = -1;
        } else {
            ZQToast::makeText(text, 6);
        }
        return;
    }
    MyGuildInfoStruct got = g;
    got.myRank = i8();
    got.benefitCount = i32();
    got.bonusCount = i32();
    got.infoValue4 = i32();
    got.guildName = str();
    got.guildIcon = i32();
    got.guildId = i32();
    got.guildPoints = i32();
    got.guildCash = i32();
    got.fame = i32();
    got.fameNeeded = i32();
    got.guildLevel = i16();
    got.guildNotice = str();
    got.myContribution = i32();
    got.memberCount = i16();
    got.maxMembers = i16();
    got.myCanTalk = i8() == 1;
    got.redDotMarks = str();
    if (overrun()) {
        eng::log("NetRecvExecute::parseGuildInfo: the guild is cut short, dropped");
        return;
    }
    if (kind == 3) got.guildCommandText = text;
    g = got;
    GuildLayer* open = findWindow<GuildLayer>(LobbyTag::Guild);
    if (kind == 3) {
        if (!open) return;
        if (!g.members.empty()) {
            open->UpdateView();
            return;
        }
        // The member page that answers reopens the window.
        open->removeFromParentAndCleanup(true);
        GuildCommands::memberRefresh();
        return;
    }
    if (open) open->removeFromParentAndCleanup(true);
    GuildCommands::memberRefresh();
}
