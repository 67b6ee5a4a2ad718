#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One privilege card with its state, price and texts.
class TeQuanCardData : public eng::Ref {
public:
    ~TeQuanCardData() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, CardType)
    // 1 not owned (can be bought), 2 owned with today's reward to claim, 3 today's reward claimed.
    ZQ_PROPERTY(int, Status)
    ZQ_PROPERTY(int, Price)
    ZQ_PROPERTY(std::string, ExpireTime)
    ZQ_PROPERTY(std::string, Tips)
    ZQ_PROPERTY(std::string, Tips2)
};
