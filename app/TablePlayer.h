#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

class CardSprite;
namespace eng {
class Node;
}

// Plays the own seat at the card table as a player would: it looks at what the table shows (the
// seat's buttons, the own hand, the wildcard chooser, the result window) and acts only by touches
// on them.
//
// Built in, it calls, grabs and doubles by a simple rule from its hand, plays through the hint
// button or by touching cards, passes when it cannot beat the last play, and continues after each
// result. Holding wildcards it now and then leads them counted as another rank (a soft bomb, or three
// with one), which opens the wildcard chooser; it picks a row of it by a seeded choice. Now and then
// (a seeded choice) it presses play on cards that cannot be played and goes on after the refusal, or
// lets its clock run out and takes the seat back from the trustee.
//
// With keyboard input it takes commands instead (addLine; see commandHelp()): at each decision it
// prints "hand: ..." and "choices: ...", and a command that does not fit prints "? reason" and the
// prompt again. Commands meant for a later moment of the hand wait for it, the built-in player
// answering meanwhile; a pick waits aside for the chooser, the lines after it read meanwhile; once
// the input is closed the built-in player plays on.
class TablePlayer {
public:
    struct Options {
        uint64_t seed = 1;
        bool keyboard = false;
        // Seconds before the built-in player acts on a decision, and between two presses.
        double think = 0.6;
        double pressGap = 0.4;
        // Chances of the odd moves, per turn to play (each at most once a hand).
        double refusedPlayChance = 0.1;
        double timeOutChance = 0.03;
        double touchChance = 0.35;
        // Chance, per turn to lead while holding a wildcard, of a play that opens the chooser.
        double wildcardChance = 0.3;
    };

    TablePlayer(FILE* out, const Options& options);

    // After every frame, with its time step.
    void frameDone(float dt);
    // Whether the way back into the table after a cut is still to be told (RunWatcher::wayBackUntold):
    // meanwhile the table shows the hand as it stood at the cut, and a button pressed on it would
    // answer a turn the server may have played for the seat already.
    void waitForTheWayBack(bool untold) { m_wayBackUntold = untold; }
    // A line typed at the keyboard, and the end of the input.
    void addLine(const std::string& line);
    void closeInput();
    bool inputClosed() const { return m_inputClosed; }
    // Lines typed and not yet taken (picks waiting for their chooser among them).
    size_t waitingLines() const { return m_lines.size() + m_picks.size(); }
    // The player pressed leave at a result.
    bool leftTheTable() const { return m_left; }

    static const char* commandHelp();

    enum class Moment { None, Call, Grab, Open, Double, Play, Chooser, Result, Trustee };

private:
    // A step of a plan: a negative value tries again next frame, otherwise the step is done and the
    // next comes after that many seconds.
    using Step = std::function<double()>;

    Moment moment() const;
    void startDecision(Moment m);
    void decideBuiltIn(Moment m);
    void decidePlay();
    // Tries the first waiting command; true when the decision is taken care of (or waits).
    bool takeCommand(Moment m);
    bool command(Moment m, const std::string& line, std::string& why);
    // The play went out without the chooser: the oldest pick waiting for it is dropped.
    void dropWaitingPick();
    void prompt(Moment m);
    std::string choices(Moment m) const;

    // Presses one of the own seat's buttons (its tag).
    void pressButton(int tag);
    // A toast soon after the own play or pass is the server refusing it (the client refuses by no
    // toast).
    void watchRefusal(double dt);
    void noteTurnPress(const char* word);
    // Confirms a notice shown over the result (a broken win streak), when there is one.
    void confirmNotice();
    // Presses the node the finder gives once it can be pressed.
    void pressNode(std::function<eng::Node*()> find);
    void selectCards(const std::vector<CardSprite*>& wanted);
    void playSelected(bool fallBackToHint);
    void hintAndPlay(int hintsLeft);
    // Touches a row of the open chooser (from 0), telling which.
    void pickRow(int row);
    void say(const char* format, ...) __attribute__((format(printf, 2, 3)));

    FILE* m_out;
    Options m_options;
    std::mt19937_64 m_random;
    std::deque<std::string> m_lines;
    // Picks read before their chooser opened, oldest first: each waits for the chooser of an own
    // play.
    std::deque<std::string> m_picks;
    bool m_inputClosed = false;
    bool m_endTold = false;
    bool m_left = false;
    bool m_wayBackUntold = false;

    Moment m_moment = Moment::None;
    double m_inMoment = 0;
    bool m_decided = false;
    // The decision is let go (the clock runs out).
    bool m_holding = false;
    double m_stepAge = 0;
    // Seconds since the last button press.
    double m_sincePress = 10;
    const char* m_turnPress = nullptr;  // "play" or "pass": the last turn button pressed
    bool m_playPressed = false;         // the play button, in this moment
    double m_sinceTurnPress = 10;
    const eng::Node* m_seenToast = nullptr;  // compared only, never followed
    bool m_prompted = false;
    std::deque<Step> m_steps;
    double m_wait = 0;

    int m_handId = 0;
    bool m_refusedThisHand = false;
    bool m_timedOutThisHand = false;
};
