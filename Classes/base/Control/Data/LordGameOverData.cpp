#include "Control/Data/LordGameOverData.h"
#include "View/GameScene/Cards/PokerUtil.h"

LordGameOverData::~LordGameOverData() {
    // A list handed to two slots is freed once.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < i; ++j) {
            if (seatPokers[i] == seatPokers[j]) seatPokers[i] = nullptr;
        }
    }
    for (auto*& list : seatPokers) PokerUtil::DeletePokerVectory(&list);
}
