/*
 * Decodes the mail page, the mail detail and the notice list field by field, in the order the
 * frame carries them. The two list readers check the count against the least row size before they
 * loop, and empty the output again when the frame does not check out at its end.
 */
#include "View/Mail/MailRead.h"
#include "Control/Net/FrameRead.h"

namespace MailRead {

using namespace FrameRead;

namespace {

// The least bytes of a mail row and of a notice.
constexpr long kMailBytes = 4 + 4 + 1 + 1 + 2 + 2 + 2 + 4 + 2;
// Must match the reads in readNoticeList: two i32 and two texts, each text at least 2 bytes, make
// 12, so five notices need 60.
constexpr long kNoticeBytes = 4 + 4 + 2 + 2;

}  // namespace

bool readMailPage(std::vector<MailListCell>& out) {
    const char* reader = "MailRead::readMailPage";
    out.clear();
    const int count = i16();
    if (!countFits(count, kMailBytes, reader, "the mail page")) return false;
    for (int i = 0; i < count; ++i) {
        MailListCell m;
        m.id = i32();
        m.reserved1 = i32();
        m.reserved2 = i8();
        m.readState = i8();
        m.time = text();
        m.title = text();
        m.sender = text();
        m.reserved3 = i32();
        m.attachments = text();
        out.push_back(m);
    }
    if (whole(reader, "the mail page")) return true;
    out.clear();
    return false;
}

bool readMailDetail(int& id, std::string& content) {
    // The leading 16-bit value is read and dropped, so that the next read starts at the id.
    i16();
    id = i32();
    content = text();
    return whole("MailRead::readMailDetail", "the content");
}

bool readNoticeList(std::vector<Notice>& out) {
    const char* reader = "MailRead::readNoticeList";
    out.clear();
    const int count = i16();
    if (!countFits(count, kNoticeBytes, reader, "the notice list")) return false;
    for (int i = 0; i < count; ++i) {
        Notice n;
        n.id = i32();
        n.second = i32();
        n.title = text();
        n.secondText = text();
        out.push_back(n);
    }
    if (whole(reader, "the notice list")) return true;
    out.clear();
    return false;
}

}  // namespace MailRead
