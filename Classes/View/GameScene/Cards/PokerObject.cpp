/*
 * Holds one wildcard rank for the whole process and splits a card byte into its parts. The
 * constructor compares against that rank once, so the rank must be set before the cards are built.
 */
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Cards/PokerUtil.h"

namespace {
int sg_laiziNum = 0;
}

int setLaiziNumber(int rank) {
    sg_laiziNum = rank;
    return sg_laiziNum;
}

int getLaiziNumber() { return sg_laiziNum; }

PokerObject::PokerObject(int byte, bool markWildcard)
    : m_suit(PokerUtil::getPokerColor(static_cast<unsigned char>(byte & 0xFF))),
      m_rank(PokerUtil::getPokerNum(static_cast<unsigned char>(byte & 0xFF))),
      m_value(static_cast<unsigned char>(byte & 0xFF)) {
    if (markWildcard && m_rank == getLaiziNumber()) changColorToLaizi();
}
