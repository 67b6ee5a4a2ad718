#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A request for the player's props.
class ReqestMagicInfo : public eng::Ref {
public:
    ~ReqestMagicInfo() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(char, CashType)
    ZQ_PROPERTY(int, StoreID)
};
