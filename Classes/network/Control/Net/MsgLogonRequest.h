#pragma once

// Log-on service requests.
class MsgLogonRequest {
public:
    virtual ~MsgLogonRequest() = default;

    // Msg::Logon. The password never reaches a log line or a frame dump.
    static void sendLogon(const char* account, const char* password, int type);
    static void sendLogonOut();  // Msg::Logout
};
