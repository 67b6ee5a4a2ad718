// The own guild's information, read in every network scene.
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/NetRecvExecute.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildKinds.h"
#include "View/Social/GuildLayer.h"
#include "View/Social/SocialRead.h"
#include "base/Console.h"

void NetRecvExecute::parseGuildInfo() {
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    MyGuildInfoStruct& g = UserData::getInstance()->myGuild;
    SocialRead::GuildInfoReply reply;
    if (!SocialRead::guildInfo(reply, g)) return;
    if (reply.result != GuildInfoResult::Ok) {
        if (reply.kind == GuildInfoKind::Standing) {
            if (reply.result == GuildInfoResult::NoGuild) g.levelUpText = reply.text;
            g.guildId = GuildId::None;
        } else {
            ZQToast::makeText(reply.text, 6);
        }
        return;
    }
    const int kind = reply.kind;
    if (kind == GuildInfoKind::Standing) reply.guild.levelUpText = reply.text;
    g = reply.guild;
    GuildLayer* open = findWindow<GuildLayer>(LobbyTag::Guild);
    if (kind == GuildInfoKind::Standing) {
        if (!open) return;
        if (!g.members.empty()) {
            open->UpdateView();
            return;
        }
        // The member page that answers reopens the window.
        open->removeFromParentAndCleanup(true);
        GuildCommands::memberRefresh(true);
        return;
    }
    // A window the player had open comes back with the page that answers; the information that
    // page asks for again stays once per player command, which keeps the two from looping.
    const bool wasOpen = open != nullptr;
    if (open) open->removeFromParentAndCleanup(true);
    GuildCommands::memberRefresh(wasOpen);
}
