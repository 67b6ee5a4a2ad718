/*
 * Builds and sends the hundred-player mode's requests. Each method has ZQNetWorkManager begin a
 * frame of one message type, returns without a word to the caller if it gets no socket, then
 * writes the payload and hands it over with SendCommand. The order and width of the Write calls
 * are the message's layout, so neither can change on this side alone.
 */
#include "Control/Net/MsgWanRenRequest.h"
#include <string>
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Configuration.h"
#include "base/Console.h"

void MsgWanRenRequest::enterWanRen(int user, int a, int b, const std::string& text) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::WanRenEnter);
    if (!s) return;
    s->WriteInt(user);
    s->WriteChar(a);
    s->WriteChar(b);
    s->WriteString(std::to_string(eng::Configuration::getInstance()->getInt("game.sp", 0)));
    s->WriteString(text);
    s->SendCommand();
}

// The action value travels after c, so one message type serves several actions.
void MsgWanRenRequest::WanRenLogicAction(int room, int a, int c, int action, const std::string& text) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::WanRenAction);
    if (!s) return;
    s->WriteInt(room);
    s->WriteInt(a);
    s->WriteChar(c);
    s->WriteChar(action);
    s->WriteString(text);
    s->SendCommand();
}

void MsgWanRenRequest::WanRenBetReq(int gameid, int playtype, int userid, int seatid, const std::string& chip) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::WanRenBet);
    if (!s) return;
    s->WriteInt(gameid);
    s->WriteChar(playtype);
    s->WriteInt(userid);
    s->WriteChar(seatid);
    s->WriteString(chip);
    // Logged after the null check and before the send: a request that never began leaves no line.
    eng::log("rulo-------->send betReq gameid=%d, playtype = %d, userid =%d,seatid=%d, chip = %s", gameid, playtype,
             userid, seatid, chip.c_str());
    s->SendCommand();
}

void MsgWanRenRequest::WanRenUserInfoReq(int gameid, int senduserid, int targeuserid) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::WanRenUserInfo);
    if (!s) return;
    s->WriteInt(gameid);
    s->WriteInt(senduserid);
    s->WriteInt(targeuserid);
    eng::log("rulo-------->send userinforeq gameid = %d, senduserid = %d, targeuserid = %d", gameid, senduserid,
             targeuserid);
    s->SendCommand();
}

void MsgWanRenRequest::WanRenSendChatReq(int a, int b, const std::string& text) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::WanRenChat);
    if (!s) return;
    s->WriteInt(a);
    // A fixed value between a and b that callers cannot choose.
    s->WriteChar(11);
    s->WriteInt(b);
    s->WriteString(text);
    s->SendCommand();
}
