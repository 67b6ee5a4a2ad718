#pragma once
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

class PokerObject;

// A seat called or declined the landlord.
class CallLordData : public BaseMessage {
public:
    CallLordData() = default;
    CallLordData(const CallLordData&) = delete;  // owns its card list
    CallLordData& operator=(const CallLordData&) = delete;
    ~CallLordData() override;

    // The landlord's three base cards when this message decides the landlord; owned, may be null.
    std::vector<PokerObject*>* basePokers = nullptr;

    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, UserIdJiaoFen)
    ZQ_PROPERTY(int, JiaoFlag)
    ZQ_PROPERTY(int, NextPlayer)
    ZQ_PROPERTY(int, PlayerCount)
    ZQ_PROPERTY(int, NextAction)
};
