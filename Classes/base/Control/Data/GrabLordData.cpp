/*
 * Releases the owned base-card list through PokerUtil when the message is destroyed.
 */
#include "Control/Data/GrabLordData.h"
#include "View/GameScene/Cards/PokerUtil.h"

GrabLordData::~GrabLordData() { PokerUtil::DeletePokerVectory(&basePokers); }
