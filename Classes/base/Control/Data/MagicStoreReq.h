/*
 * Carries the four values of one store request. Type and CashType are single chars, so streaming
 * them prints characters, not numbers.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A prop-store request.
class MagicStoreReq : public eng::Ref {
public:
    ~MagicStoreReq() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(char, Type)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(int, ObjectID)
    ZQ_PROPERTY(char, CashType)
};
