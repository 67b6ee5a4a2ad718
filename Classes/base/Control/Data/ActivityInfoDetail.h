#pragma once
#include <string>
#include <vector>

class ActivityMagicData;

// What an activity's page shows (its Type).
namespace ActivityKind {
enum : int {
    Text = 1,      // a text page
    SignIn = 2,    // sign-in tasks
    Charge = 3,    // charge tasks
    Purchase = 4,  // purchase tasks
    Wins = 5,      // win tasks
    Code = 6,      // the exchange-code page
};
// The task type of a win-task page whose rewards are exchanged.
constexpr int kExchangeTask = 501;
}  // namespace ActivityKind

// The detail of one activity: its tasks as parallel lists, one entry per task, and each task's
// reward items, which the detail owns and deletes with itself.
class ActivityInfoDetail {
public:
    ActivityInfoDetail() = default;
    ActivityInfoDetail(const ActivityInfoDetail&) = delete;  // owns its reward records
    ActivityInfoDetail& operator=(const ActivityInfoDetail&) = delete;
    virtual ~ActivityInfoDetail();

    int ActivityID = 0;
    int Type = 0;
    std::string Title;
    std::string Content;
    std::string Rule;
    std::string BeginTime;
    std::string EndTime;

    std::vector<int> TaskID;
    std::vector<int> TaskType;
    std::vector<std::string> TaskName;
    std::vector<int> TaskStatus;
    std::vector<int> Progress;
    std::vector<int> TaskValue;
    std::vector<int> AwardCount;
    std::vector<int> TotalAwardCount;
    std::vector<std::string> TaskParam;
    std::vector<std::vector<ActivityMagicData*>> TaskMagics;
};
