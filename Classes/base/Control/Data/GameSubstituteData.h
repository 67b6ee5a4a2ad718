#pragma once
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

// Automatic play switched on or off for a seat.
class GameSubstituteData : public BaseMessage {
public:
    ~GameSubstituteData() override = default;

    ZQ_PROPERTY(int, GameId)
    ZQ_PROPERTY(int, GameZoneID)
    ZQ_PROPERTY(int, GameplayID)
    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, Type)
};
