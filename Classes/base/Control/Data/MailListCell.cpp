/*
 * Orders mails, parses their attachment text and decides when the paged box asks for more. The
 * paging tests work from the mail count alone: a count that is no multiple of the page size means
 * the last page came in short.
 */
#include "Control/Data/MailListCell.h"
#include "BaseCore/ZQBTools/StringTool.h"

namespace MailRules {

bool sortCallBack(const MailListCell& a, const MailListCell& b) {
    if (a.readState != b.readState) return a.readState < b.readState;
    // Equal state and time give false both ways, as std::sort requires.
    return a.time > b.time;
}

std::vector<MailAttachment> splitAttachments(const std::string& text, bool stopAtEmpty) {
    std::vector<MailAttachment> out;
    for (const std::string& entry : StringTool::splitByArr(text, ",")) {
        if (entry.empty() && stopAtEmpty) break;
        std::vector<std::string> f = StringTool::splitByArr(entry, ":");
        if (f.size() < 4) continue;
        out.push_back({f[0], f[1], f[2], StringTool::stringToint(f[3])});
    }
    return out;
}

bool scrollAsksNextPage(bool loading, int nextStart, int mailCount, long pickedRow) {
    if (loading || nextStart > kMostMails + 1 || mailCount % kPageSize != 0) return false;
    // With 40 mails the limit is 36, so rows 37 to 39 pass, and -1 passes because it wraps to the
    // largest value.
    return static_cast<unsigned long>(pickedRow) > static_cast<unsigned long>(long(mailCount) - 4);
}

// True at 20, 40, 60 and 80 mails; 100 is the full box.
bool showsLoadingRow(int mailCount) { return mailCount > 0 && mailCount < kMostMails && mailCount % kPageSize == 0; }

}  // namespace MailRules
