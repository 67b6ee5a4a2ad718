#pragma once
#include <string>
#include "Control/Net/MsgRoutes.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

// The receive interface of the four scenes that talk to the server (login, lobby, card table,
// hundred-player). Each calls dealNetRecv(dt) from its per-frame update: that one step supervises
// the connection, sends the heartbeat, reads at most one frame and hands it to a global handler or
// to the scene.
//
// Routing is by tables of the one form (MsgRoutes), one row per entry: the global message
// types (NetRecvExecute.cpp; any other type goes to the scene's onMsgRecv), the globally handled
// root results (NetRecvExecute_RootResults.cpp; a row says whether the scene sees the result too,
// a type without a row is the scene's alone) and the common-event kinds
// (NetRecvExecute_CommonEvents.cpp; a kind without a row is logged as unrouted and ignored). The
// readers live by topic in the sources NetRecvExecute_*.cpp and read the frame through FrameRead.
// The five fields of a root result (Msg::RootResult): the answered type, the user, the result (0
// success), the reason text and its kind. Receivers' root tables take it whole.
struct RootResult {
    int type;
    int userId;
    int result;
    std::string reason;
    int reasonType;
};

// A root result on its way through the global root table: the row that handles it says whether the
// scene's onRootMsgRecv sees it afterwards.
struct RootCall {
    const RootResult& result;
    bool toScene = false;
};

namespace netrecv {
struct CommonEvent;
}
struct UserResultInfoStruct;

class NetRecvExecute {
public:
    NetRecvExecute();
    virtual ~NetRecvExecute();

    virtual void onMsgRecv(int type) { (void)type; }
    virtual void onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) {
        (void)type, (void)userId, (void)result, (void)reason, (void)reasonType;
    }
    virtual void onSocketConnectEndCallBack(bool connected) { (void)connected; }

    void dealNetRecv(float dt);
    void onExit() {}
    void onSocketConnectEnd(bool connected);

    // What the buffered-frame step did.
    enum class FrameResult { None, Incomplete, Dispatched, Malformed, Skipped };
    // Takes complete frames from the receive buffer until one of a catalogue type (other than the
    // keep-alive) is dispatched, or none waits: keep-alives and frames of types outside the catalogue
    // do not take the dispatch's turn (Skipped: such frames were all that waited). A length no frame
    // can have closes the connection. Used by the receive step (and by the fuzz target, which feeds
    // the receive buffer without a socket).
    FrameResult dispatchBufferedFrame();

    void executeRootMsg();
    void executeGlobleMsg(int type);
    bool executeGlobleRootMsg(int type, int userId, int result, std::string reason, int reasonType);

    // Global handlers.
    void parseCommonEvent();
    void parseUserResultInfoLigic(int type);
    void parseInviteBuddyIdList();
    void parseGuildInfo();
    void parseWeiHu();
    void parseCommonGameOver();
    void parseRecoveryGameNofity();
    void parseImatchPlayerStatus();
    void parseIMatchPlayerList();
    void parseIMatchBye();
    void parseIMatchAntilordStart();
    void parseImatchAntilordResume();
    void parseResumeGame();
    void parseBackpackReq(int type);
    void parsePlayerMagicInfo();
    void showVipAwardView(std::string rewards, std::string text);

    // The three tables, built once.
    using GlobalRoutes = MsgRoutes<NetRecvExecute>;
    using RootRoutes = MsgRoutes<NetRecvExecute, RootCall&>;
    using EventRoutes = MsgRoutes<NetRecvExecute, const netrecv::CommonEvent&>;
    using UserResultRoutes = MsgRoutes<NetRecvExecute, UserResultInfoStruct&>;  // by the result's kind
    static const GlobalRoutes& globalRoutes();
    static const RootRoutes& rootRoutes();
    static const EventRoutes& eventRoutes();
    static const UserResultRoutes& userResultRoutes();
    // The enter-game root result, by its result.
    static const RootRoutes& enterGameResults();

    // Timers of this scene's step (seconds of its own frame clock).
    float getFrameClock() const { return m_frameClock; }
    eng::Node* getConnectingIndicator() const { return m_connectingIndicator; }
    eng::Node* getSilenceIndicator() const { return m_silenceIndicator; }

    static constexpr int kIndicatorTag = 1000000;
    // Keep-alives and frames outside the catalogue one step passes over at most. They cost a step
    // nothing, so they do not each wait a frame of their own, but a server that sends them without
    // end must not keep the step from returning and the frame from being drawn.
    static constexpr int kMostSkippedPerStep = 1024;
    // Least time between two connection attempts of the step.
    static constexpr float kAttemptInterval = 1.f;
    // Longest time without a connection that stands before the step gives up.
    static constexpr float kUnconnectedLimit = 60.f;

protected:
    // Gives the connection up as when a limit of the step runs out (`why`: what ran out): one
    // dialog, the connection closed, no attempt until one is asked for.
    void giveUpConnection(const char* why) { showLostConnection(why); }
    // The connection was given up; the scene shows what follows (the log-on buttons, say).
    virtual void onConnectionGivenUp() {}

private:
    FrameResult takeOneFrame();
    void receiveStep(float dt);
    void sendHeartbeat();
    void showConnectingIndicator();
    void showSilenceIndicator();
    void removeConnectingIndicator();
    void removeSilenceIndicator();
    void showLostConnection(const char* why);
    void settleEndedConnection();

    float m_frameClock = 0;
    float m_lastConnected = 0;
    float m_lastReceived = 0;
    float m_heartbeat = 0;
    float m_lastAttempt = -kAttemptInterval;  // the first attempt goes at once
    // A connection holds the unconnected limit off while it stands; m_heldFrom is the last connected
    // time from before it, given back when it ends as a failed attempt; m_holdStart is when it stood.
    bool m_holding = false;
    float m_heldFrom = 0;
    float m_holdStart = 0;
    // This step gave the connection up: it waits for an attempt asked for elsewhere (a press), then
    // supervises that one with its limits started afresh.
    bool m_givenUp = false;
    eng::Node* m_connectingIndicator = nullptr;
    eng::Node* m_silenceIndicator = nullptr;
};
