/*
 * Sends the guild commands and limits the automatic refreshes through two marks in UserData. send
 * sets both marks; memberRefresh and infoAfterFirstPage each clear their own before asking. The
 * refreshes call MsgCommonRequest directly, because going through send would set the marks again
 * and lift the limit.
 */
#include "View/Social/GuildCommands.h"
#include "Control/Net/MsgCodes.h"
#include "View/Social/GuildKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"

namespace GuildCommands {

void send(int op, int a, int b, int c, std::string text) {
    UserData* user = UserData::getInstance();
    user->guildMemberRefreshMark = true;
    user->guildInfoRefreshMark = true;
    MsgCommonRequest::sendGuildCommand(char(op), a, b, c, text);
}

void entrance() {
    MyGuildInfoStruct& guild = UserData::getInstance()->myGuild;
    // Unknown is itself negative (-2), so it must be tested before the check for a player in no
    // guild.
    if (guild.guildId == GuildId::Unknown)
        send(GuildOp::OwnInfo, 0, 0, 0);
    else if (guild.guildId < 0)
        send(GuildOp::ListPage, 1, 10, 0);
    else
        send(GuildOp::MemberPage, 1, 10, GuildMemberOrder::Default, guild.memberStamps[1]);
}

void memberRefresh(bool windowWasOpen) {
    UserData* user = UserData::getInstance();
    if (!user->guildMemberRefreshMark && !windowWasOpen) return;
    // The mark is used up even when the open window alone let the request through.
    user->guildMemberRefreshMark = false;
    MsgCommonRequest::sendGuildCommand(GuildOp::MemberPage, 1, 10, GuildMemberOrder::Default, user->myGuild.memberStamps[1]);
}

void infoAfterFirstPage() {
    UserData* user = UserData::getInstance();
    if (!user->guildInfoRefreshMark) return;
    user->guildInfoRefreshMark = false;
    infoRequest();
}

void infoRequest() {
    std::string empty;
    MsgCommonRequest::sendGuildCommand(GuildOp::OwnInfo, 0, 0, 0, empty);
}

void firstMemberPage() {
    MsgCommonRequest::sendGuildCommand(GuildOp::MemberPage, 1, 10, 0, UserData::getInstance()->myGuild.memberStamps[1]);
}

}  // namespace GuildCommands
