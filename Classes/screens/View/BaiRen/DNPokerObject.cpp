/*
 * Decodes the byte once, at creation, and keeps the results, so the getters do no arithmetic.
 */
#include "View/BaiRen/DNPokerObject.h"
#include <algorithm>
#include "View/BaiRen/DNPokerUtil.h"

DNPokerObject* DNPokerObject::create(int byte) { return eng::createAutoreleased<DNPokerObject>(byte); }

bool DNPokerObject::init(int byte) {
    m_value = (unsigned char)byte;
    m_num = (unsigned char)DNPokerUtil::getPokerNum((unsigned char)byte);
    m_color = (unsigned char)DNPokerUtil::getPokerColor((unsigned char)byte);
    // Byte 13 has rank 13 and counts 10; byte 7 counts 7.
    m_bull = (unsigned char)std::min<int>(m_num, 10);
    return true;
}
