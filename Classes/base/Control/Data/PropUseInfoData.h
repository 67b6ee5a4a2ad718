#pragma once
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

// A prop thrown at a player.
class PropUseInfoData : public BaseMessage {
public:
    ~PropUseInfoData() override = default;

    ZQ_PROPERTY(int, GamePlayID)
    ZQ_PROPERTY(int, PropId)
    ZQ_PROPERTY(int, FromUserID)
    ZQ_PROPERTY(int, UseToUserID)
};
