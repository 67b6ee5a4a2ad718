/*
 * Describes one item a player owns in a reference-counted record, with its name, expiry text,
 * count and several separate ids.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One owned match item.
class EquipInfo : public eng::Ref {
public:
    ~EquipInfo() override = default;
    virtual bool init() { return true; }

    // The expiry is text, so it cannot be compared as a time without parsing.
    ZQ_PROPERTY(std::string, Name)
    ZQ_PROPERTY(std::string, ExpireTime)
    ZQ_PROPERTY(int, Fid)
    ZQ_PROPERTY(int, EquipCount)
    ZQ_PROPERTY(int, EquipID)
    ZQ_PROPERTY(int, UserEquipID)
    ZQ_PROPERTY(unsigned char, MagicType)
};
