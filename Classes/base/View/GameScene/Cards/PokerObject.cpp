#include "View/GameScene/Cards/PokerObject.h"

#include <cstdio>

int sg_laiziNum = 0;

void setLaiziNumber(int rank) {
    // The rank comes from the server and indexes the per-rank tables of the card rules.
    if (rank < 0 || rank > 15) {
        std::fprintf(stderr, "[PokerUtil] wildcard rank %d out of range, wildcards off\n", rank);
        rank = 0;
    }
    sg_laiziNum = rank;
}

PokerObject::PokerObject(int byte, bool markWildcard)
    : m_color(static_cast<unsigned char>((byte >> 4) & 0x0F)),
      m_num(static_cast<unsigned char>(byte & 0x0F)),
      m_value(static_cast<unsigned char>(byte & 0xFF)) {
    setKeys();
    if (markWildcard && getLaiziStatue()) changColorToLaizi();
}

PokerObject::~PokerObject() = default;

bool PokerObject::getLaiziStatue() const { return sg_laiziNum != 0 && m_num == sg_laiziNum; }
