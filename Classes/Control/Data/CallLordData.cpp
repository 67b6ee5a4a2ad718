/*
 * Passes basePokers to PokerUtil::DeletePokerVectory when the record is destroyed.
 */
#include "Control/Data/CallLordData.h"
#include "Control/Data/PokerUtil.h"

CallLordData::~CallLordData() { PokerUtil::DeletePokerVectory(&basePokers); }
