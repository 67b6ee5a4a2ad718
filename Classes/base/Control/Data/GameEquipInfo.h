/*
 * Describes one item a player can use in a game, with its texts, ids and counts, in a
 * reference-counted record.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One item usable in a game.
class GameEquipInfo : public eng::Ref {
public:
    ~GameEquipInfo() override = default;
    virtual bool init() { return true; }

    // The member count is a short while EquipCount is an int, so large values do not fit both.
    ZQ_PROPERTY(int, Fid)
    ZQ_PROPERTY(int, EquipID)
    ZQ_PROPERTY(std::string, Desc)
    ZQ_PROPERTY(std::string, introduce)
    ZQ_PROPERTY(std::string, EquipName)
    ZQ_PROPERTY(int, EquipCount)
    ZQ_PROPERTY(short, count)
    ZQ_PROPERTY(int, subEquipCount)
    ZQ_PROPERTY(std::string, Expire)
    ZQ_PROPERTY(unsigned char, MagicType)
};
