/*
 * Sends one room-list request in which only the room type varies; the other fields are fixed, and
 * without a socket nothing goes out.
 */
#include "Control/Net/MsgLobbyRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"

void MsgLobbyRequest::requestRoomDatas(int game, int roomType) {
    (void)game;
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::RoomListRequest);
    if (!s) return;
    s->WriteShort(1);
    s->WriteInt(kGameId);
    s->WriteShort(roomType);
    s->WriteShort(0);
    s->WriteChar(0);
    s->SendCommand();
}
