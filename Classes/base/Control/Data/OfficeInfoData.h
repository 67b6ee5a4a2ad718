#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One step of the official-rank ladder with its upgrade cost, salaries and their claim status.
class OfficeInfoData : public eng::Ref {
public:
    ~OfficeInfoData() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, OfficeGrade)
    ZQ_PROPERTY(int, UpdateCash)
    ZQ_PROPERTY(std::string, OfficeName)
    ZQ_PROPERTY(std::string, DayMagic)
    ZQ_PROPERTY(std::string, WeekMagic)
    ZQ_PROPERTY(std::string, Desc)
    ZQ_PROPERTY(int, DayMagicStatus)
    ZQ_PROPERTY(int, WeekMagicStatus)
    ZQ_PROPERTY(std::string, OfficeNickName)
    ZQ_PROPERTY(int, OfficeLevl)
};
