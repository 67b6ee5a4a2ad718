#pragma once
#include <cstdio>
#include <string>

class CardSprite;

// Tells a hand at the card table as it is played, one line each on `out`, from what the table
// shows: the cards dealt to the own hand, each seat's call, grab, open-hand and doubling word, the
// landlord and the bottom cards, every play and pass by seat, and the own trustee switching on and
// off. It also notices the end of a hand (the controller takes the hand's result), whether the
// result window shows or not. Call frameDone() once after every frame.
class PlayByPlay {
public:
    explicit PlayByPlay(FILE* out) : m_out(out) {}

    void frameDone();
    // The hand's result was taken in the frame just done.
    bool handEnded() const { return m_ended; }
    // Cards the own seat played in the current (or just ended) hand.
    int ownCardsPlayed() const { return m_ownCards; }
    // A line was told in the frame just done: the hand moves on.
    bool toldThisFrame() const { return m_told; }
    // The landlord's site as the table showed it in this hand (0 the own seat), -1 when it never did.
    int landlordSite() const { return m_landlordSite; }
    // The connection went during the hand and the hand ended before the table was restored: what
    // was played after the cut showed on no table.
    bool endMissed() const { return m_endMissed; }

    // The connection went, and a connection stands again whose session the server answered.
    void connectionCut();
    void connectionBack();
    // The connection went during a hand and the way back is not told yet: until then the table
    // shows the hand as it stood at the cut, its turn buttons with it.
    bool wayBackUntold() const { return m_wayBackUntold; }

private:
    void startHand(int playId);
    void watchDeal();
    void watchWords();
    void watchPlays();
    void watchLandlord();
    void tellClosingGrab(int landlordSite);
    void watchTrustee();
    void watchRestore(bool over);
    // The cards each seat has left and the plays the table shows, as the way back tells them.
    std::string tableNow() const;
    void line(const char* format, ...) __attribute__((format(printf, 2, 3)));

    FILE* m_out;
    int m_playId = 0;
    bool m_dealt = false;
    std::string m_dealtKey;  // the cards told dealt, as dealKey gives them
    float m_dealWait = 0;
    bool m_landlordShown = false;
    int m_landlordSite = -1;
    int m_grabTurn = -1;  // the seat last seen with the turn in the grabbing, -1 when none was
    // The table shows the hand as it stood at the cut, until the restore is seen.
    bool m_cut = false;
    int m_restoreWait = -1;  // frames since the way back; -1 when none is under way
    // The hand was under way at the cut: the way back tells the table as restored.
    bool m_tellBack = false;
    bool m_endMissed = false;
    int m_lastHeld = 0;           // own cards last seen held in this hand
    bool m_playedOut = false;     // the own hand went with a play told
    bool m_ownPlayedNow = false;  // an own play was told in this frame
    bool m_wayBackUntold = false;
    // Words shown now.
    bool m_words[3][16] = {};
    std::string m_shownPlay[3];
    const void* m_shownNode[3] = {};
    bool m_trustee = false;
    bool m_over = false;
    bool m_ended = false;
    bool m_told = false;
    int m_ownCards = 0;
};
