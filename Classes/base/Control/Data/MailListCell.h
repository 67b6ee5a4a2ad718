#pragma once
#include <string>
#include <vector>

// One mail of the mail box, a plain value copied freely.
struct MailListCell {
    int id = 0;
    int reserved1 = 0;
    int reserved2 = 0;
    int readState = 0;  // 1 unread; the box writes 2 once the detail has been shown
    std::string time;   // as the host's date formatter gave it
    std::string title;
    std::string sender;
    int reserved3 = 0;
    std::string attachments;  // "name:count:picture:itemId" entries joined by ","
};

// One entry of an attachment list or of a claim's award text.
struct MailAttachment {
    std::string name;
    std::string count;
    std::string picture;
    int itemId = 0;
};

namespace MailRules {

constexpr int kPageSize = 20;
constexpr int kMostMails = 100;

// Unread mails first, then the greater (newer) time text first.
bool sortCallBack(const MailListCell& a, const MailListCell& b);
// The entries of a list, in order. An entry without all four fields is left out; with
// `stopAtEmpty` an empty entry ends the list (the award pop-up's rule).
std::vector<MailAttachment> splitAttachments(const std::string& text, bool stopAtEmpty);
// Whether a scroll to the bottom asks the next page: nothing loading, a start still inside the
// box, a whole number of pages loaded, and the picked row (-1 for none, compared unsigned, as the
// list gives it) among the last three mails or none.
bool scrollAsksNextPage(bool loading, int nextStart, int mailCount, long pickedRow);
// Whether a rebuild ends with the loading row under the mails.
bool showsLoadingRow(int mailCount);

}  // namespace MailRules
