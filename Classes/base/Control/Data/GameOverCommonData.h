/*
 * Carries the outcome of a finished hand as a few shared values and a set of parallel lists, in
 * which one index stands for the same seat throughout. The record only stores what it is given.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// Common game-over notice of the other game modes; per-seat lists.
class GameOverCommonData : public eng::Ref {
public:
    ~GameOverCommonData() override = default;
    virtual bool init() { return true; }

    // PlayerCount is a separate number that does not follow the lists' sizes, so a reader must
    // keep the two in agreement.
    ZQ_PROPERTY(int, GameId)
    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, BeanTax)
    ZQ_PROPERTY(int, PlayerCount)
    ZQ_PROPERTY_LIST(std::vector<int>, UserIds)
    ZQ_PROPERTY_LIST(std::vector<std::string>, Fortunes)
    ZQ_PROPERTY_LIST(std::vector<std::string>, TFortunes)
    ZQ_PROPERTY_LIST(std::vector<int>, Chips)
    ZQ_PROPERTY_LIST(std::vector<int>, TChips)
    ZQ_PROPERTY_LIST(std::vector<int>, GamePoints)
    ZQ_PROPERTY_LIST(std::vector<int>, TGamePoints)
    ZQ_PROPERTY_LIST(std::vector<int>, GamePointLevels)
    ZQ_PROPERTY_LIST(std::vector<int>, PlayResults)
    ZQ_PROPERTY_LIST(std::vector<int>, CurrLevel)
    ZQ_PROPERTY_LIST(std::vector<int>, CurrExp)
    ZQ_PROPERTY_LIST(std::vector<int>, AddExp)
    ZQ_PROPERTY_LIST(std::vector<int>, LevelExp)
};
