#pragma once

// Table actions of the landlord game. Every payload starts with the current play id and the
// own user id.
class MsgLordGameRequest {
public:
    virtual ~MsgLordGameRequest() = default;

    static void sendSelfCallLord(bool call);                    // Msg::CallLord
    static void sendSelfGrabLord(bool grab);                    // Msg::GrabLord
    static void sendSelfMingPai(bool show, const char* cards);  // Msg::OpenHand
    static void sendSelfNoMingPai();                            // Msg::DeclineOpenHand
    // Msg::PlayCards play: the cards as played and as they count (wire form), the hand's type and value.
    static void sendTurnOutPoker(const char* cards, const char* countedCards, int handType, int handValue);
    // Msg::PlayCards pass: the text "0".
    static void sendTurnOutPoker(const char* cards);
    static void sendJiaBei(int flag);  // Msg::Doubling
};
