#include "Control/Data/PlayCardData.h"
#include "View/GameScene/Cards/PokerUtil.h"

PlayCardData::~PlayCardData() {
    // The reader may hand the same list to both members (a play without wildcards): free it once.
    if (realPokers == outPokers) realPokers = nullptr;
    PokerUtil::DeletePokerVectory(&outPokers);
    PokerUtil::DeletePokerVectory(&realPokers);
}
