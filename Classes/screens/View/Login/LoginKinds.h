#pragma once

// The numbers the login screen sends or keeps to say what a log-on is.

// The kind of a log-on request (Msg::Logon): how the account was got.
namespace LogonKind {
enum : int {
    QuickStart = 1,  // a guest account the server makes
    Account = 2,     // an account and its password
    Phone = 3,       // a phone number and its code
    WeChat = 4,
    QQ = 5,
    MoreSdk = 6,  // the host's other log-in
    Facebook = 9,
};
}  // namespace LogonKind

// How the login screen was reached (GameGlobalDataManager's log-in-from type): first, which may
// log on by itself, or back from a game or a log-out, which waits for a press.
namespace LoginFrom {
enum : int { First = 0, Returned = 1 };
}
