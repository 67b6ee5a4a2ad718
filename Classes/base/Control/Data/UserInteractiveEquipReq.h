/*
 * Holds the five values of one request for interaction items behind generated accessors; init()
 * has no work to do and reports success.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A request for the interaction items.
class UserInteractiveEquipReq : public eng::Ref {
public:
    ~UserInteractiveEquipReq() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(char, Type)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(int, TargetID)
    ZQ_PROPERTY(int, ObjectID)
    ZQ_PROPERTY(int, StageID)
};
