#pragma once
#include <string>
#include <vector>
#include "Control/Data/GameTaskListCell.h"

// The rules of the office windows that hold no widget: the ladder index and its pictures, the
// promotion state of a task list, the reward strings of the next step and the widths of the
// lists that show them, and the task-completion card counts.
namespace OfficeRules {

constexpr int kTopIndex = 18;

// An office gift pack's status.
namespace PackStatus {
enum : int { NotOnSale = 0, OnSale = 1, Bought = 2 };
}
// The state of a salary bag (the day's or the week's) on the office info.
namespace SalaryStatus {
enum : int { Unclaimed = 0, Claimed = 1 };
}
// A task's room kind takes the room play types; 0, a task that names none, is played in the
// classic rooms.
constexpr int kRoomKindUnnamed = 0;
// The promotion cost that means no promotion section: the task list of the card table's window,
// and a task-list reply that carries nothing further for the lobby.
constexpr int kNoCost = -2;
// The task category whose completion the card table's office task panel celebrates.
constexpr int kCelebratedCategory = 2;
// A privilege entry's row kind and picture kind, and the kind of an award entry that is an item.
namespace PrivilegeRow {
enum : int { Picture = 1, WeekBag = 2, Unlock = 3 };
}
namespace PrivilegePicture {
enum : int { Head = 1, Show = 2, Item = 3, ItemVariant = 4 };
}
constexpr int kAwardItem = 1;
// The card table's headings among its tasks (a task's roomMark).
namespace RoomMark {
enum : int { OtherRooms = 1, CurrentRoom = 2 };
}
// The room list a task's go button opens: classic for an unnamed or classic room kind, the
// wildcard rooms for theirs, none (0) for any other.
int roomListOf(const GameTaskListCell& task);

// The ladder index of the office window: 2·grade − 1 for the lower half (1 for grade 0), 2·grade
// for the upper half; -1 for a grade outside 0 to 9 (the window then keeps its index).
int ladderIndex(int grade, int lowerHalf);
// The grade picture of an index: "office_tequan_0.png", "office_tequan_c<k>.png" for 2k − 1,
// "office_tequan_<k>.png" for 2k; empty outside 0 to 18.
std::string tequanFrame(int index);
// The name of the step after the player's: the upper half of the same grade after a lower half,
// else the lower half of the next grade.
std::string nextStepName(int grade, int lowerHalf);
bool isTopStep(int grade, int lowerHalf);

// Open tasks first, then the others, each in the reply's order.
std::vector<GameTaskListCell> openFirst(const std::vector<GameTaskListCell>& tasks);
bool allFinished(const std::vector<GameTaskListCell>& tasks);

// What the upgrade button and the promotion flag become for a task list and a promotion-card
// total; `promote` is unchanged when `changesPromote` is false.
struct PromotionState {
    bool enabled = false;
    bool changesPromote = false;
    bool promote = false;
};
PromotionState promotionState(int upgradeCards, const std::vector<GameTaskListCell>& tasks);

// One entry of a reward string "id:count:name:picture:kind|...".
struct RewardEntry {
    int id = 0;
    int count = 0;
    std::string name;
    std::string picture;
    int kind = 0;  // 1 item, 2 unlock mark, 3 day bag, any other value week bag
};
// The entries in order; an entry with fewer than five fields ends the list.
std::vector<RewardEntry> rewardEntries(const std::string& rewards);
// The pieces of the string's "|" split, which set the width of the list showing it.
int rewardPieces(const std::string& rewards);
// The design width of a card or reward list of n entries: 260, 588 (none or two), 916, 1088.
float listWidth(int n);

// The task-completion cards a task still needs: never negative, 0 when a card completes nothing.
long long cardsNeeded(const GameTaskListCell& task);

}  // namespace OfficeRules
