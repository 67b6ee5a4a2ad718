/*
 * Describes how a match ended for the player, with the rewards split over four parallel lists. One
 * reward is read at the same index in each of them, and RewardCount is a separate field that has
 * to agree with their length.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

// Final result of a match for the player.
class MatchPerformance : public BaseMessage {
public:
    ~MatchPerformance() override = default;

    ZQ_PROPERTY(int, InstID)
    ZQ_PROPERTY(int, MatchID)
    ZQ_PROPERTY(int, Ranking)
    ZQ_PROPERTY(std::string, Desc)
    ZQ_PROPERTY(int, BestBanking)
    ZQ_PROPERTY(int, RewardCount)
    ZQ_PROPERTY_LIST(std::vector<int>, RewardType)
    ZQ_PROPERTY_LIST(std::vector<int>, RewardData)
    ZQ_PROPERTY_LIST(std::vector<int>, UserExchID)
    ZQ_PROPERTY_LIST(std::vector<std::string>, RewardStr)
    ZQ_PROPERTY(std::string, MatchName)
    ZQ_PROPERTY(std::string, MatchAwardDesc)
    ZQ_PROPERTY(std::string, MatchAwardDate)
};
