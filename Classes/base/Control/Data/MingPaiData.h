#pragma once
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

class PokerObject;

// A seat showed its hand.
class MingPaiData : public BaseMessage {
public:
    MingPaiData() = default;
    MingPaiData(const MingPaiData&) = delete;  // owns its card list
    MingPaiData& operator=(const MingPaiData&) = delete;
    ~MingPaiData() override;

    // The shown hand; owned, may be null.
    std::vector<PokerObject*>* mingPokers = nullptr;

    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, UserID)
};
