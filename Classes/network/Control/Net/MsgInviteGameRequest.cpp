/*
 * Sends the private-room requests, each as one message whose fields are written in a fixed order
 * between beginRequest and SendCommand. The functions keep no state and return nothing, so a
 * caller can't tell a sent request from one dropped for lack of a socket.
 */
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"

void MsgInviteGameRequest::sendHallReq(int a, int b) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::HallRequest);
    if (!s) return;
    s->WriteInt(a);
    s->WriteChar(b);
    s->SendCommand();
}

void MsgInviteGameRequest::sendEnterInviteRoom(const std::string& password) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::JoinInviteRoom);
    if (!s) return;
    s->WriteString(password);
    s->SendCommand();
}

void MsgInviteGameRequest::sendCreateInviteRoom(int a, int b, int c) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::CreateInviteRoom);
    if (!s) return;
    s->WriteInt(a);
    s->WriteShort(b);
    s->WriteShort(c);
    s->SendCommand();
}

void MsgInviteGameRequest::sendRoomUserAction(int zone, int room, int user, int action, int extra) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::RoomUserAction);
    if (!s) return;
    s->WriteInt(zone);
    s->WriteInt(room);
    s->WriteInt(user);
    s->WriteChar(action);
    // Both action and extra travel as chars after the three int ids, so values beyond one byte
    // don't fit here.
    s->WriteChar(extra);
    s->SendCommand();
}

void MsgInviteGameRequest::sendGetBuddyListReq() {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::InvitableFriends);
    if (!s) return;
    // There is no payload: the message type alone is the whole request.
    s->SendCommand();
}
