#include "Control/Data/RewardRules.h"
#include <cstdlib>
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/ActivityInfoDetail.h"
#include "Control/Data/UserData.h"

namespace RewardRules {

const std::string& fieldOr(const std::vector<std::string>& fields, size_t i) {
    static const std::string kEmpty;
    return i < fields.size() ? fields[i] : kEmpty;
}

int intFieldOr(const std::vector<std::string>& fields, size_t i) { return StringTool::stringToint(fieldOr(fields, i)); }

std::vector<RewardEntry> parse(const std::string& text) {
    std::vector<RewardEntry> out;
    for (const std::string& piece : StringTool::split(text, "|")) {
        const std::vector<std::string> f = StringTool::split(piece, ":");
        if (f.empty()) break;
        RewardEntry e;
        e.fields = int(f.size());
        e.MagicID = intFieldOr(f, 0);
        e.MagicCount = intFieldOr(f, 1);
        e.MagicName = fieldOr(f, 2);
        e.MagicPic = fieldOr(f, 3);
        e.EntryKind = intFieldOr(f, 4);
        out.push_back(e);
    }
    return out;
}

std::string addToText(const std::string& text, long long amount) {
    return std::to_string(StringTool::readBalance(text) + amount);
}

bool creditFamily(int family, long long amount) {
    UserData* user = UserData::getInstance();
    if (family == kGoldFamily)
        user->setGameGold(addToText(user->getGameGold(), amount));
    else if (family == kDiamondFamily)
        user->setGameDiamond(addToText(user->getGameDiamond(), amount));
    else
        return false;
    return true;
}

bool applyClaim(ActivityInfoDetail& d, int taskId) {
    bool otherClaimable = false;
    const size_t n = d.TaskID.size();
    for (size_t i = 0; i < n; ++i) {
        if (d.TaskID[i] != taskId) {
            if (i < d.TaskStatus.size() && d.TaskStatus[i] == ActivityTaskStatus::Claimable) otherClaimable = true;
            continue;
        }
        if (i >= d.AwardCount.size() || i >= d.TotalAwardCount.size() || i >= d.TaskStatus.size() ||
            i >= d.TaskType.size() || i >= d.Progress.size() || i >= d.TaskValue.size())
            return otherClaimable;
        ++d.AwardCount[i];
        if (d.TotalAwardCount[i] == 1 || d.TotalAwardCount[i] == d.AwardCount[i]) d.TaskStatus[i] = ActivityTaskStatus::Claimed;
        if (d.TaskType[i] == ActivityTaskType::Exchange) {
            d.Progress[i] -= d.TaskValue[i];
            if (d.Progress[i] < d.TaskValue[i]) d.TaskStatus[i] = ActivityTaskStatus::NotReached;
            if (d.TotalAwardCount[i] == 1 || d.TotalAwardCount[i] == d.AwardCount[i]) d.TaskStatus[i] = ActivityTaskStatus::Claimed;
        }
        return otherClaimable;
    }
    return otherClaimable;
}

int percentOf(long long current, long long target, bool atTop) {
    if (atTop) return 100;
    if (target <= 0 || current <= 0) return 0;
    if (current >= target) return 100;
    return int(current * 100 / target);
}

}  // namespace RewardRules
