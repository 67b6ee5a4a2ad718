#pragma once
#include <vector>
#include "base/RefVector.h"

class DNPokerObject;

// The card bytes of the hundred-player table, 1 to 52 in four groups of thirteen: rank 1 (ace) to
// 13, suit 4, 3, 2, 1 for the groups (5 for the two extra bytes 53 and 54).
class DNPokerUtil {
public:
    static int getPokerNum(unsigned char byte);
    static int getPokerColor(unsigned char byte);
    // A card for each byte, in byte order.
    static eng::Vector<DNPokerObject*> getSeverData(const unsigned char* bytes, int count);
    // The cards back to their bytes.
    static std::vector<unsigned char> getPokersFromArr(const eng::Vector<DNPokerObject*>& cards);
    // New cards of the same bytes.
    static eng::Vector<DNPokerObject*> copyWithPokerArr(const eng::Vector<DNPokerObject*>& cards);
};
