/*
 * Converts between card bytes and card objects by plain arithmetic, without any state.
 */
#include "View/BaiRen/DNPokerUtil.h"
#include "View/BaiRen/DNPokerObject.h"

// Byte 14 gives 13 % 13 + 1 = 1 and byte 52 gives 13; byte 0 gives rank 0.
int DNPokerUtil::getPokerNum(unsigned char byte) { return (int(byte) - 1) % 13 + 1; }

int DNPokerUtil::getPokerColor(unsigned char byte) {
    // Byte 14 is in group 1, so suit 3; byte 53 is in group 4, so 5.
    const int group = (int(byte) - 1) / 13;
    return group <= 3 ? 4 - group : group + 1;
}

eng::Vector<DNPokerObject*> DNPokerUtil::getSeverData(const unsigned char* bytes, int count) {
    eng::Vector<DNPokerObject*> cards;
    // Null bytes give an empty list.
    for (int i = 0; bytes && i < count; ++i) cards.pushBack(DNPokerObject::create(bytes[i]));
    return cards;
}

std::vector<unsigned char> DNPokerUtil::getPokersFromArr(const eng::Vector<DNPokerObject*>& cards) {
    std::vector<unsigned char> bytes;
    for (DNPokerObject* card : cards) bytes.push_back((unsigned char)card->getPokerValue());
    return bytes;
}

eng::Vector<DNPokerObject*> DNPokerUtil::copyWithPokerArr(const eng::Vector<DNPokerObject*>& cards) {
    const std::vector<unsigned char> bytes = getPokersFromArr(cards);
    return getSeverData(bytes.data(), int(bytes.size()));
}
