#pragma once
#include <string>
#include <vector>
#include "Control/Data/MailListCell.h"

// The one reader of each mail and notice reply. Each reads the frame being dispatched to its end
// and returns false when the frame was dropped (cut short, or a count it does not carry: one log
// line, by the network layer's reading kit); the caller then uses nothing of it.
namespace MailRead {

// One notice of the notice list.
struct Notice {
    int id = 0;
    int second = 0;
    std::string title;
    std::string secondText;
};

// A mail page; the times as the server sent them.
bool readMailPage(std::vector<MailListCell>& out);
// A mail detail or a notice's content: the id it carries and the content.
bool readMailDetail(int& id, std::string& content);
// The notice list.
bool readNoticeList(std::vector<Notice>& out);

}  // namespace MailRead
