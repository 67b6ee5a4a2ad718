#include "Control/Net/MsgMatchRequest.h"
#include "Control/Net/ZQNetWorkManager.h"

void MsgMatchRequest::sendIMatchListReq(int a, int b) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(6, 2, 40);
    if (!s) return;
    s->WriteInt(1001);
    s->WriteShort(2);
    s->WriteChar(a);
    s->WriteChar(b);
    s->SendCommand();
}

void MsgMatchRequest::sendIMatchInfoReq(int match, int kind, int c, int d) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(6, 2, 42);
    if (!s) return;
    s->WriteInt(match);
    s->WriteChar(kind);
    s->WriteInt(c);
    s->WriteInt(d);
    s->SendCommand();
}

void MsgMatchRequest::sendIMatchSignup(int match, int action, const std::string& text, int c, int d) {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(6, 2, 44);
    if (!s) return;
    s->WriteInt(match);
    s->WriteChar(action);
    s->WriteString(text);
    s->WriteChar(c);
    s->WriteInt(d);
    s->SendCommand();
}
