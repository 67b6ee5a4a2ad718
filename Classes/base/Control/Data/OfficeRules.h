#pragma once
#include <string>
#include <vector>
#include "Control/Data/GameTaskListCell.h"

// The rules of the office windows that hold no widget: the ladder index and its pictures, the
// promotion state of a task list, the reward strings of the next step and the widths of the
// lists that show them, and the task-completion card counts.
namespace OfficeRules {

constexpr int kTopIndex = 18;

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
