#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// The player's props; the parallel lists describe one item per index, Count items in all.
class RespMagicInfo : public eng::Ref {
public:
    ~RespMagicInfo() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(unsigned char, CashType)
    ZQ_PROPERTY(short, Count)
    ZQ_PROPERTY(std::vector<int>, MagicID)
    ZQ_PROPERTY(std::vector<int>, MagicCount)
    ZQ_PROPERTY(std::vector<std::string>, Name)
    ZQ_PROPERTY(std::vector<std::string>, ExpireTime)
    ZQ_PROPERTY(std::vector<int>, Fid)
    ZQ_PROPERTY(std::vector<int>, Price)
    ZQ_PROPERTY(std::vector<std::string>, Desc)
};
