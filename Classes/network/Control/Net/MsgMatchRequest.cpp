/*
 * Sends the requests for the match list, for one match's details and for signing up. Each is a
 * single message with fixed field order and widths, and nothing is sent when beginRequest yields
 * no socket.
 */
#include "Control/Net/MsgMatchRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"

void MsgMatchRequest::sendIMatchListReq(int a, int b) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::MatchListRequest);
    if (!s) return;
    s->WriteInt(kGameId);
    s->WriteShort(2);
    s->WriteChar(a);
    s->WriteChar(b);
    s->SendCommand();
}

void MsgMatchRequest::sendIMatchInfoReq(int match, int kind, int c, int d) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::MatchInfoRequest);
    if (!s) return;
    s->WriteInt(match);
    s->WriteChar(kind);
    s->WriteInt(c);
    s->WriteInt(d);
    s->SendCommand();
}

void MsgMatchRequest::sendIMatchSignup(int match, int action, const std::string& text, int c, int d) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::MatchSignup);
    if (!s) return;
    s->WriteInt(match);
    s->WriteChar(action);
    s->WriteString(text);
    // Here c is written as a char, while sendIMatchInfoReq writes its c as an int, so the two
    // layouts aren't interchangeable.
    s->WriteChar(c);
    s->WriteInt(d);
    s->SendCommand();
}
