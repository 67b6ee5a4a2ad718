#include "Control/Net/NetRecvExecute.h"
#include <string>
#include "2d/Scene.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/NetworkLoadingLayer.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetLog.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Login/LoadingScene.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"

namespace netrecv {

int sceneType() { return GameGlobalDataManager::getInstance()->getCurSceneType(); }
int ownUserId() { return UserData::getInstance()->getUserID(); }
eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
int toInt(const std::string& s) { return StringTool::stringToint(s); }

void switchToTable() {
    eng::Scene* scene = runningScene();
    if (scene) scene->unscheduleUpdate();
    if (eng::Scene* loading = LoadingScene::createWithTag(2)) eng::Director::getInstance()->replaceScene(loading);
}

}  // namespace netrecv

// The global messages: read here whatever scene runs, never handed to the scene.
const NetRecvExecute::GlobalRoutes& NetRecvExecute::globalRoutes() {
    using N = NetRecvExecute;
    static const GlobalRoutes routes("the global dispatch",
                                     {
                                         {Msg::CommonEvent, on<&N::parseCommonEvent>},
                                         {Msg::UserResult, on<&N::parseUserResultInfoLigic>},
                                         {Msg::InvitableFriends, on<&N::parseInviteBuddyIdList>},
                                         {Msg::GuildInfo, on<&N::parseGuildInfo>},
                                         {Msg::Maintenance, on<&N::parseWeiHu>},
                                         {Msg::CommonGameOver, on<&N::parseCommonGameOver>},
                                         {Msg::RecoveryGameNotify, on<&N::parseRecoveryGameNofity>},
                                         {Msg::MatchPlayerStatus, on<&N::parseImatchPlayerStatus>},
                                         {Msg::MatchChampions, on<&N::parseIMatchPlayerList>},
                                         {Msg::MatchBye, netrecv::readMatchBye},
                                         {Msg::MatchStart, on<&N::parseIMatchAntilordStart>},
                                         {Msg::MatchResume, on<&N::parseImatchAntilordResume>},
                                         {Msg::ResumeGame, on<&N::parseResumeGame>},
                                         {Msg::BackpackList, on<&N::parseBackpackReq>},
                                         {Msg::TablePropInfo, netrecv::readTablePropInformation},
                                     });
    return routes;
}

NetRecvExecute::NetRecvExecute() = default;

NetRecvExecute::~NetRecvExecute() {
    if (m_connectingIndicator) m_connectingIndicator->release();
    if (m_silenceIndicator) m_silenceIndicator->release();
}

// ---------------------------------------------------------------------------------------------
// Indicators

namespace {

// What the socket's framing says of the bytes at its read cursor (SocketClient::PeekFrame).
constexpr int kFrameWaiting = 1;  // a whole frame
constexpr int kFrameUnfinished = 0;
// Below 0: a length that no frame can have.
// A 16-bit length of this value says that a 32-bit length follows it.
constexpr unsigned kLongLengthMark = 0xFFFF;

// The table shows a hand from its calling to its last play: a way back must bring its state.
bool handRunning() {
    if (!runningAs<GameBasicScene>()) return false;
    const int state = GameLogicManager::getInstance()->getGameState();
    return state >= kGameStateCallLord && state <= kGameStatePlaying;
}

// The two indicators are the same node kind; the scene owns the node, the slot keeps it alive too.
void showIndicator(eng::Node*& slot) {
    if (slot) return;
    eng::Scene* scene = runningScene();
    if (!scene) return;
    // A notice that stands (maintenance, say) says more than the spinner, which would lie over its text.
    if (scene->getChildByTag(GlobalView::kStartGameFailedTag)) return;
    NetworkLoadingLayer* layer = eng::createAutoreleased<NetworkLoadingLayer>();
    if (!layer) return;
    scene->addChild(layer, NetRecvExecute::kIndicatorTag, NetRecvExecute::kIndicatorTag);
    layer->retain();
    slot = layer;
}

void removeIndicator(eng::Node*& slot) {
    if (!slot) return;
    slot->removeFromParent();
    slot->release();
    slot = nullptr;
}

}  // namespace

void NetRecvExecute::showConnectingIndicator() { showIndicator(m_connectingIndicator); }
void NetRecvExecute::showSilenceIndicator() { showIndicator(m_silenceIndicator); }
void NetRecvExecute::removeConnectingIndicator() { removeIndicator(m_connectingIndicator); }
void NetRecvExecute::removeSilenceIndicator() { removeIndicator(m_silenceIndicator); }

void NetRecvExecute::showLostConnection(const char* why) {
    if (m_givenUp) return;
    m_givenUp = true;
    ZQNetWorkManager::getInstance()->reportGivenUp(why);
    GlobalView::getInstance()->closeLoading();
    removeConnectingIndicator();
    removeSilenceIndicator();
    GlobalView::getInstance()->showDisconnectDialogOneButton();
    onConnectionGivenUp();
}

// ---------------------------------------------------------------------------------------------
// The per-frame step

void NetRecvExecute::dealNetRecv(float dt) {
    m_frameClock += dt;

    // For 2 s after a trip to the background nothing is polled.
    UserData* user = UserData::getInstance();
    if (user->enterBackgroundFlag) {
        if (UserData::getMonotonicTime() - user->enterBackgroundTick <= 2) return;
        user->enterBackgroundFlag = false;
    }

    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    if (m_givenUp) {
        if (manager->isGivenUp()) return;
        // An attempt was asked for since: its limits run from now.
        m_givenUp = false;
        m_holding = false;
        m_lastConnected = m_lastReceived = m_frameClock;
        m_lastAttempt = m_frameClock;
    }
    SocketClient* s = manager->getCurSocket();
    if (!s) return;
    if (m_holding && !s->IsConnect()) settleEndedConnection();

    bool bairen = runningAs<BaiRenBasicScene>() != nullptr;
    float silence = m_frameClock - m_lastReceived;
    float unconnected = m_frameClock - m_lastConnected;
    if (unconnected >= 10 && unconnected <= kUnconnectedLimit) {
        GlobalView::getInstance()->closeLoading();
        // A silence that long takes the connecting indicator away again below: it is not made
        // only to go in the same frame.
        if (silence < 40 && !(bairen && silence >= 11)) showConnectingIndicator();
    } else if (unconnected > kUnconnectedLimit) {
        showLostConnection("no answered connection for 60 s");
        return;
    }

    if (silence >= 11 && bairen) {
        showLostConnection("silent for 11 s");
        return;
    }
    if (silence >= 40 && silence <= 75) {
        removeConnectingIndicator();
        showSilenceIndicator();
    } else if (silence > 75) {
        showLostConnection("silent for 75 s");
        return;
    }

    if (s->IsOnConnect()) return;

    if (manager->m_IsConnectEndPending) {
        manager->m_IsConnectEndPending = false;
        onSocketConnectEnd(s->IsConnect());
        s = manager->getCurSocket();
        if (!s) return;
    }

    if (s->IsConnect()) {
        // Only a connection whose handshake the server answered holds the unconnected limit off:
        // a server that accepts and drops at once must end in the dialog like one that refuses.
        // Back to a running hand, only a server that gives the hand back does: one that answers the
        // handshake and holds no session would keep a frozen table waiting for ever.
        if (manager->isHandshakeAnswered() && !manager->awaitsSession()) {
            if (!m_holding) {
                m_heldFrom = m_lastConnected;
                m_holdStart = m_frameClock;
                m_holding = true;
            }
            removeConnectingIndicator();
            m_lastConnected = m_frameClock;
        }
        // The tip of a connection being made again goes once one stands.
        GlobalView::getInstance()->closeNetReconnectTipView(2);
        m_heartbeat += dt;
        float period = bairen ? 10.f : 30.f;
        if (m_heartbeat >= period) {
            sendHeartbeat();
            while (m_heartbeat >= period) m_heartbeat -= period;
        }
        receiveStep(dt);
        return;
    }
    // At most one attempt a second, whatever the frame rate: a refusing server is not hammered and
    // the console is not filled.
    if (m_frameClock - m_lastAttempt < kAttemptInterval) return;
    m_lastAttempt = m_frameClock;
    if (manager->m_IsNotLogin) {
        manager->openRecvJob();
    } else {
        static const std::string kHostKey = "vexel.tavin.socketip";
        static const std::string kPortKey = "vexel.tavin.socketport";
        eng::Configuration* config = eng::Configuration::getInstance();
        std::string host = config->getString(kHostKey, "");
        manager->ReConnect(host.c_str(), config->getInt(kPortKey, 0));
    }
}

// The time a connection held the limit off stays only when the connection's log-on or resume was
// answered (a resume by a message for the session, not the handshake's answer) and it was not closed
// for a bad frame; otherwise it was one more failed attempt, and a server that answers the handshake
// and then fails is given up after 60 s like one that refuses.
void NetRecvExecute::settleEndedConnection() {
    // A connection that stood as long as the limit did the limit's work, answered or not: a resumed
    // session in an idle lobby hears nothing for the session, and giving its time back would meet a
    // later cut, hours on, with the dialog at once instead of a single attempt.
    bool stoodTheLimit = m_frameClock - m_holdStart >= kUnconnectedLimit;
    if (!ZQNetWorkManager::getInstance()->isConnectionAnswered() && !stoodTheLimit) m_lastConnected = m_heldFrom;
    m_holding = false;
}

void NetRecvExecute::sendHeartbeat() {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::Heartbeat);
    if (s) s->SendCommand();
}

void NetRecvExecute::receiveStep(float) {
    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    SocketClient* s = manager->getCurSocket();
    bool fresh = false, noted = false;
    // One message a step, as its handler may build a window or change the scene. A keep-alive or a
    // frame no reader knows is passed over within the step: given a frame each, the ones that piled
    // up while nothing polled (the loading scene, the pause after a return) or a server sending
    // them faster than the frame rate would hold every answer behind them for as many frames.
    for (int skipped = 0; s && skipped < kMostSkippedPerStep; ++skipped) {
        long size = 0, header = 0;
        int state = s->PeekFrame(&size, &header);
        if (state == kFrameWaiting) fresh = true;
        if (state == kFrameUnfinished) {
            s->Recv();
            if (s->GetLastReceivedCount() > 0) fresh = true;
            // The server closed with a frame unfinished.
            if (!s->IsConnect() && s->GetReadLength() > 0) manager->onBadFrame();
        }
        // Only bytes that arrived (or a frame that was already complete) count as a sign of life: a
        // frame whose end never comes must not keep the silence timer at zero.
        if (fresh && !noted) {
            noted = true;
            m_lastReceived = m_frameClock;
            removeSilenceIndicator();
            GlobalView::getInstance()->closeLoading();
            GlobalView::getInstance()->closeNetReconnectTipView(1);
        }
        if (takeOneFrame() != FrameResult::Skipped) break;
        s = manager->getCurSocket();
    }
}

NetRecvExecute::FrameResult NetRecvExecute::dispatchBufferedFrame() {
    FrameResult r = FrameResult::None;
    for (int skipped = 0; skipped < kMostSkippedPerStep; ++skipped) {
        FrameResult next = takeOneFrame();
        if (next != FrameResult::Skipped) return skipped > 0 && next == FrameResult::None ? FrameResult::Skipped : next;
        r = next;
    }
    return r;
}

NetRecvExecute::FrameResult NetRecvExecute::takeOneFrame() {
    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    SocketClient* s = manager->getCurSocket();
    if (!s) return FrameResult::None;
    if (s->GetReadLength() <= 0) return FrameResult::None;
    long size = 0, header = 0;
    int state = s->PeekFrame(&size, &header);
    if (state < kFrameUnfinished) {
        const unsigned char* p = s->GetRecvBuffer() + s->GetHaveReadLength();
        std::string length = NetLog::shortHex(p, s->GetReadLength() < 6 ? s->GetReadLength() : 6);
        NetLog::plain("recv: frame length %s is not possible, connection closed", length.c_str());
        s->ResetRecvBuffer();
        manager->closeForBadFrame("frame length " + length + " not possible");
        return FrameResult::Malformed;
    }
    if (state == kFrameUnfinished) return FrameResult::Incomplete;

    long start = s->GetHaveReadLength();
    long end = start + size;
    s->BeginFrame(end);

    if (s->ReadUnsignedShort() == kLongLengthMark) s->ReadInt();
    int serverSeq = s->ReadChar();
    manager->setRecvMsgId(serverSeq);
    int secondSeq = s->ReadChar();
    int type = s->Read3CharToInt();
    s->SetFrameType(type);

    // Passed over whole: a keep-alive carries nothing, and a type outside the catalogue has no reader.
    // Neither gets the type line, which would follow every heartbeat for its keep-alive, but both are
    // dumped: with a frame missing from the dumps, the bytes of a stream that later broke could
    // not be laid end to end to find where it broke.
    const bool known = Msg::isKnown(type) && size >= header + 3;
    if (type == Msg::KeepAlive || !known) {
        if (NetLog::isActive()) NetLog::dumpRecvFrame(s->GetRecvBuffer() + start, size, header);
        if (!known) manager->onUnknownFrame(type);
        s->EndFrame();
        s->SetReadIndex(end);
        if (end >= s->GetAllReadLength()) s->ClearRecvBuffer();
        return FrameResult::Skipped;
    }

    // Asked once: the dump and the type line are formatted only when a line goes anywhere.
    const bool logging = NetLog::isActive();
    if (logging) NetLog::dumpRecvFrame(s->GetRecvBuffer() + start, size, header);

    // What the frame answers: a request's result stands for the request (the log-on's among them).
    int answers = type;
    if (type == Msg::RootResult && end - s->GetHaveReadLength() >= 3) {
        const unsigned char* p = s->GetRecvBuffer() + s->GetHaveReadLength();
        answers = Msg::make(p[0], p[1], p[2]);
    }
    bool dispatched = false;
    if (logging) NetLog::plain("-----------------------recv msg---------------------------- msgType=%x", type);
    if (type == Msg::Handshake) {
        int channel = s->ReadInt();
        s->ReadBoolean();
        if (!s->IsFrameOverrun()) {
            manager->setChannelID(channel);
            manager->setSendMsgId(secondSeq);
            manager->setShowReConnectDialog(false);
            manager->onHandshakeAnswered();
        }
    } else if (size > header + 3) {
        dispatched = true;
        if (type == Msg::RootResult)
            executeRootMsg();
        else
            executeGlobleMsg(type);
    } else {
        // No reader is given a message without fields; it leaves its line like every other bad frame.
        FrameRead::drop("the dispatch", "it carries no fields");
    }
    const bool overrun = s->IsFrameOverrun();
    // A reader that dropped the frame has said so; one that only read past the end has not.
    if (overrun && !s->IsFrameDropNoted()) FrameRead::drop("the dispatch", "it is shorter than its fields");

    // A handler may have started a new connection, which empties the buffer.
    if (s->GetAllReadLength() >= end) {
        if (dispatched && !overrun) manager->onWellFormedFrame(answers);
        s->EndFrame();
        s->SetReadIndex(end);
        if (end >= s->GetAllReadLength()) s->ClearRecvBuffer();
    } else {
        s->EndFrame();
    }
    return FrameResult::Dispatched;
}

void NetRecvExecute::onSocketConnectEnd(bool connected) {
    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    manager->onConnectEnd(connected);
    if (connected && manager->m_IsReconnecting) {
        manager->reNetShark();
        manager->setResumeNeedsSession(handRunning());
        manager->m_IsReconnecting = false;
    }
    onSocketConnectEndCallBack(connected);
}

// ---------------------------------------------------------------------------------------------
// Dispatch

void NetRecvExecute::executeRootMsg() {
    int type = FrameRead::i24();
    int userId = FrameRead::i32();
    int result = FrameRead::i8();
    std::string reason = FrameRead::text();
    int reasonType = FrameRead::i16();
    if (!FrameRead::whole("NetRecvExecute::executeRootMsg", "the root result")) return;
    NetLog::plain("root msg recv::onRootMessageReceived:msgType= %x,userId=%d,result=%d,reason=%s,reasonType=%d", type,
                  userId, result, Msg::secretInResult(type) ? "<masked>" : reason.c_str(), reasonType);
    if (!executeGlobleRootMsg(type, userId, result, reason, reasonType))
        onRootMsgRecv(type, userId, result, reason, reasonType);
}

// Every type without a global reader belongs to the running scene (the "recv msg" line above has
// already logged it).
void NetRecvExecute::executeGlobleMsg(int type) {
    if (!globalRoutes().tryRoute(*this, type)) onMsgRecv(type);
}
