#pragma once
#include <string>

// One activity of the activity list.
class ActivityData {
public:
    virtual ~ActivityData() = default;

    int ActivityID = 0;
    int Type = 0;
    int TaskType = 0;
    std::string Name;
    int Status = 0;  // 0 starting soon, 1 new, 2 running, 3 ended
    int Notice = 0;
    std::string IconFile;
};
