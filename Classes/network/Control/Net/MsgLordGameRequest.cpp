/*
 * Sends the player's moves at the landlord table: calling, grabbing, showing the hand, playing or
 * passing, and doubling. Each function lets begin open the message and write the common fields,
 * then adds its own and calls SendCommand.
 */
#include "Control/Net/MsgLordGameRequest.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"

namespace {
// Returns the socket with the message still open, so the caller must finish it with SendCommand;
// null means nothing was written.
SocketClient* begin(int type) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(type);
    if (!s) return nullptr;
    s->WriteInt(GameGlobalDataManager::getInstance()->getCurPlayId());
    s->WriteInt(UserData::getInstance()->getUserID());
    return s;
}
}  // namespace

void MsgLordGameRequest::sendSelfCallLord(bool call) {
    SocketClient* s = begin(Msg::CallLord);
    if (!s) return;
    s->WriteChar(call ? 1 : 0);
    s->WriteChar(0);
    s->SendCommand();
}

void MsgLordGameRequest::sendSelfGrabLord(bool grab) {
    SocketClient* s = begin(Msg::GrabLord);
    if (!s) return;
    s->WriteChar(grab ? 1 : 0);
    s->WriteChar(0);
    s->WriteChar(0);
    s->WriteString("");
    s->SendCommand();
}

void MsgLordGameRequest::sendSelfMingPai(bool show, const char* cards) {
    SocketClient* s = begin(Msg::OpenHand);
    if (!s) return;
    // When show is false the cards argument is ignored and an empty string is sent.
    s->WriteString(show ? cards : "");
    s->SendCommand();
}

void MsgLordGameRequest::sendSelfNoMingPai() {
    SocketClient* s = begin(Msg::DeclineOpenHand);
    if (!s) return;
    // Only the low byte of the game id is sent: 1001 is 0x3E9, so 0xE9, or 233, goes out.
    s->WriteChar(GameGlobalDataManager::getInstance()->getCurGameId() & 0xFF);
    // The user id goes out a second time here, after the one begin has written.
    s->WriteInt(UserData::getInstance()->getUserID());
    s->SendCommand();
}

void MsgLordGameRequest::sendTurnOutPoker(const char* cards, const char* countedCards, int handType, int handValue) {
    SocketClient* s = begin(Msg::PlayCards);
    if (!s) return;
    s->WriteString(cards);
    s->WriteInt(0);
    s->WriteString(countedCards);
    s->WriteChar(handType);
    s->WriteChar(handValue);
    s->SendCommand();
}

void MsgLordGameRequest::sendTurnOutPoker(const char* cards) {
    SocketClient* s = begin(Msg::PlayCards);
    if (!s) return;
    s->WriteString(cards);
    // Here -1 takes the place of the 0 that the longer overload writes, and the message ends
    // without counted cards, hand type or value.
    s->WriteInt(-1);
    s->SendCommand();
}

void MsgLordGameRequest::sendJiaBei(int flag) {
    SocketClient* s = begin(Msg::Doubling);
    if (!s) return;
    s->WriteChar(flag);
    s->WriteChar(0);
    s->WriteInt(0);
    s->SendCommand();
}
