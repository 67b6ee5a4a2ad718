/*
 * Carries the end of a match hand as single values for the table followed by parallel lists for
 * the seats. One index stands for the same seat in each list, so sorting by one list means moving
 * the others along with it.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

// End of a match hand, one row per seat.
class MatchGameOver : public BaseMessage {
public:
    ~MatchGameOver() override = default;

    // UserID and Fan are lists here, although their names are singular. The three Fortune lists
    // hold text while Score and TScore hold integers, so arithmetic across them needs a conversion
    // first.
    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, MatchID)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(int, Cuntian)
    ZQ_PROPERTY(int, BoomCount)
    ZQ_PROPERTY(int, SnatchLord)
    ZQ_PROPERTY(int, DiscoverCards)
    ZQ_PROPERTY(int, Multiple)
    ZQ_PROPERTY(int, TableFee)
    ZQ_PROPERTY(int, Count)
    ZQ_PROPERTY_LIST(std::vector<int>, UserID)
    ZQ_PROPERTY_LIST(std::vector<int>, UserType)
    ZQ_PROPERTY_LIST(std::vector<std::string>, Card)
    ZQ_PROPERTY_LIST(std::vector<int>, Ranking)
    ZQ_PROPERTY_LIST(std::vector<int>, Score)
    ZQ_PROPERTY_LIST(std::vector<int>, TScore)
    ZQ_PROPERTY_LIST(std::vector<std::string>, FortuneChange)
    ZQ_PROPERTY_LIST(std::vector<std::string>, EnterFortune)
    ZQ_PROPERTY_LIST(std::vector<std::string>, Fortune)
    ZQ_PROPERTY_LIST(std::vector<int>, RankingDif)
    ZQ_PROPERTY_LIST(std::vector<int>, OutFlag)
    ZQ_PROPERTY_LIST(std::vector<int>, Result)
    ZQ_PROPERTY_LIST(std::vector<int>, Fan)
    ZQ_PROPERTY_LIST(std::vector<std::string>, NickName)
};
