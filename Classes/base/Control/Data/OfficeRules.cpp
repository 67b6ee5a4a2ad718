/*
 * Works out what the office windows show from plain values: ladder positions, task order, the
 * promotion state, parsed rewards and card counts. The functions keep no state and return new
 * values, so they can be called in any order. Step names come from OfficeLadder, and
 * promotionState builds on allFinished.
 */
#include "Control/Data/OfficeRules.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/OfficeLadder.h"

namespace OfficeRules {

int ladderIndex(int grade, int lowerHalf) {
    if (grade < 0 || grade > 9) return -1;
    // Unlike OfficeLadder::stepOf, grade 0 with the lower-half flag gives 1 here, and a bad grade
    // gives -1 instead of 0.
    if (lowerHalf != 0) return grade == 0 ? 1 : 2 * grade - 1;
    return 2 * grade;
}

std::string tequanFrame(int index) {
    if (index < 0 || index > kTopIndex) return "";
    if (index == 0) return "office_tequan_0.png";
    // Indexes 17 and 18 both give 9; the odd one takes the "c" picture.
    const int k = (index + 1) / 2;
    return (index % 2 == 1 ? "office_tequan_c" : "office_tequan_") + std::to_string(k) + ".png";
}

std::string nextStepName(int grade, int lowerHalf) {
    // From the top step this asks for grade 10, which gradeName answers with an empty string.
    return lowerHalf != 0 ? OfficeLadder::gradeName(grade, 0) : OfficeLadder::gradeName(grade + 1, 1);
}

bool isTopStep(int grade, int lowerHalf) { return grade == 9 && lowerHalf == 0; }

// Two passes keep the order within each group: done A, open B, done C, open D becomes B, D, A, C.
std::vector<GameTaskListCell> openFirst(const std::vector<GameTaskListCell>& tasks) {
    std::vector<GameTaskListCell> out;
    out.reserve(tasks.size());
    for (const GameTaskListCell& t : tasks)
        if (t.status == GameTaskListCell::kOpen) out.push_back(t);
    for (const GameTaskListCell& t : tasks)
        if (t.status != GameTaskListCell::kOpen) out.push_back(t);
    return out;
}

// An empty list counts as finished, which promotionState relies on.
bool allFinished(const std::vector<GameTaskListCell>& tasks) {
    for (const GameTaskListCell& t : tasks)
        if (t.status == GameTaskListCell::kOpen) return false;
    return true;
}

int roomListOf(const GameTaskListCell& task) {
    if (task.roomKind == kRoomKindUnnamed || task.roomKind == RoomPlay::Classic) return RoomPlay::Classic;
    if (task.roomKind == RoomPlay::Wildcard) return RoomPlay::Wildcard;
    return 0;
}

PromotionState promotionState(int upgradeCards, const std::vector<GameTaskListCell>& tasks) {
    PromotionState s;
    const bool done = allFinished(tasks);
    // Without cards the finished tasks alone decide, so an empty list enables the button and sets
    // the flag.
    if (upgradeCards <= 0) {
        s.enabled = done;
        s.changesPromote = true;
        s.promote = done;
    } else {
        s.enabled = true;
        // With cards the button is enabled even while tasks are open. An empty list would read as
        // finished, so it leaves the flag alone.
        s.changesPromote = !tasks.empty();
        s.promote = done;
    }
    return s;
}

std::vector<RewardEntry> rewardEntries(const std::string& rewards) {
    std::vector<RewardEntry> out;
    for (const std::string& piece : StringTool::split(rewards, "|")) {
        std::vector<std::string> f = StringTool::split(piece, ":");
        // Stops rather than skips, so complete entries after a short one are dropped too.
        if (f.size() < 5) break;
        RewardEntry e;
        e.id = StringTool::stringToint(f[0]);
        e.count = StringTool::stringToint(f[1]);
        e.name = f[2];
        e.picture = f[3];
        e.kind = StringTool::stringToint(f[4]);
        out.push_back(e);
    }
    return out;
}

// Counts short pieces as well, so it can exceed the number of entries rewardEntries returns.
int rewardPieces(const std::string& rewards) { return int(StringTool::split(rewards, "|").size()); }

float listWidth(int n) {
    if (n == 1) return 260;
    if (n == 3) return 916;
    if (n >= 4) return 1088;
    return 588;
}

long long cardsNeeded(const GameTaskListCell& task) {
    // Also keeps the division below from dividing by zero.
    if (task.cardStep == 0) return 0;
    // Widened before subtracting, so extreme int values cannot overflow.
    const long long left = (long long)task.target - (long long)task.progress;
    const long long n = left / (long long)task.cardStep;
    // Progress past the target turns negative: target 5, progress 8 and step 1 give -3, returned
    // as 0.
    return n < 0 ? 0 : n;
}

}  // namespace OfficeRules
