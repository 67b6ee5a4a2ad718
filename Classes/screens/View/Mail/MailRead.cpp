#include "View/Mail/MailRead.h"
#include "View/Room/RoomRead.h"
#include "base/Console.h"

namespace MailRead {

using namespace RoomRead;

bool readMailPage(std::vector<MailListCell>& out) {
    out.clear();
    const int count = fits(i16(), 18);
    for (int i = 0; i < count && !overrun(); ++i) {
        MailListCell m;
        m.id = i32();
        m.reserved1 = i32();
        m.reserved2 = i8();
        m.readState = i8();
        m.time = str();
        m.title = str();
        m.sender = str();
        m.reserved3 = i32();
        m.attachments = str();
        out.push_back(m);
    }
    if (overrun()) {
        eng::log("parseMailListData: the mail page is cut short, dropped");
        out.clear();
        return false;
    }
    return true;
}

bool readMailDetail(int& id, std::string& content) {
    i16();
    id = i32();
    content = str();
    if (overrun()) {
        eng::log("createMailDetailFrame: the detail is cut short, dropped");
        return false;
    }
    return true;
}

bool readNoticeList(std::vector<Notice>& out) {
    out.clear();
    const int count = fits(i16(), 12);
    for (int i = 0; i < count && !overrun(); ++i) {
        Notice n;
        n.id = i32();
        n.second = i32();
        n.title = str();
        n.secondText = str();
        out.push_back(n);
    }
    if (overrun()) {
        eng::log("NoticeLayer: the notice list is cut short, dropped");
        out.clear();
        return false;
    }
    return true;
}

}  // namespace MailRead
