#pragma once

// The kind of a log-on: how the account and the password were obtained.
namespace LogonKind {
enum : int {
    Guest = 1,     // the device's own account
    Account = 2,   // an account and its password
    Phone = 3,     // a phone number and its text-message code
    WeChat = 4,
    QQ = 5,
    MoreSdk = 6,
    Facebook = 9,
};
}  // namespace LogonKind

// Log-on service requests.
class MsgLogonRequest {
public:
    virtual ~MsgLogonRequest() = default;

    // Msg::Logon. The password never reaches a log line or a frame dump.
    static void sendLogon(const char* account, const char* password, int type);
    static void sendLogonOut();  // Msg::Logout
};
