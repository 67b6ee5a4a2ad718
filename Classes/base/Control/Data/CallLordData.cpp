/*
 * Deletes the owned base-card list through PokerUtil when the message dies.
 */
#include "Control/Data/CallLordData.h"
#include "View/GameScene/Cards/PokerUtil.h"

CallLordData::~CallLordData() { PokerUtil::DeletePokerVectory(&basePokers); }
