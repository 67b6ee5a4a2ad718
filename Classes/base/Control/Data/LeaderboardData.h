/*
 * Holds one leaderboard page as parallel lists beside a few single values. A row is spread over
 * the lists at one index, so code that fills or reorders them must keep them in step. The icon
 * lists have a count of their own.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One page of a leaderboard.
class LeaderboardData : public eng::Ref {
public:
    ~LeaderboardData() override = default;
    // Does no work and always reports success.
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, TopType)
    ZQ_PROPERTY(std::string, TimeStr)
    ZQ_PROPERTY(int, MyNo)
    ZQ_PROPERTY(std::string, MyScore)
    ZQ_PROPERTY(short, Count)
    ZQ_PROPERTY_LIST(std::vector<int>, vNo)
    ZQ_PROPERTY_LIST(std::vector<int>, vUserID)
    ZQ_PROPERTY_LIST(std::vector<std::string>, vNickname)
    ZQ_PROPERTY_LIST(std::vector<std::string>, vProvince)
    ZQ_PROPERTY_LIST(std::vector<std::string>, vScore)
    ZQ_PROPERTY(short, IconCount)
    ZQ_PROPERTY_LIST(std::vector<int>, vIconID)
    ZQ_PROPERTY_LIST(std::vector<std::string>, vIconTS)
};
