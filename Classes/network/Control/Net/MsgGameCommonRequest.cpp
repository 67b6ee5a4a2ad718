/*
 * Builds and sends the requests for entering, leaving and acting in a game room. Each function
 * gets a socket from beginRequest with its message type, writes bare values and ends with
 * SendCommand, so the order and width of the writes are the wire format. User, game, room and play
 * ids are read from shared singletons at the moment of sending and must be current before the
 * call. Without a socket a request is dropped and the caller isn't told.
 */
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgCodes.h"
#include <string>
#include "Control/Data/GameRoom.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"

namespace {
int uid() { return UserData::getInstance()->getUserID(); }
GameGlobalDataManager* global() { return GameGlobalDataManager::getInstance(); }
}  // namespace

// The socket is tested before the room is stored, so a call without a connection leaves
// m_curGameRoom as it was. A null room is allowed: the stored room stays, and kGameId and 0 go out
// for the two room fields.
void MsgGameCommonRequest::enterGame(GameRoom* room, const std::string& mode, bool guided) {
    SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
    if (!s) return;
    if (room) ZQDataManager::getInstance()->m_curGameRoom = *room;
    s = ZQNetWorkManager::getInstance()->beginRequest(Msg::EnterGame);
    s->WriteInt(room ? room->getGameId() : kGameId);
    s->WriteInt(uid());
    s->WriteInt(room ? room->getGZID() : 0);
    s->WriteChar(guided ? 6 : 0);
    s->WriteString(mode);
    s->SendCommand();
}

void MsgGameCommonRequest::sendLeaveGame() {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::LeaveGame);
    if (!s) return;
    // Read once and sent in two forms, for example the int 1001 and later the text "1001".
    int game = global()->getCurGameId();
    s->WriteInt(game);
    s->WriteInt(uid());
    s->WriteString(std::to_string(game));
    s->WriteChar(0);
    s->SendCommand();
}

void MsgGameCommonRequest::sendSubstituteRequest(int mode, int reason) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::Substitute);
    if (!s) return;
    s->WriteInt(global()->getCurGameId());
    s->WriteInt(global()->getPlayRoomId());
    s->WriteInt(global()->getCurPlayId());
    s->WriteInt(uid());
    s->WriteChar(mode);
    // The reason follows for mode 0 only, so the payload length depends on the mode: mode 0 with
    // reason 2 ends in 0, 2, while mode 1 ends in 1.
    if (mode == 0) s->WriteChar(reason);
    s->SendCommand();
}

void MsgGameCommonRequest::sendChatRequest(const std::string& nickname, int kind, int b, int c,
                                           const std::string& phrase) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::GameChat);
    if (!s) return;
    s->WriteInt(kGameId);
    s->WriteInt(uid());
    s->WriteChar(kind);
    // The phrase goes before the nickname, the reverse of the parameter order; both are strings,
    // so the compiler wouldn't notice a swap.
    s->WriteString(phrase);
    s->WriteString(nickname);
    s->WriteInt(b);
    s->WriteChar(c);
    s->SendCommand();
}

void MsgGameCommonRequest::sendItemUseReq(int item, int targetUserId) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::UseItem);
    if (!s) return;
    s->WriteInt(item);
    s->WriteInt(kGameId);
    s->WriteInt(global()->getCurPlayId());
    s->WriteInt(targetUserId);
    s->SendCommand();
}

void MsgGameCommonRequest::sendContinueGame() {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::ContinueGame);
    if (!s) return;
    s->WriteInt(global()->getCurGameId());
    s->WriteInt(uid());
    s->WriteString("");
    s->WriteString("no");
    s->SendCommand();
}

void MsgGameCommonRequest::sendQuickStartGame() {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::QuickStart);
    if (!s) return;
    s->WriteInt(uid());
    s->WriteInt(0);
    s->WriteInt(global()->getCurGameId());
    s->WriteInt(global()->getPlayRoomId());
    s->WriteString("");
    s->WriteString("no");
    s->SendCommand();
}
