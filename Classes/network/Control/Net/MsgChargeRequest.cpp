/*
 * Builds the charge frames in two steps: a shared head writer starts the request and writes the
 * common fields, then the public method adds its own tail and sends it. Fields carry no names, so
 * the order and width of the writes is the layout. A null from the head writer ends the method
 * with nothing sent.
 */
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Configuration.h"
#include "Control/Data/ShopKinds.h"

namespace {
int gameOp() { return eng::Configuration::getInstance()->getInt("game.op", 0); }
int gameSp() { return eng::Configuration::getInstance()->getInt("game.sp", 0); }

SocketClient* writeMenuHead(int menu, int page, int kind) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::ChargeMenuRequest);
    if (!s) return nullptr;
    s->WriteInt(UserData::getInstance()->getUserID());
    s->WriteChar(menu);
    s->WriteInt(page);
    s->WriteChar(kind);
    s->WriteShort(gameOp());
    s->WriteInt(gameSp());
    return s;
}

SocketClient* writeOrderHead(int item, int kind, const std::string& text1, const std::string& text2, int number,
                             const std::string& text3, const std::string& text4) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::ChargeOrder);
    if (!s) return nullptr;
    s->WriteInt(UserData::getInstance()->getUserID());
    s->WriteInt(item);
    s->WriteInt(0);
    s->WriteChar(kind);
    s->WriteString(text1);
    s->WriteString(text2);
    s->WriteShort(gameSp());
    // The meaning of this field depends on the caller: sp for an order, the result for a report, 0
    // for an exchange.
    s->WriteInt(number);
    s->WriteString(text3);
    s->WriteString(text4);
    return s;
}
}  // namespace

void MsgChargeRequest::requestChargeCenterMenu(int menu, int page) {
    SocketClient* s = writeMenuHead(menu, page, 1);
    if (!s) return;
    s->WriteInt(1);
    s->WriteInt(0);
    s->WriteInt(0);
    s->WriteInt(0);
    s->SendCommand();
}

void MsgChargeRequest::requestFasterChargeMenu(int menu, int page, int kind, int d, int e) {
    SocketClient* s = writeMenuHead(menu, page, kind);
    if (!s) return;
    s->WriteInt(d);
    s->WriteInt(e);
    s->WriteInt(0);
    s->WriteInt(0);
    s->SendCommand();
}

void MsgChargeRequest::requestJinbiChange(int item) {
    // The unused texts are still written as empty strings, so that the fields after them keep
    // their places.
    SocketClient* s = writeOrderHead(item, OrderKind::Exchange, "", "", 0, "", "");
    if (!s) return;
    s->SendCommand();
}

void MsgChargeRequest::requestChargeOrder(int item, int payKind, const std::string& text1, const std::string& text2,
                                          int sp, const std::string& text3, const std::string& text4, int position) {
    SocketClient* s = writeOrderHead(item, payKind, text1, text2, sp, text3, text4);
    if (!s) return;
    s->WriteChar(position);
    s->SendCommand();
}

void MsgChargeRequest::requestChargeOrderReport(int item, int b, const std::string& text1, const std::string& text2,
                                                int result, const std::string& text3, const std::string& text4) {
    SocketClient* s = writeOrderHead(item, b, text1, text2, result, text3, text4);
    if (!s) return;
    s->SendCommandNoRecv();
}
