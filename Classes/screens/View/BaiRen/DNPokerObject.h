#pragma once
#include "base/Ref.h"

// One card of the hundred-player table, decoded from its byte.
class DNPokerObject : public eng::Ref {
public:
    static DNPokerObject* create(int byte);
    bool init(int byte);

    int getPokerColor() const { return m_color; }
    int getPokerNum() const { return m_num; }
    int getPokerValue() const { return m_value; }
    // The rank capped at 10.
    int getPokerBullValue() const { return m_bull; }

private:
    unsigned char m_color = 0, m_num = 0, m_value = 0, m_bull = 0;
};
