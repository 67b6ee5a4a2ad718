#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"

// The pending official-grade promotion offer; one object for the whole run.
class OfficeReward {
public:
    static OfficeReward* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();
    virtual ~OfficeReward() = default;

    ZQ_PROPERTY(int, CostType)
    ZQ_PROPERTY(int, Number)
    ZQ_PROPERTY(std::string, Reward)

private:
    OfficeReward() = default;
    OfficeReward(const OfficeReward&) = delete;
    OfficeReward& operator=(const OfficeReward&) = delete;
};
