#pragma once
#include <vector>

class PokerObject;

// Card helpers shared by the table messages and the own hand.
class PokerUtil {
public:
    static unsigned char getPokerNum(unsigned char byte) { return byte & 0x0F; }
    static unsigned char getPokerColor(unsigned char byte) { return (byte >> 4) & 0x0F; }

    // Turns a card string received from the server into a new list of new cards (caller-owned).
    // The server's jokers 0x51 / 0x52 are rewritten in place to 0x5E / 0x5F first.
    // A length below 1 gives a new empty list; never null.
    static std::vector<PokerObject*>* getSeverData(char* bytes, int length);

    // Frees every card of the list, then the list, and nulls the caller's pointer. Null-safe.
    static void DeletePokerVectory(std::vector<PokerObject*>** list);
};
