#pragma once

// Log-on service requests.
class MsgLogonRequest {
public:
    virtual ~MsgLogonRequest() = default;

    // 2.1.1. The password never reaches a log line or a frame dump.
    static void sendLogon(const char* account, const char* password, int type);
    static void sendLogonOut();  // 2.1.3
};
