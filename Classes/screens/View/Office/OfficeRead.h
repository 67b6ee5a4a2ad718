#pragma once
#include <string>
#include <vector>
#include "Control/Data/AwardListCell.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Data/OfficePackListCell.h"
#include "Control/Data/TeQuanInfoListCell.h"
#include "View/Reward/MagicDataStruct.h"

// The readers of the office replies. Each reads the frame being dispatched, once; false (and one
// log line) when the frame is cut short or announces more entries than it carries, so that
// nothing read from it is used.
namespace OfficeRead {

// Msg::TaskList: the tasks (four passes), the level-up notice and the office cards.
struct TaskListReply {
    int costType = 0;  // 1 diamonds, any other value gold
    int cost = 0;      // -2: nothing further for the lobby
    std::vector<GameTaskListCell> tasks;
    int notice = 0;
    int noticeVariant = 0;
    std::string noticeText;
    int noticeNumber = 0;
    std::vector<MagicDataStruct> items;
};
// With `stopAtNoCost` a cost of -2 ends the reading (the lobby's form); the table reads on.
bool taskList(TaskListReply& reply, bool stopAtNoCost);

// Msg::OfficeInfo: a count of 0 ends the reply; a negative count still carries the statuses.
struct OfficeStep {
    int grade = 0;
    int cost = 0;
    std::string name, dayBag, weekBag, desc, title;
    int half = 0;
};
struct OfficeInfoReply {
    int count = 0;
    std::vector<OfficeStep> steps;
    int dayStatus = 0;
    int weekStatus = 0;
};
bool officeInfo(OfficeInfoReply& reply);
// Writes a reply with steps into the data manager's office list (released and refilled); a
// reply without steps leaves the list as it was.
void storeOfficeInfo(const OfficeInfoReply& reply);
// The classic window's reading: with the office list empty, reads the reply being dispatched (if
// not read yet) and stores its steps; false for a dropped frame or a reply without steps.
bool officeInfoIntoEmptyList();

// Msg::OfficePrivileges: the privilege cells and the week and day rewards of one step.
struct PrivilegeReply {
    std::vector<TeQuanInfoListCell> cells;
    std::vector<AwardListCell> week;
    std::vector<AwardListCell> day;
};
bool privileges(PrivilegeReply& reply);

// Msg::OfficePacks: the gift packs in reply order; false for a cut frame (count 0 or less: an
// empty list).
bool giftList(std::vector<OfficePackListCell>& packs);

// Msg::VipDesc: the VIP levels and their descriptions.
struct VipInfoListCell {
    int level = 0;
    std::string desc;
};
bool vipDesc(std::vector<VipInfoListCell>& entries);
// Msg::OfficePrivilegeDesc, the classic window's: grade, text, description and half-grade flag
// into pageValue1, pageText, name and pageValue2.
bool classicPrivileges(std::vector<TeQuanInfoListCell>& entries);

// Msg::UseItemResult as the office window reads it: the message and the item.
bool useDone(std::string& message, int& itemId);

}  // namespace OfficeRead
