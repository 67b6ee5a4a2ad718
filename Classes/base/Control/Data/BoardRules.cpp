/*
 * Answers the leaderboard's questions about tabs, paging and match scores from its arguments and
 * the header's constants alone, keeping no state between calls.
 */
#include "Control/Data/BoardRules.h"
#include <vector>
#include "BaseCore/ZQBTools/StringTool.h"

namespace BoardRules {

int slotOf(int type) {
    for (int i = 0; i < kBoardCount; ++i)
        if (kBoards[size_t(i)] == type) return i;
    return -1;
}

bool mayAskNextPage(bool pageLoading, int nextStart, int shownCount, int totalTopCount) {
    // With nextStart 21, 20 of 35 rows shown allow another page; 25 shown rows do not, since a
    // short page ends the board.
    return !pageLoading && nextStart < kLastStart && shownCount % kPageSize == 0 && shownCount != totalTopCount;
}

std::array<std::string, 3> matchColumns(const std::string& score) {
    std::array<std::string, 3> cols;
    std::vector<std::string> pieces = StringTool::splitByArr(score, ",");
    if (pieces.size() == 3)
        for (size_t i = 0; i < 3; ++i) cols[i] = pieces[i];
    return cols;
}

}  // namespace BoardRules
