#pragma once
#include <string>
#include "Control/Net/SocketClient.h"

// Owns the game connection and what outlives one connection: the sequence counters, the channel id
// of the server and the flags that choose between a fresh connect (before log-on) and a
// re-connection with the re-connection handshake (after log-on).
class ZQNetWorkManager {
public:
    static ZQNetWorkManager* getInstance();
    // The instance if it exists (log lines must not create it).
    static ZQNetWorkManager* peekInstance();
    // Tests start every case with a fresh manager and connection object.
    static void destroyInstance();
    virtual ~ZQNetWorkManager();

    SocketClient* getCurSocket() const { return m_pSocket; }
    bool Connect(const char* host, int port);
    void openRecvJob();
    bool ReConnect(const char* host, int port);
    void closeSocket();

    void SendPrepare();
    // The start of every request: null when no connection was ever opened, otherwise the
    // connection after SendPrepare with the three bytes of the type (a Msg::Type) written.
    SocketClient* beginRequest(int type);
    bool netShark();
    bool reNetShark();

    void setRecvMsgId(int v) { m_recvMsgId = v; }
    void setSendMsgId(int v) { m_sendMsgId = v; }
    void setChannelID(int v) { m_channelId = v; }
    int getRecvMsgId() const { return m_recvMsgId; }
    int getSendMsgId() const { return m_sendMsgId; }
    int getChannelID() const { return m_channelId; }

    void setShowReConnectDialog(bool v) { m_showReConnectDialog = v; }
    bool getShowReConnectDialog() const { return m_showReConnectDialog; }
    void setIsOtherLogin(bool v) { m_isOtherLogin = v; }
    bool getIsOtherLogin() const { return m_isOtherLogin; }
    void resetNetControlData();

    // The server answered the handshake of the current connection (Msg::Handshake). Until it does, a
    // connection that stands does not count as connected for the receive step's limits, so a
    // server that accepts and drops is given up like one that refuses.
    bool isHandshakeAnswered() const { return m_handshakeAnswered; }
    void onHandshakeAnswered() { m_handshakeAnswered = true; }
    // The current connection's connect completed: the server accepted it (it may close it before
    // anything else).
    void onConnectEnd(bool connected) { m_accepted = connected; }
    bool isConnectionAccepted() const { return m_accepted; }
    // The current connection has carried a well-formed message (not the handshake reply, not a
    // keep-alive); `answers` is its type, for a request's result the type of the request. Only a
    // connection on which the log-on (its result or the profile) or the resume was answered, after
    // its handshake, ends a run of attempts: one whose server answers the handshake and then fails,
    // or sends only a maintenance notice and closes, is an attempt like any other. The handshake's
    // answer is no answer to a resume, as any server gives it: a resume is answered by a message for
    // the session (the hand it resumes, say), which only a server holding the session sends.
    void onWellFormedFrame(int answers);
    // The re-connection handshake of the current connection asks for a running hand back: then only a
    // message that a server holding this session sends (onSessionMessage) answers it, and until one
    // comes the connection holds no limit off. Anything else a server may send to anybody: the
    // handshake's answer, keep-alives, a result such as "signed in elsewhere", an echo of the
    // client's own request, a message of another hand.
    void setResumeNeedsSession(bool v) { m_resumeNeedsSession = v; }
    bool awaitsSession() const { return m_resuming && m_resumeNeedsSession && !m_answered; }
    // A message that only a server holding this session sends: the restore of the hand, a message
    // naming the current hand by its play id. Called by the readers that tell it.
    void onSessionMessage();
    // From a cut after log-on until a connection is answered: the session may have gone on at the
    // server meanwhile, so the table asks nothing of it on its own.
    bool awaitsWayBack() const { return m_wayBackAwaited; }
    // The current connection carried a frame that cannot be read (an impossible length, a frame cut
    // off by the close): it ends as a failed attempt whatever it carried before.
    void onBadFrame() { m_badFrame = true; }
    // Closes the connection for a bad frame, keeping why.
    void closeForBadFrame(const std::string& reason);
    bool isConnectionAnswered() const { return m_answered && !m_badFrame; }
    // The receive step gave the connection up (`why`: which of its limits ran out): the count of the
    // attempts of the run, with the last error, goes to the console, once, and the connection is
    // closed. No attempt follows until one is asked for (the next attempt starts a new run).
    void reportGivenUp(const char* why);
    bool isGivenUp() const { return m_givenUp; }
    // Of the run given up: its attempts, its address (host:port) and why (the last error, then the
    // limit that ran out).
    int givenUpAttempts() const { return m_givenUpAttempts; }
    const std::string& givenUpAddress() const { return m_givenUpAddress; }
    const std::string& givenUpReason() const { return m_givenUpReason; }
    // The give-up closed a connection that stood (not one the server had closed).
    bool givenUpClosedConnection() const { return m_givenUpClosed; }
    // Connection attempts made since the start (a fresh connect or a re-connection each); an attempt
    // can start, connect and end between two frames.
    int attemptsMade() const { return m_attemptsMade; }
    // Of the attempt before the current one: whether the server accepted it, and the error it ended
    // with (an attempt can end, and the next one start, between two frames).
    bool previousAttemptAccepted() const { return m_previousAccepted; }
    const std::string& previousAttemptError() const { return m_previousError; }
    // A frame of a type outside the catalogue was dropped: the first of a burst is written, the rest
    // of the burst counted and the count written when the burst ends (a catalogue frame, the end of
    // the connection or the give-up).
    void onUnknownFrame(int type);

    // Not yet logged in: set by openRecvJob, cleared by the log-on profile reply.
    bool m_IsNotLogin = true;
    // The receive step still has to report the end of the current connection attempt.
    bool m_IsConnectEndPending = true;
    // The current attempt is a re-connection.
    bool m_IsReconnecting = false;

    void setIsNotLogin(bool v) { m_IsNotLogin = v; }
    bool getIsNotLogin() const { return m_IsNotLogin; }
    void setIsConnectEndPending(bool v) { m_IsConnectEndPending = v; }
    bool getIsConnectEndPending() const { return m_IsConnectEndPending; }
    void setIsReconnecting(bool v) { m_IsReconnecting = v; }
    bool getIsReconnecting() const { return m_IsReconnecting; }

protected:
    ZQNetWorkManager() = default;

private:
    ZQNetWorkManager(const ZQNetWorkManager&) = delete;
    ZQNetWorkManager& operator=(const ZQNetWorkManager&) = delete;

    SocketClient* m_pSocket = nullptr;
    int m_recvMsgId = 0;
    int m_sendMsgId = 0;
    int m_channelId = 0;
    bool m_showReConnectDialog = false;
    bool m_isOtherLogin = false;
    bool m_handshakeAnswered = false;
    // The current connection sent the re-connection handshake.
    bool m_resuming = false;
    bool m_resumeNeedsSession = false;
    bool m_wayBackAwaited = false;

    // A run of attempts since the last answered connection: the first failure is written with the
    // address and the reason, the rest only counted.
    void noteAttempt(const std::string& host, int port);
    bool inRun() const { return m_attempts > 0 && !isConnectionAnswered(); }
    int m_attempts = 0;
    int m_attemptsMade = 0;
    bool m_previousAccepted = false;
    std::string m_previousError;
    bool m_failureWritten = false;
    bool m_connectedWritten = false;
    // The last error of an earlier connection of the run (the current one may have none yet).
    std::string m_runError;
    std::string m_attemptHost;
    int m_attemptPort = 0;
    // Of the current connection.
    bool m_accepted = false;
    bool m_answered = false;
    bool m_badFrame = false;
    void markAnswered();
    void endUnknownBurst();
    int m_unknownFrames = 0;
    bool m_givenUp = false;
    int m_givenUpAttempts = 0;
    bool m_givenUpClosed = false;
    std::string m_givenUpAddress;
    std::string m_givenUpReason;
};

// The frame being dispatched, as every reader reads it: the connection's bounded reads (a reader
// run before any connection reads zeros from an empty buffer).
SocketClient& recvFrame();
