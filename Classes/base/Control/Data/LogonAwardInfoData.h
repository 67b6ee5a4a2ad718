/*
 * Keeps the award calendar as single values and three parallel integer lists. The counts are
 * fields of their own, so whoever fills the lists has to set them as well.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// The log-on award calendar.
class LogonAwardInfoData : public eng::Ref {
public:
    ~LogonAwardInfoData() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, DayCount)
    ZQ_PROPERTY(int, AwardCount)
    ZQ_PROPERTY(std::string, LastTime)
    ZQ_PROPERTY(int, Count)
    ZQ_PROPERTY_LIST(std::vector<int>, Day)
    ZQ_PROPERTY_LIST(std::vector<int>, GameCash)
    ZQ_PROPERTY_LIST(std::vector<int>, CrytalStone)
};
