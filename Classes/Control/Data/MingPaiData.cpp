/*
 * Passes mingPokers to PokerUtil::DeletePokerVectory when the record is destroyed.
 */
#include "Control/Data/MingPaiData.h"
#include "Control/Data/PokerUtil.h"

MingPaiData::~MingPaiData() { PokerUtil::DeletePokerVectory(&mingPokers); }
