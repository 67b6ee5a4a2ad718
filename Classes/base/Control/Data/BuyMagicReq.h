/*
 * Carries one prop purchase as a reference-counted record of plain fields that go through their
 * generated accessors.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A prop purchase request.
class BuyMagicReq : public eng::Ref {
public:
    ~BuyMagicReq() override = default;
    // Sets no field, so true does not mean the request is filled in.
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, MagicID)
    ZQ_PROPERTY(int, Price)
    ZQ_PROPERTY(short, Count)
    ZQ_PROPERTY(int, DestUserID)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(int, PlayID)
    ZQ_PROPERTY(std::string, Mid)
    ZQ_PROPERTY(unsigned char, CashType)
    ZQ_PROPERTY(unsigned char, playType)
    ZQ_PROPERTY(int, StoreID)
};
