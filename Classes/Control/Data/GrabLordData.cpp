/*
 * Passes basePokers to PokerUtil::DeletePokerVectory when the record is destroyed.
 */
#include "Control/Data/GrabLordData.h"
#include "Control/Data/PokerUtil.h"

GrabLordData::~GrabLordData() { PokerUtil::DeletePokerVectory(&basePokers); }
