#pragma once

// The operation of a notice-and-mail request (Msg::NoticeRequest's first value).
namespace NoticeOp {
enum : int {
    NoticeList = 1,
    Notice = 2,      // one notice's content, by id
    MailPage = 3,
    MailDetail = 4,  // one mail, by id
    ClaimMail = 5,   // a mail's attachments, by id
};
}  // namespace NoticeOp

// A mail's read state: unread as listed, read once the box has shown its detail.
namespace MailState {
enum : int { Unread = 1, Read = 2 };
}  // namespace MailState
