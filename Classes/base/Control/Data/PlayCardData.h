#pragma once
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

class PokerObject;

// A play or a pass.
class PlayCardData : public BaseMessage {
public:
    PlayCardData() = default;
    PlayCardData(const PlayCardData&) = delete;  // owns its card lists
    PlayCardData& operator=(const PlayCardData&) = delete;
    ~PlayCardData() override;

    // The cards as played, and the same cards as they count (wildcards replaced by the ranks they
    // stand for); owned, each may be null.
    std::vector<PokerObject*>* outPokers = nullptr;
    std::vector<PokerObject*>* realPokers = nullptr;

    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, Type)
    ZQ_PROPERTY(int, Value)
    ZQ_PROPERTY(int, NextPlayer)
};
