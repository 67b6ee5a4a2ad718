#pragma once
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

class PokerObject;

// A seat grabbed the landlord or declined.
class GrabLordData : public BaseMessage {
public:
    GrabLordData() = default;
    GrabLordData(const GrabLordData&) = delete;  // owns its card list
    GrabLordData& operator=(const GrabLordData&) = delete;
    ~GrabLordData() override;

    // The landlord's three base cards, used when grabbing ends; owned, may be null.
    std::vector<PokerObject*>* basePokers = nullptr;

    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, UserIdQiangDiZhu)
    ZQ_PROPERTY(int, IsGrab)
    ZQ_PROPERTY(int, IsQiangDiZhuOver)
    ZQ_PROPERTY(int, NextPlayer)
};
