#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A player's profile for the information card of the hundred-player table.
class DNPerSonInfos : public eng::Ref {
public:
    DNPerSonInfos() { m_Level = 1; }
    static DNPerSonInfos* create() { return eng::createAutoreleased<DNPerSonInfos>(); }
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserId)
    ZQ_PROPERTY(std::string, UserName)
    ZQ_PROPERTY(std::string, UserIcon)
    ZQ_PROPERTY(std::string, UserClip)
    ZQ_PROPERTY(int, Gender)
    ZQ_PROPERTY(int, Level)
    ZQ_PROPERTY(int, OfficeLv)
    ZQ_PROPERTY(std::string, RegionStr)
    // 0 the banker or no chair, 1 to 6 a chair.
    ZQ_PROPERTY(int, Seat)
    ZQ_PROPERTY(std::string, mIconPic)
    ZQ_PROPERTY(int, VipLv)
    ZQ_PROPERTY(int, VipStutas)
};
