#pragma once
#include <cstdio>
#include <set>
#include <string>
#include "PlayByPlay.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng
class GameOverLayer;

// Watches a run of the game from outside, as a person at the screen would: the running scene, the
// state of the connection, the player's data after log-on and after each hand, and what the node
// tree shows. In the lobby it taps the bottom bar's quick-start button once the lobby has settled, or,
// for a wildcard room, the wildcard rooms' entrance and then the first room of the list it opens.
// At the table it tells each hand play by play (PlayByPlay) and counts the hands by their end: a
// hand is played when the controller takes its result, whether or not its result window shows.
// What the server says in a dialog (a refused log-on, a notice) is told before the close it caused.
// It prints one line per event on `out` and tells the program when the hands asked for are played.
class RunWatcher {
public:
    struct Options {
        long hands = 3;
        // Seconds the lobby is left to settle before the quick start is tapped, and between taps
        // while the lobby stays.
        double lobbySettle = 2.0;
        double lobbyRetry = 15.0;
        // A wildcard room, reached through the lobby's room list, in place of the quick start (which
        // seats the player in a classic room).
        bool wildcardRoom = false;
        // A picture of each hand's result and of the give-up's dialog (with --screenshots).
        bool handScreenshots = false;
    };

    RunWatcher(FILE* out, const Options& options);

    void sceneChanged(eng::Scene* scene, unsigned long long frame);
    // After every frame, with its time step.
    void frameDone(float dt);

    long handsPlayed() const { return m_hands; }
    bool handsDone() const { return m_hands >= m_options.hands; }
    // The hands are played and the last result's picture, if any, is taken.
    bool finished() const { return handsDone() && m_resultAge == -1; }
    long quickStartTaps() const { return m_taps; }
    // The client gave up connecting, and its dialog's picture, if any, is taken: it waits for a
    // touch on that dialog now, and nothing more comes of the run.
    bool gaveUp() const { return m_gaveUpAge == kDone; }
    // The connection went during a hand and neither the way back (the table restored, the hand's end
    // sent again) nor the give-up is told yet: the table still shows the hand as it stood.
    bool wayBackUntold() const { return m_plays.wayBackUntold() && !m_givenUpShown; }
    // Seconds of frame time since the last scene change, hand result or line of the hand told.
    double idleSeconds() const { return m_idle; }

    // The scene's class as the program prints it.
    static std::string className(const eng::Scene* scene);

private:
    void watchConnection();
    // An attempt ended, from `was` (the state last seen): a close when the server had accepted it,
    // else a failure to connect.
    void attemptEnded(int was, bool accepted, const std::string& why);
    // The end of a run of closes (an answered connection stands, or the give-up) and the give-up.
    void watchRun();
    // The closes seen this frame, told after what the server said on the connection.
    void tellClose();
    // The dialogs that carry the server's word: a refused log-on, a notice (maintenance and the like).
    void watchServerDialogs();
    void watchLogOn();
    void watchLobby(float dt);
    // One touch on the way to a wildcard room; false when the lobby shows neither step.
    bool tapTowardsWildcardRoom();
    void watchHand(float dt);
    enum class Role { Landlord, Farmer, Unknown };
    // The role the own seat played in the hand just ended, from the table or else from the result.
    Role handRole(GameOverLayer* result) const;
    void watchGiveUp(float dt);
    void tapTold(const char* what);
    void tellTapRepeats();
    void line(const char* format, ...) __attribute__((format(printf, 2, 3)));

    FILE* m_out;
    Options m_options;
    std::string m_address;
    int m_connection = 0;  // 0 none, 1 connecting, 2 connected, 3 handshake answered
    bool m_failureShown = false;
    // Connections that connected and were then closed, since the last answered one: the first is
    // told, the rest counted.
    int m_closes = 0;
    std::string m_closeWhy;
    // Closes seen this frame, told after what the server said on the connection, and the last why.
    int m_closesSeen = 0;
    std::string m_closeSeenWhy;
    // The standing connection of this run of closes was told as waiting for its answer.
    bool m_waitingTold = false;
    int m_attemptsSeen = 0;
    // Seconds the current connection has stood with its handshake answered, and the attempts made
    // before the last one that stood the client's limit.
    double m_standing = 0;
    int m_attemptsBeforeLimit = 0;
    bool m_givenUpShown = false;
    static constexpr double kDone = -3;
    double m_gaveUpAge = -1;  // seconds since the give-up was told; -1 before
    int m_userId = 0;
    const void* m_refusal = nullptr;
    // Each notice text is told once.
    std::set<std::string> m_toldNotices;
    double m_inLobby = -1;  // seconds in the lobby; -1 elsewhere
    double m_nextTap = 0;
    double m_entranceTapAt = -1;  // lobby seconds at the last tap on the wildcard rooms' entrance
    long m_taps = 0;
    // The last tap told, and how often it was made again since.
    std::string m_lastTap;
    long m_tapRepeats = 0;
    long m_hands = 0;
    double m_resultAge = -1;
    PlayByPlay m_plays;
    double m_idle = 0;
};
