#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// The answer to a prop purchase.
class BuyMagicResp : public eng::Ref {
public:
    ~BuyMagicResp() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, MagicID)
    ZQ_PROPERTY(int, DestUserID)
    ZQ_PROPERTY(int, BuyPrice)
    ZQ_PROPERTY(char, result)
    ZQ_PROPERTY(int, SpareTime)
    ZQ_PROPERTY(int, UseCash)
    ZQ_PROPERTY(std::string, Desc)
    ZQ_PROPERTY(char, CashType)
    ZQ_PROPERTY(int, BuyCount)
};
