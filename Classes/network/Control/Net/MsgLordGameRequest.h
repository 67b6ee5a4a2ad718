#pragma once

// Table actions of the landlord game. Every payload starts with the current play id and the
// own user id.
class MsgLordGameRequest {
public:
    virtual ~MsgLordGameRequest() = default;

    static void sendSelfCallLord(bool call);                    // 7.1.13
    static void sendSelfGrabLord(bool grab);                    // 7.1.14
    static void sendSelfMingPai(bool show, const char* cards);  // 7.1.15
    static void sendSelfNoMingPai();                            // 7.1.17
    // 7.1.3 play: the cards as played and as they count (wire form), the hand's type and value.
    static void sendTurnOutPoker(const char* cards, const char* countedCards, int handType, int handValue);
    // 7.1.3 pass: the text "0".
    static void sendTurnOutPoker(const char* cards);
    static void sendJiaBei(int flag);  // 7.1.18
};
