/*
 * Releases the owned list of shown cards when the message is destroyed.
 */
#include "Control/Data/MingPaiData.h"
#include "View/GameScene/Cards/PokerUtil.h"

MingPaiData::~MingPaiData() { PokerUtil::DeletePokerVectory(&mingPokers); }
