/*
 * Keeps one socket object through successive connection attempts and groups those attempts into
 * runs. Connect and ReConnect both pass through noteAttempt, which saves the outcome of the ending
 * attempt and resets the per-connection flags. Frames then reach markAnswered through
 * onWellFormedFrame or onSessionMessage, and an answered connection ends the run, as does
 * reportGivenUp. Requests start in beginRequest, which takes the next send number and leaves the
 * caller to write the body and send; the two handshakes take no number.
 */
#include "Control/Net/ZQNetWorkManager.h"
#include <string>
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "base/Configuration.h"
#include "base/Console.h"

namespace {
ZQNetWorkManager* g_manager = nullptr;

// The keys are made once: an attempt is made every second while the server cannot be reached.
std::string configuredHost() {
    static const std::string kKey = "vexel.tavin.socketip";
    return eng::Configuration::getInstance()->getString(kKey, "");
}

int configuredPort() {
    static const std::string kKey = "vexel.tavin.socketport";
    return eng::Configuration::getInstance()->getInt(kKey, 0);
}

// Whether a message on a connection resumed away from a running hand (the lobby, between hands)
// shows that the server holds the session: nothing there is owed to the client, so whatever is for
// the player counts. Any server can send a maintenance notice, say the account is signed in
// elsewhere (a result of type 0) or refuse the handshake or a log-on.
bool answersResume(int answers) {
    return answers != Msg::Maintenance && answers != Msg::RootResult && answers != Msg::Handshake &&
           answers != Msg::Logon;
}

// A type goes on the wire as its three bytes, major first.
void writeType(SocketClient* s, int type) {
    s->WriteChar(Msg::majorOf(type));
    s->WriteChar(Msg::minorOf(type));
    s->WriteChar(Msg::commandOf(type));
}
}  // namespace

ZQNetWorkManager* ZQNetWorkManager::getInstance() {
    if (!g_manager) g_manager = new ZQNetWorkManager();
    return g_manager;
}

ZQNetWorkManager* ZQNetWorkManager::peekInstance() { return g_manager; }

void ZQNetWorkManager::destroyInstance() {
    // The manager does not own the socket object and its destructor leaves it alone, so the socket
    // is destroyed separately, after the manager that points to it.
    delete g_manager;
    g_manager = nullptr;
    SocketClient::destroyInstance();
}

ZQNetWorkManager::~ZQNetWorkManager() {
    // Covers a manager deleted directly: getInstance then makes a new one instead of returning a
    // dangling pointer.
    if (g_manager == this) g_manager = nullptr;
}

// Must run before ConnectServer, while m_accepted and the socket's last error still describe the
// attempt that is ending. Example: two refusals and then an answer count 1, 2, 3; the second call
// writes the failure line, markAnswered reports 2 further attempts, and the next attempt starts
// again at 1.
void ZQNetWorkManager::noteAttempt(const std::string& host, int port) {
    endUnknownBurst();
    m_givenUp = false;
    if (!inRun()) {
        m_attempts = 0;
        m_failureWritten = false;
        m_connectedWritten = false;
        m_runError.clear();
    }
    std::string reason = m_pSocket ? m_pSocket->GetLastError() : std::string();
    // An attempt that ended without an error keeps the older one, so a give-up can still name a
    // cause.
    if (!reason.empty()) m_runError = reason;
    m_previousAccepted = m_accepted;
    m_previousError = reason;
    if (m_attempts > 0 && !m_failureWritten) {
        eng::log("ZQNetWorkManager: connecting to %s:%d failed (%s); trying again at most once a second",
                 m_attemptHost.c_str(), m_attemptPort, reason.empty() ? "closed before any answer" : reason.c_str());
        m_failureWritten = true;
    }
    ++m_attempts;
    ++m_attemptsMade;
    // Replaced after the failure line above, which has to print the address of the attempt that
    // failed.
    m_attemptHost = host;
    m_attemptPort = port;
    m_handshakeAnswered = false;
    m_resuming = false;
    m_resumeNeedsSession = false;
    m_accepted = false;
    m_answered = false;
    m_badFrame = false;
}

void ZQNetWorkManager::onUnknownFrame(int type) {
    if (m_unknownFrames++ == 0)
        eng::log("recv: a frame of type %d.%d.%d, outside the catalogue, dropped; the next ones are counted",
                 Msg::majorOf(type), Msg::minorOf(type), Msg::commandOf(type));
}

void ZQNetWorkManager::endUnknownBurst() {
    // The first frame of the burst was already written, hence the minus one: five unknown frames
    // give one full line and then "4 more".
    if (m_unknownFrames > 1)
        eng::log("recv: %d more frames of types outside the catalogue dropped", m_unknownFrames - 1);
    m_unknownFrames = 0;
}

void ZQNetWorkManager::onWellFormedFrame(int answers) {
    endUnknownBurst();
    // On a fresh connection just the log-on result or the profile counts. On a resumed one
    // answersResume decides, unless a running hand was asked for; then this path counts nothing
    // and the answer has to come through onSessionMessage.
    if (m_resuming ? !m_resumeNeedsSession && answersResume(answers)
                   : (answers == Msg::Logon || answers == Msg::LogonProfile))
        markAnswered();
}

void ZQNetWorkManager::onSessionMessage() {
    if (m_resuming) markAnswered();
}

void ZQNetWorkManager::markAnswered() {
    // A message that arrives before the handshake's answer is not remembered: a later one has to
    // mark the connection.
    if (m_answered || !m_handshakeAnswered) return;
    m_answered = true;
    m_wayBackAwaited = false;
    // A connection with a bad frame does not end the run, so no success is written for it.
    // m_connectedWritten outlives the connection, which limits the success line to one per run.
    if (m_badFrame || m_connectedWritten) return;
    if (m_attempts > 1)
        eng::log("ZQNetWorkManager: connected to %s:%d after %d further attempts", m_attemptHost.c_str(), m_attemptPort,
                 m_attempts - 1);
    m_connectedWritten = true;
}

void ZQNetWorkManager::closeForBadFrame(const std::string& reason) {
    // The flag makes isConnectionAnswered false even after a log-on, so the next attempt continues
    // this run and its count.
    m_badFrame = true;
    if (m_pSocket) m_pSocket->CloseSocketFor(reason);
}

void ZQNetWorkManager::reportGivenUp(const char* why) {
    endUnknownBurst();
    if (m_givenUp) return;
    m_givenUp = true;
    // Read before CloseSocket below. The limit is appended to the error: "refused" and "too many
    // attempts" become "refused; too many attempts".
    std::string reason = m_pSocket ? m_pSocket->GetLastError() : std::string();
    if (reason.empty()) reason = m_runError;
    if (!reason.empty()) reason += "; ";
    reason += why && *why ? why : "given up";
    // A connection that stands (a server that never answers) is not left open behind the dialog.
    m_givenUpClosed = m_pSocket && m_pSocket->IsConnect();
    if (m_pSocket) m_pSocket->CloseSocket();
    // Copied before the counters are cleared, so the getters can describe the run after it has
    // ended.
    m_givenUpAttempts = m_attempts;
    m_givenUpAddress = m_attemptHost + ":" + std::to_string(m_attemptPort);
    m_givenUpReason = reason;
    if (m_attempts == 0) return;
    eng::log("ZQNetWorkManager: gave up connecting to %s:%d after %d further attempts (%s)", m_attemptHost.c_str(),
             m_attemptPort, m_attempts - 1, reason.c_str());
    // Zero attempts make inRun false, so the next attempt opens a new run; noteAttempt also clears
    // m_givenUp.
    m_attempts = 0;
    m_failureWritten = false;
    m_connectedWritten = false;
    m_runError.clear();
}

bool ZQNetWorkManager::Connect(const char* host, int port) {
    noteAttempt(host ? host : "", port);
    if (!m_pSocket)
        m_pSocket = SocketClient::create();
    else if (m_pSocket->IsConnect())
        m_pSocket->CloseSocket();
    return m_pSocket->ConnectServer(host, port);
}

void ZQNetWorkManager::openRecvJob() {
    if (m_pSocket) {
        m_pSocket->CloseSocket();
        // A socket that still reports a connection after the close ends the call here, with the
        // log-in flags and the attempt count untouched.
        if (m_pSocket->IsConnect()) return;
    }
    std::string host = configuredHost();
    // Once per run of attempts: the attempts are counted, not each written.
    if (!inRun()) eng::log("ZQNetWorkManager::openRecvJob------%s-", host.c_str());
    m_IsReconnecting = false;
    // The flags are set before Connect, so they already describe a fresh log-on when the attempt
    // starts.
    m_IsNotLogin = true;
    m_IsConnectEndPending = true;
    m_wayBackAwaited = false;
    host = configuredHost();
    Connect(host.c_str(), configuredPort());
}

// Leaves m_IsNotLogin as it is, since the player has already logged on. m_wayBackAwaited stays set
// through further attempts until markAnswered or openRecvJob clears it. The handshake is not sent
// here but by reNetShark.
bool ZQNetWorkManager::ReConnect(const char* host, int port) {
    m_IsReconnecting = true;
    m_IsConnectEndPending = true;
    m_wayBackAwaited = true;
    noteAttempt(host ? host : "", port);
    if (!m_pSocket) m_pSocket = SocketClient::create();
    return m_pSocket->ConnectServer(host, port);
}

void ZQNetWorkManager::closeSocket() {
    if (m_pSocket) m_pSocket->CloseSocket();
}

void ZQNetWorkManager::SendPrepare() {
    // The number advances even without a socket. beginRequest tests the socket first, so a request
    // it turns down uses no number.
    m_sendMsgId += 1;
    if (!m_pSocket) return;
    m_pSocket->ClearSendBuffer();
    m_pSocket->setM_recvMsg_Id(m_recvMsgId);
    m_pSocket->setM_sendMsg_Id(m_sendMsgId);
}

// The returned socket holds just the type bytes. SendPrepare clears the send buffer, so finish and
// send one request before beginning the next.
SocketClient* ZQNetWorkManager::beginRequest(int type) {
    if (!m_pSocket) return nullptr;
    SendPrepare();
    writeType(m_pSocket, type);
    return m_pSocket;
}

bool ZQNetWorkManager::netShark() {
    if (!m_pSocket) return false;
    SocketClient* s = m_pSocket;
    s->ClearSendBuffer();
    writeType(s, Msg::Handshake);
    for (int i = 0; i < 3; ++i) s->WriteChar(0);
    s->WriteChar(3);
    // False marks a fresh connection and ends the message; reNetShark writes true here and follows
    // it with the session's identity.
    s->WriteBoolean(false);
    return s->SendConnect();
}

bool ZQNetWorkManager::reNetShark() {
    if (!m_pSocket) return false;
    SocketClient* s = m_pSocket;
    UserData* user = UserData::getInstance();
    s->ClearSendBuffer();
    writeType(s, Msg::Handshake);
    for (int i = 0; i < 3; ++i) s->WriteChar(0);
    s->WriteChar(3);
    s->WriteBoolean(true);
    s->WriteInt(user->getUserID());
    s->WriteString(user->getUserPwd());
    s->WriteInt(m_recvMsgId);
    s->WriteInt(m_channelId);
    // Set before sending, so that replies are judged as answers to a resume. noteAttempt clears
    // it, so this handshake has to follow ReConnect.
    m_resuming = true;
    return s->SendConnect();
}

void ZQNetWorkManager::resetNetControlData() {
    m_showReConnectDialog = false;
    m_isOtherLogin = false;
}

SocketClient& recvFrame() {
    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    // The fallback socket is not stored in the manager, so getCurSocket stays null until Connect
    // or ReConnect.
    return socket ? *socket : *SocketClient::create();
}
