/*
 * Drives the receiving half of the game connection. Each call of dealNetRecv advances a clock,
 * checks how long the link has been down or silent, and on a live link sends heartbeats and takes
 * at most one frame from the buffer. dispatchBufferedFrame reads the frame head and hands the
 * payload to a parser by message type. Parsers pull their fields from the current socket, so the
 * order of the reads is the wire format. Results go into the shared user, room, match and invite
 * singletons, and then a live window is told or the table scene is entered.
 */
#include "Control/Net/NetRecvExecute.h"
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/NetworkLoadingLayer.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/FriendData.h"
#include "Control/Data/GameOverCommonData.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/OfficeReward.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/NetLog.h"
#include "Control/Net/PropDataStruct.h"
#include "Control/Net/UserResultInfoStruct.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQDataManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Login/LoadingScene.h"
#include "View/Mail/MailLayer.h"
#include "View/Office/LevelUpLayer.h"
#include "View/Office/LevelUpLayer2.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/BrokeHelpLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/VipLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Social/FriendLayer.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"

namespace {

const char* kFont = "res/Fonts/FounderSemiBold.ttf";

// Message types, as 24-bit numbers.
constexpr int kKeepAlive = 0x7F7F7F;
// Handled inside dispatchBufferedFrame itself, so this type does not reach the dispatch methods.
constexpr int kHandshakeReply = 0x120000;
// This type and the two after it are inner types: they come inside the payload of a frame of type
// 0 and are compared in executeGlobleRootMsg, not in executeGlobleMsg.
constexpr int kEnterGame = 0x060104;
constexpr int kContinueGame = 0x06010B;
constexpr int kJoinInviteRoom = 0x060133;

// Asks the manager on each call instead of keeping a pointer, because a reconnect can change the
// current socket. Parsers use the result without a null test; they run below
// dispatchBufferedFrame, which has already returned when there is no socket.
SocketClient* sock() { return ZQNetWorkManager::getInstance()->getCurSocket(); }
// In the handlers below, 3 goes with a running table scene and 2 with the lobby, from which a
// table still has to be entered. Other values mean that neither can take the message.
int sceneType() { return GameGlobalDataManager::getInstance()->getCurSceneType(); }
int ownUserId() { return UserData::getInstance()->getUserID(); }
eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
std::string text(const char* key, const char* section) {
    return ZQXMLManager::getInstance()->getZQStringFromXML(key, section);
}

// Stops the running scene's update (and with it its receive step) and goes to the loading scene.
void switchToTable() {
    // Each caller stores its start game type first (3, 6, 7, 9 or 10), so the value is already in
    // place when the loading scene is created.
    eng::Scene* scene = runningScene();
    if (scene) scene->unscheduleUpdate();
    if (eng::Scene* loading = LoadingScene::createWithTag(2)) eng::Director::getInstance()->replaceScene(loading);
}

// Fills "%s" and "%d" of a text-table format, in order, with texts; nothing else is interpreted.
std::string fillFormat(const std::string& format, const std::vector<std::string>& args) {
    // With the format "%s x%d, 5%%" and the texts "Gold" and "3" the result is "Gold x3, 5%". A
    // placeholder with no text left adds nothing, and surplus texts are ignored. Inserted texts
    // are not scanned again, so a percent sign inside an argument stays as it is.
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '%' && i + 1 < format.size()) {
            char f = format[i + 1];
            if (f == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (f == 's' || f == 'd') {
                if (next < args.size()) out += args[next++];
                ++i;
                continue;
            }
        }
        // Also reached by a percent sign at the very end or before another character, so "%5d" is
        // copied unchanged and uses up no argument.
        out += c;
    }
    return out;
}

void setRedDot(eng::Node* button, bool visible) {
    // Both tagged children are optional. A missing button or a missing child is passed over, so
    // callers need not know which of the two a button carries.
    if (!button) return;
    if (eng::Node* a = button->getChildByTag(10086)) a->setVisible(visible);
    if (eng::Node* b = button->getChildByTag(10088)) b->setVisible(visible);
}

// Null unless the lobby is the running scene and its main view exists. Messages can arrive in any
// scene, so the event handlers test the result and treat the bar as a mere display of state stored
// elsewhere.
BottomBarLayer* lobbyBottomBar() {
    LobbyScene* lobby = runningAs<LobbyScene>();
    if (!lobby || !lobby->getpMainView()) return nullptr;
    return lobby->getpMainView()->getpBottomBar();
}

TopBarLayer* lobbyTopBar() {
    LobbyScene* lobby = runningAs<LobbyScene>();
    if (!lobby || !lobby->getpMainView()) return nullptr;
    return lobby->getpMainView()->getpTopBar();
}

// The notice dialog of the common events with the title "提 示".
CommDialog* noticeDialogWithTitle(const std::string& message) {
    // The dialog comes back without having been shown: the caller either calls ShowFrame or adds
    // it to the running scene. If the background or the label cannot be had, the dialog is still
    // returned, just without the title.
    CommDialog* dialog = CommDialog::creatOneBtnOneMessage(text("sure", "ButtonTxt"), message);
    if (!dialog) return nullptr;
    if (eng::Node* bg = dialog->getpBg()) {
        eng::Label* title = eng::Label::createWithTTF("提 示", kFont, VisibleRect::getSinglePointByDesign(72));
        if (title) {
            title->setTextColor(eng::Color4B(92, 48, 0, 255));
            title->setPosition(VisibleRect::getVec2ByDesign(637, 656));
            bg->addChild(title, 100);
        }
    }
    return dialog;
}

int toInt(const std::string& s) { return StringTool::stringToint(s); }

// Server text becomes part of a path only as a plain name.
bool isPlainName(const std::string& s) {
    // Letters, digits, underscore and hyphen pass, so "1101" is accepted while "../a" and an empty
    // text are refused. Since dot and slash fail, a name that passes cannot change the folder or
    // the extension of the path built around it.
    if (s.empty()) return false;
    for (char c : s) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Reads one text into slot j. The list must already have been resized past j, because the index is
// not checked here.
void readStrings(SocketClient* s, std::vector<std::string>& list, int j) { list[size_t(j)] = s->ReadString(); }

template <class L>
void resizeList(L& list, int count) {
    // A negative count would turn into a huge size in this conversion. The callers therefore let
    // checkPlayerCount refuse negative counts before any list is resized.
    list.resize(size_t(count));
}

}  // namespace

NetRecvExecute::NetRecvExecute() = default;

NetRecvExecute::~NetRecvExecute() {
    // Gives back the reference that the show methods took with retain. The layers are not detached
    // here; a scene that still holds one keeps its own reference.
    if (m_connectingIndicator) m_connectingIndicator->release();
    if (m_silenceIndicator) m_silenceIndicator->release();
}

// ---------------------------------------------------------------------------------------------
// Indicators

void NetRecvExecute::showConnectingIndicator() {
    // The pointer also serves as the "already shown" mark. dealNetRecv calls this in each step
    // while the link has been down for 10 to 60 s, and without the test every step would add
    // another layer.
    if (m_connectingIndicator) return;
    eng::Scene* scene = runningScene();
    if (!scene) return;
    NetworkLoadingLayer* layer = eng::createAutoreleased<NetworkLoadingLayer>();
    if (!layer) return;
    scene->addChild(layer, kIndicatorTag, kIndicatorTag);
    // The scene drops its children when it is replaced. The extra reference keeps the pointer
    // valid beyond that, so that removeConnectingIndicator can still be called on it later.
    layer->retain();
    m_connectingIndicator = layer;
}

void NetRecvExecute::showSilenceIndicator() {
    if (m_silenceIndicator) return;
    eng::Scene* scene = runningScene();
    if (!scene) return;
    NetworkLoadingLayer* layer = eng::createAutoreleased<NetworkLoadingLayer>();
    if (!layer) return;
    scene->addChild(layer, kIndicatorTag, kIndicatorTag);
    layer->retain();
    m_silenceIndicator = layer;
}

void NetRecvExecute::removeConnectingIndicator() {
    if (!m_connectingIndicator) return;
    // Detaching comes before release, because our reference may be the last one once the parent
    // has let go. Setting the pointer to null afterwards allows the indicator to be shown again.
    m_connectingIndicator->removeFromParent();
    m_connectingIndicator->release();
    m_connectingIndicator = nullptr;
}

void NetRecvExecute::removeSilenceIndicator() {
    if (!m_silenceIndicator) return;
    m_silenceIndicator->removeFromParent();
    m_silenceIndicator->release();
    m_silenceIndicator = nullptr;
}

void NetRecvExecute::showLostConnection() {
    // Takes away the loading view and both indicators before the dialog comes up. dealNetRecv
    // returns right after each of its calls, so in such a step no heartbeat is sent, nothing is
    // read and no reconnect is tried.
    GlobalView::getInstance()->closeLoading();
    removeConnectingIndicator();
    removeSilenceIndicator();
    GlobalView::getInstance()->showDisconnectDialogOneButton();
}

// ---------------------------------------------------------------------------------------------
// The per-frame step

void NetRecvExecute::dealNetRecv(float dt) {
    // This clock is a sum of frame times, not wall time. m_lastConnected and m_lastReceived are
    // readings of the same clock, so the differences below are comparable. It goes on even when
    // the method returns early further down.
    m_frameClock += dt;

    // For 2 s after a trip to the background nothing is polled.
    UserData* user = UserData::getInstance();
    if (user->enterBackgroundFlag) {
        if (UserData::getMonotonicTime() - user->enterBackgroundTick <= 2) return;
        // Clearing the flag ends the pause, so it takes another trip to the background to start a
        // new one.
        user->enterBackgroundFlag = false;
    }

    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    SocketClient* s = manager->getCurSocket();
    if (!s) return;

    // With the last connected reading at 100, nothing happens up to 110, from 110 to 160 the
    // connecting indicator is up while the code below goes on trying, and past 160 the
    // lost-connection dialog ends the step. While the link is up, m_lastConnected is renewed in
    // each step that gets that far.
    float unconnected = m_frameClock - m_lastConnected;
    if (unconnected >= 10 && unconnected <= 60) {
        GlobalView::getInstance()->closeLoading();
        showConnectingIndicator();
    } else if (unconnected > 60) {
        showLostConnection();
        return;
    }

    // A scene of this kind has tighter limits: a heartbeat every 10 s instead of 30, and 11 s
    // without data already counts as a lost connection, where other scenes wait for more than 75.
    bool bairen = runningAs<BaiRenBasicScene>() != nullptr;
    float silence = m_frameClock - m_lastReceived;
    if (silence >= 11 && bairen) {
        showLostConnection();
        return;
    }
    if (silence >= 40 && silence <= 75) {
        // Both ranges can apply in one step, and the connecting indicator may have been added just
        // above. Taking it away first leaves a single layer on screen. The silence indicator goes
        // when receiveStep sees fresh data.
        removeConnectingIndicator();
        showSilenceIndicator();
    } else if (silence > 75) {
        showLostConnection();
        return;
    }

    // While a connection attempt is running there is nothing to read or send. The time checks
    // stand above this return so that an attempt that never ends still leads to the indicator and
    // then to the dialog.
    if (s->IsOnConnect()) return;

    // The flag is cleared before the callback, so the end of one attempt is reported once. The
    // callback may change the current socket, which is why the pointer is fetched again and tested
    // before it is used further.
    if (manager->m_IsConnectEndPending) {
        manager->m_IsConnectEndPending = false;
        onSocketConnectEnd(s->IsConnect());
        s = manager->getCurSocket();
        if (!s) return;
    }

    if (s->IsConnect()) {
        removeConnectingIndicator();
        m_lastConnected = m_frameClock;
        m_heartbeat += dt;
        float period = bairen ? 10.f : 30.f;
        // One heartbeat is sent however many periods have passed, and then whole periods are taken
        // off. With a period of 30, a timer at 30.2 leaves 0.2, and a timer at 65 after a long
        // frame sends one heartbeat and leaves 5.
        if (m_heartbeat >= period) {
            sendHeartbeat();
            while (m_heartbeat >= period) m_heartbeat -= period;
        }
        receiveStep(dt);
    } else if (manager->m_IsNotLogin) {
        manager->openRecvJob();
    } else {
        // Reached when the socket is neither connected nor connecting and m_IsNotLogin is not set.
        // Host and port come from the configuration on each try, and the step comes here again
        // until IsOnConnect or IsConnect reports a change.
        eng::Configuration* config = eng::Configuration::getInstance();
        std::string host = config->getString("vexel.tavin.socketip", "");
        manager->ReConnect(host.c_str(), config->getInt("vexel.tavin.socketport", 0));
    }
}

void NetRecvExecute::sendHeartbeat() {
    // When beginRequest gives no socket this heartbeat is dropped. The caller has its timer run
    // down all the same, so the next try comes a full period later.
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(18, 2, 1);
    if (s) s->SendCommand();
}

void NetRecvExecute::receiveStep(float) {
    SocketClient* s = sock();
    long size = 0, header = 0;
    // A state of 1 means a whole frame is waiting, 0 that more bytes are needed, and a negative
    // value that the length cannot be right. Recv is called for 0 only, so frames already in the
    // buffer are worked off, one per step, before more is taken from the network.
    int state = s->PeekFrame(&size, &header);
    bool fresh = state == 1;
    if (state == 0) {
        s->Recv();
        fresh = s->GetLastReceivedCount() > 0;
    }
    // Only bytes that arrived (or a frame that was already complete) count as a sign of life: a
    // frame whose end never comes must not keep the silence timer at zero.
    if (fresh) {
        // Three things hang on this moment: the silence clock starts again, the silence indicator
        // goes, and the loading view closes. A step that brought nothing leaves all of them alone.
        m_lastReceived = m_frameClock;
        removeSilenceIndicator();
        GlobalView::getInstance()->closeLoading();
    }
    dispatchBufferedFrame();
}

NetRecvExecute::FrameResult NetRecvExecute::dispatchBufferedFrame() {
    // Takes one whole frame from the buffer, runs its handler and moves the read index to the
    // frame's end. None and Incomplete leave the buffer untouched, and Malformed closes the
    // connection.
    SocketClient* s = sock();
    if (!s) return FrameResult::None;
    if (s->GetReadLength() <= 0) return FrameResult::None;
    long size = 0, header = 0;
    int state = s->PeekFrame(&size, &header);
    if (state < 0) {
        // Once a length is impossible, the start of the next frame cannot be found either, so the
        // whole buffer is dropped and the socket closed instead of skipping ahead. At most the
        // first 6 bytes are logged, fewer if fewer are there.
        const unsigned char* p = s->GetRecvBuffer() + s->GetHaveReadLength();
        NetLog::plain("recv: frame length %s is not possible, connection closed",
                      NetLog::hex(p, s->GetReadLength() < 6 ? s->GetReadLength() : 6).c_str());
        s->ResetRecvBuffer();
        s->CloseSocket();
        return FrameResult::Malformed;
    }
    // Nothing has been consumed yet, so the next step looks at the same bytes again together with
    // whatever has arrived since.
    if (state == 0) return FrameResult::Incomplete;

    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    // Both values are positions in the receive buffer, not lengths: with 40 bytes already read and
    // a frame of 25, start is 40 and end is 65. BeginFrame gets the end so that reads past it can
    // be reported by IsFrameOverrun.
    long start = s->GetHaveReadLength();
    long end = start + size;
    s->BeginFrame(end);
    NetLog::dumpRecvFrame(s->GetRecvBuffer() + start, size, header);

    // Steps over the length field, which PeekFrame has already evaluated. It takes two bytes, or
    // six when the first two are 0xFFFF and an int follows. Without this step, all later reads
    // would be shifted.
    if (s->ReadUnsignedShort() == 0xFFFF) s->ReadInt();
    // Two single-byte numbers stand before the type. The first is stored for every frame,
    // keep-alive included; the second is used by the handshake reply alone, where it becomes the
    // send message id.
    int serverSeq = s->ReadChar();
    manager->setRecvMsgId(serverSeq);
    int secondSeq = s->ReadChar();
    int type = s->Read3CharToInt();

    // A keep-alive needs no handler. Its arrival has already reset the silence clock in
    // receiveStep, and leaving it out here also keeps it out of the message log.
    if (type != kKeepAlive) {
        NetLog::plain("-----------------------recv msg---------------------------- msgType=%x", type);
        if (type == kHandshakeReply) {
            // The channel and the send id are stored only when the reply held all its fields, so a
            // cut-off handshake leaves the earlier values in place. The boolean is read to move
            // past it.
            int channel = s->ReadInt();
            s->ReadBoolean();
            if (!s->IsFrameOverrun()) {
                manager->setChannelID(channel);
                manager->setSendMsgId(secondSeq);
                manager->setShowReConnectDialog(false);
            }
        } else if (size > header + 3) {
            // Frames with nothing beyond the header and the three type bytes do not get here. Type
            // 0 is an envelope: its payload starts with another three-byte type that says what the
            // message is.
            if (type == 0)
                executeRootMsg();
            else
                executeGlobleMsg(type);
        }
    }
    if (s->IsFrameOverrun()) NetLog::plain("recv: message %x is shorter than its fields, rest dropped", type);

    // A handler may have started a new connection, which empties the buffer.
    if (s->GetAllReadLength() >= end) {
        // Setting the index to the end skips whatever the handler left unread, so a parser may
        // stop early or ignore trailing fields without harming the next frame. If nothing follows,
        // the buffer is cleared so that it does not keep growing.
        s->EndFrame();
        s->SetReadIndex(end);
        if (end >= s->GetAllReadLength()) s->ClearRecvBuffer();
    } else {
        // The buffer is now shorter than the old end, so that position belongs to contents that
        // are gone. For example, with an end of 65 and a buffer emptied to 0, setting the index
        // would point past the data.
        s->EndFrame();
    }
    return FrameResult::Dispatched;
}

void NetRecvExecute::onSocketConnectEnd(bool connected) {
    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    // A failed attempt leaves m_IsReconnecting set, so the work in reNetShark is still done when a
    // later attempt succeeds. The callback hears of both outcomes, and on success it comes after
    // that work.
    if (connected && manager->m_IsReconnecting) {
        manager->reNetShark();
        manager->m_IsReconnecting = false;
    }
    onSocketConnectEndCallBack(connected);
}

// ---------------------------------------------------------------------------------------------
// Dispatch

void NetRecvExecute::executeRootMsg() {
    SocketClient* s = sock();
    // Every root message has the same five fields, whatever its inner type: type, user id, one
    // result byte, a text and a short. They are read here once, and a frame too short for them is
    // dropped before any handler sees it.
    int type = s->Read3CharToInt();
    int userId = s->ReadInt();
    int result = s->ReadChar();
    std::string reason = s->ReadString();
    int reasonType = s->ReadShort();
    if (s->IsFrameOverrun()) return;
    NetLog::plain("root msg recv::onRootMessageReceived:msgType= %x,userId=%d,result=%d,reason=%s,reasonType=%d", type,
                  userId, result, NetLog::isSecretRootType(type) ? "<masked>" : reason.c_str(), reasonType);
    // A true result means the message is used up. False passes it on to onRootMsgRecv as well,
    // which also happens for types that were partly handled, such as kContinueGame.
    if (!executeGlobleRootMsg(type, userId, result, reason, reasonType))
        onRootMsgRecv(type, userId, result, reason, reasonType);
}

void NetRecvExecute::executeGlobleMsg(int type) {
    // The socket stands at the first payload byte when a parser starts, and each parser must read
    // from there in wire order. A type without a case goes to onMsgRecv with its payload still
    // unread.
    SocketClient* s = sock();
    switch (type) {
        case 0x000007:
            parseCommonEvent();
            break;
        case 0x010108:
            parseUserResultInfoLigic(type);
            break;
        case 0x010146:
            parseInviteBuddyIdList();
            break;
        case 0x03011F:
            parseGuildInfo();
            break;
        case 0x040000:
            parseWeiHu();
            break;
        case 0x060117:
            parseCommonGameOver();
            break;
        case 0x06013A:
            parseRecoveryGameNofity();
            break;
        case 0x06022F:
            parseImatchPlayerStatus();
            break;
        case 0x060230:
            parseIMatchPlayerList();
            break;
        case 0x060232:
            parseIMatchBye();
            eng::log("------->>NetRecvExecute 491 轮空");
            break;
        case 0x070115:
            parseIMatchAntilordStart();
            break;
        case 0x070116:
            parseImatchAntilordResume();
            break;
        case 0x070117:
            parseResumeGame();
            break;
        case 0x110307:
            parseBackpackReq(type);
            break;
        case 0x11030F: {
            // Only store 1004 at a running table is used. parsePlayerMagicInfo then goes on
            // reading right behind these three ids, so all three have to be read first. For other
            // stores the dispatcher skips the rest of the payload.
            int userId = s->ReadInt();
            int gameId = s->ReadInt();
            int storeId = s->ReadInt();
            if (s->IsFrameOverrun()) break;
            eng::log("rulo-----> userid = %d, gameid = %d, storeid = %d", userId, gameId, storeId);
            if (runningAs<GameBasicScene>() && storeId == 1004) parsePlayerMagicInfo();
            break;
        }
        default:
            onMsgRecv(type);
            break;
    }
}

// Returns true for type 0 and kEnterGame, which end here whatever their result is, and false for
// all others, so that onRootMsgRecv gets them too.
bool NetRecvExecute::executeGlobleRootMsg(int type, int userId, int result, std::string reason, int reasonType) {
    (void)userId, (void)reasonType;
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    GameLogicManager* logic = GameLogicManager::getInstance();
    if (type == 0) {
        ZQNetWorkManager::getInstance()->setIsOtherLogin(true);
        GlobalView::getInstance()->showOtherLogin(reason);
        return true;
    }
    if (type == kEnterGame) {
        // These four results refuse the entry and show the reason. Result 4 shows it, sets start
        // game type 2 and asks to go back to the running game; result 10 shows it and enters again
        // with "backmatch". Other results are used up without a reaction.
        if (result == 1 || result == 2 || result == 3 || result == 11) {
            GlobalView::getInstance()->showStartGameFailed(reason);
        } else if (result == 4) {
            addToRunning(CommDialog::creatOneBtnOneMessage(text("sure", "ButtonTxt"), reason), 1000);
            global->setStartGameType(2);
            logic->requestBackGame();
        } else if (result == 10) {
            // The controller's table scene may be gone (the player is in the lobby): only a live
            // one is told.
            if (GameBasicScene* table = logic->getpUIgameScene()) table->showNameOrKeepwin(true);
            addToRunning(CommDialog::creatOneBtnOneMessage(text("sure", "ButtonTxt"), reason), 1000);
            MsgGameCommonRequest::enterGame(nullptr, "backmatch", false);
        }
        return true;
    }
    if (type == kContinueGame) {
        // The running table, if there is one, also has its continue timer ended, because the wait
        // for this answer is over.
        GlobalView::getInstance()->showStartGameFailed(reason);
        if (GameBasicScene* table = runningAs<GameBasicScene>()) table->endContinueTimer();
        return false;
    }
    if (type == kJoinInviteRoom) {
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        if (result == 0) {
            // On success the text is a comma list read by position. With "2,10,500" the play type
            // is 2, the base multiple 10, and 500 becomes both the base fortune and the room base.
            // Fields that are not there leave the earlier values as they were, since each one is
            // tested by the list's size.
            std::vector<std::string> f = StringTool::split(reason, ",");
            if (f.size() > 0) logic->setCurInvitePlayType(toInt(f[0]));
            if (f.size() > 1) invite->setBaseMultiple(toInt(f[1]));
            if (f.size() > 2) {
                invite->setBaseFortone(toInt(f[2]));
                logic->setCurRoomBase(toInt(f[2]));
            }
            if (f.size() > 3) invite->setPlayCount(toInt(f[3]));
            if (f.size() > 4) invite->setCurPlayTurn(toInt(f[4]));
            if (f.size() > 5) invite->setPassWordStr(f[5]);
            if (f.size() > 6) invite->setPlayTypeName(f[6]);
            logic->setCurRoomType(3);
            // The invite data is stored before the scene is looked at, because the table reads it
            // from the singleton. A running table is told directly, and the lobby moves to the
            // table with start game type 9. In other scenes the data just stored is cleared again.
            int scene = sceneType();
            if (scene == 3) {
                if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onRecvJoinInviteFight();
            } else if (scene == 2) {
                global->setStartGameType(9);
                switchToTable();
            } else {
                invite->clearCurInviteData();
            }
        } else if (result == 1) {
            // The form of the refusal depends on where the invitation was accepted: at the table
            // the table shows it, in the lobby a dialog does, and in all other cases a toast does.
            int scene = sceneType();
            if (scene == 3 && invite->getIsAcceptInvitedAtRoom()) {
                if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onRecvJoinInviteFailed(reason);
            } else if (scene == 2 && invite->getIsAcceptInvitedAtLobby()) {
                addToRunning(CommDialog::creatOneBtnOneMessage("确定", reason), 1000);
            } else {
                ZQToast::makeText(reason, 4);
            }
            // Both marks are dropped after a refusal. A later one without a new acceptance then
            // falls through to the toast.
            invite->setIsAcceptInvitedAtRoom(false);
            invite->setIsAcceptInvitedAtLobby(false);
        }
        return false;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Common events

void NetRecvExecute::parseCommonEvent() {
    SocketClient* s = sock();
    // All events share one layout of seven fields, and the kind decides what p1 to p5 mean. All
    // are read before anything is done, so a short frame changes nothing.
    int userID = s->ReadInt();
    int kind = s->ReadShort();
    int p1 = s->ReadInt();
    std::string p2 = s->ReadString();
    int p3 = s->ReadInt();
    int p4 = s->ReadInt();
    std::string p5 = s->ReadString();
    if (s->IsFrameOverrun()) return;
    eng::log(
        "NetRecvExecute::parseCommonEvent---userID=%d,EventType=%d,Parameter1=%d,Parameter2=%s,"
        "Parameters3 = %d,Parameters4 = %d",
        userID, kind, p1, NetLog::isSecretEventKind(kind) ? "<masked>" : p2.c_str(), p3, p4);
    // Kinds outside 1 to 54 are ignored here. A new kind above 54 needs this limit raised as well
    // as a case below.
    if (kind < 1 || kind > 54) return;

    UserData* user = UserData::getInstance();
    switch (kind) {
        case 1: {
            GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
            // The room id is looked up in group 2 first and in group 4 only if that fails. An id
            // known to neither is ignored.
            GameRoom* room = zone.getRoomByGameZoonID(2, p1);
            if (!room) room = zone.getRoomByGameZoonID(4, p1);
            if (room) room->setLockFlag(0);
            break;
        }
        case 2:
            user->setGameGold(p2);
            user->setpModifyUserUi(true);
            break;
        case 3:
            user->setGameDiamond(p2);
            user->setpModifyUserUi(true);
            break;
        case 4:
            ZQToast::makeText(p2, 4);
            break;
        case 12:
            ZQToast::makeText(p2, 3);
            break;
        case 16:
            if (p1 == 1 && !p2.empty()) ZQToast::makeText(p2, 6);
            break;
        case 47:
            ZQToast::makeText(p2, 2);
            break;
        case 5:
            // A p1 of 0 is the success case: open profile and friend windows are told and the
            // buddy list is asked for again. The toast with the server's text appears for success
            // and failure alike.
            if (p1 == 0) {
                if (UserInfoLayer2* w = findWindow<UserInfoLayer2>(LobbyTag::Profile)) w->onAddResultBack();
                if (FriendLayer* w = findWindow<FriendLayer>(LobbyTag::Friends)) w->onAddResultBack();
                MsgInviteGameRequest::sendGetBuddyListReq();
            }
            ZQToast::makeText(p2, 2.5f);
            break;
        case 6:
            // Kinds 6 to 8 follow the pattern of kind 5. For p1 equal to 0, kinds 6 and 7 ask for
            // buddy information with first argument 2 and kind 8 with 1; kinds 6 and 8 also
            // refresh the buddy list, kind 7 does not.
            if (p1 == 0) {
                MsgCommonRequest::sendBuddyInfoReq(2, 0, 10, 0, "");
                MsgInviteGameRequest::sendGetBuddyListReq();
            }
            ZQToast::makeText(p2, 2.5f);
            break;
        case 7:
            if (p1 == 0) MsgCommonRequest::sendBuddyInfoReq(2, 0, 10, 0, "");
            ZQToast::makeText(p2, 2.5f);
            break;
        case 8:
            if (p1 == 0) {
                MsgCommonRequest::sendBuddyInfoReq(1, 0, 10, 0, "");
                MsgInviteGameRequest::sendGetBuddyListReq();
            }
            ZQToast::makeText(p2, 2.5f);
            break;
        case 9:
            defaults()->setStringForKey("WinMax", p2);
            break;
        case 10:
        case 11:
        case 13:
        case 14:
        case 15:
        case 28:
        case 42:
            commonEventPrivateRoom(kind, userID, p1, p2, p3, p4, p5);
            break;
        case 17: {
            // The new levels and the icon frame are stored whatever is on screen. After that
            // "in_lobby_key" chooses between the full level-up window, for which open office and
            // backpack windows are closed, and the smaller one, which also sets
            // "is_show_LevelUp_key".
            user->setLevel(p1);
            user->setOfficeLevel(p3);
            user->setIconFrameID(toInt(p5));
            user->setpModifyUserUi(true);
            if (defaults()->getBoolForKey("in_lobby_key", true)) {
                if (OfficeLayerNew* office = findWindow<OfficeLayerNew>(LobbyTag::Office)) {
                    // The dialogs are detached and their pointers set to null while the window is
                    // still there. Removing the window comes last, because that can destroy it and
                    // the pointer must not be used afterwards.
                    if (office->useCardDialog) {
                        office->useCardDialog->removeFromParent();
                        office->useCardDialog = nullptr;
                    }
                    if (office->cardDetailDialog) {
                        office->cardDetailDialog->removeFromParent();
                        office->cardDetailDialog = nullptr;
                    }
                    office->removeFromParent();
                }
                if (BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack)) {
                    if (pack->cardDetailDialog) {
                        pack->cardDetailDialog->removeFromParent();
                        pack->cardDetailDialog = nullptr;
                    }
                    pack->removeFromParent();
                }
                addToRunning(LevelUpLayer::create(p2, p4), 1000);
            } else {
                addToRunning(LevelUpLayer2::create(p4), 1000);
                defaults()->setBoolForKey("is_show_LevelUp_key", true);
            }
            // The office button has one red dot for two stored marks, office_hot_1 and
            // office_hot_2. This event clears the second, and the dot is hidden only when the
            // first is not set either.
            defaults()->setBoolForKey("office_hot_2", false);
            if (!defaults()->getBoolForKey("office_hot_1", false)) {
                if (BottomBarLayer* bar = lobbyBottomBar()) setRedDot(bar->getpOfficeBtn(), false);
            }
            break;
        }
        case 19: {
            defaults()->setStringForKey("Union", std::to_string(p1));
            defaults()->setStringForKey("MLord", std::to_string(p3));
            if (!p2.empty()) {
                // The limits are taken only as a complete set: "1|2|3|4|5" fills the five keys in
                // the order of kKeys, while a list of four or six changes none of them. The lobby
                // is told after all five have been written.
                std::vector<std::string> parts = StringTool::split(p2, "|");
                if (parts.size() == 5) {
                    static const char* kKeys[5] = {"HappyLimit", "RascalLimit", "MatchLimit", "InviteLimit1",
                                                   "InviteLimit2"};
                    for (size_t i = 0; i < 5; ++i) defaults()->setStringForKey(kKeys[i], parts[i]);
                    LobbyScene* lobby = runningAs<LobbyScene>();
                    if (lobby && lobby->getpMainView()) lobby->getpMainView()->notifyRoomLockStatus();
                }
            }
            break;
        }
        case 20:
            // The mark is stored first and the dot is set only if the lobby bar is there. An event
            // that arrives at the table is thus still on record when the lobby is next shown.
            // Kinds 21, 22 and 45 work the same way.
            defaults()->setBoolForKey("activity_notice", true);
            if (BottomBarLayer* bar = lobbyBottomBar()) setRedDot(bar->getpActivityBtn(), true);
            break;
        case 21:
            defaults()->setBoolForKey("office_hot_1", true);
            if (BottomBarLayer* bar = lobbyBottomBar()) setRedDot(bar->getpOfficeBtn(), true);
            break;
        case 22:
            defaults()->setBoolForKey("office_hot_2", true);
            if (BottomBarLayer* bar = lobbyBottomBar()) setRedDot(bar->getpOfficeBtn(), true);
            break;
        case 45:
            user->setIsHaveDailyFinfished(true);
            if (BottomBarLayer* bar = lobbyBottomBar()) {
                if (eng::Node* daily = bar->getpDailyBtn())
                    if (eng::Node* dot = daily->getChildByName("dailyRed")) dot->setVisible(true);
            }
            break;
        case 23:
            if (runningAs<LobbyScene>()) {
                if (UserInfoLayer2* w = findWindow<UserInfoLayer2>(LobbyTag::Profile)) {
                    // Amount and money type go into the user data, since the dialog itself is
                    // given nothing but p2. Without an open profile window the event changes
                    // nothing.
                    user->setMoneyNum(p1);
                    user->setMoneyType(p4);
                    w->showNickDialog(p2);
                }
            }
            break;
        case 24:
            if (LobbyScene* lobby = runningAs<LobbyScene>()) {
                if (p1 == 0) {
                    ZQToast::makeText(p2, 4);
                } else {
                    lobby->showBigBorn(p3, p4, p2);
                    user->setMoneyNum(p3);
                    user->setMoneyType(p4);
                }
            }
            break;
        case 25: {
            // The reward goes into the shared OfficeReward before any window is told, because
            // showOffAward at the table takes no arguments. In the windows below, an open office
            // window has precedence and the backpack is told only when there is none.
            OfficeReward* reward = OfficeReward::getInstance();
            reward->setCostType(p3);
            reward->setNumber(p1);
            reward->setReward(p2);
            if (runningAs<GameBasicScene>()) {
                if (GameBasicScene* table = GameLogicManager::getInstance()->getpUIgameScene())
                    if (OfficeTaskLayer* panel =
                            dynamic_cast<OfficeTaskLayer*>(table->getChildByTag(kTableOfficeTaskPanel)))
                        panel->showOffAward();
            }
            if (OfficeLayerNew* office = findWindow<OfficeLayerNew>(LobbyTag::Office)) {
                if (defaults()->getBoolForKey("in_office_key", true))
                    office->refreshBottomView(p2);
                else
                    office->showCardDetailView(p2, p5);
            } else if (BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack)) {
                pack->showCardDetailView(p2, p5);
            }
            break;
        }
        case 26: {
            // The three values are written to the defaults before the layer is created, since the
            // layer itself is given two empty item lists and none of these values.
            defaults()->setStringForKey("tuichu_jiang", p2);
            defaults()->setStringForKey("tuichu_txt", p5);
            defaults()->setIntegerForKey("tuichu_gameid", p1);
            NewMagicLayer* layer =
                NewMagicLayer::create(std::vector<MagicDataStruct>(), 100, std::vector<MagicDataStruct>(), 0);
            if (layer) {
                layer->setPosition(eng::Vec2(0, 0));
                addToRunning(layer, 1000, 1020);
            }
            break;
        }
        case 27: {
            BrokeHelpLayer* layer = BrokeHelpLayer::create(p1, p3, p2);
            // Without a layer or a running scene there is nothing to attach to. In all other cases
            // the layer is added to the scene, and the conditions below decide only whether it can
            // be seen: in a BaiRenBasicScene it needs getIsShowBrokeHelp, and an open dialog of
            // the logic manager hides it anywhere.
            if (!layer || !runningScene()) break;
            layer->setPosition(eng::Vec2(0, 0));
            addToRunning(layer, 1100, 10101011);
            if (BaiRenBasicScene* bairen = runningAs<BaiRenBasicScene>()) {
                if (user->getIsShowBrokeHelp())
                    bairen->updataSelfGold();
                else
                    layer->setVisible(false);
            }
            if (GameLogicManager::getInstance()->getpDialog()) layer->setVisible(false);
            break;
        }
        case 29:
            // The open window is brought up to date from the message itself, while the grade goes
            // into the user data even when no window is open. Here the grade comes as text in p2;
            // kind 37 brings it as a number in p3.
            if (VipLayer* vip = findWindow<VipLayer>(LobbyTag::Vip)) vip->refreshTopView(p1, p3, p4, p5);
            user->setVipGrade(toInt(p2));
            user->setpModifyUserUi(true);
            break;
        case 30:
            if (VipLayer* vip = findWindow<VipLayer>(LobbyTag::Vip)) vip->refreshBottomView(p1, p2, p5);
            break;
        case 31:
            if (VipLayer* vip = findWindow<VipLayer>(LobbyTag::Vip)) vip->showHelpView(p2, p5);
            break;
        case 32:
            if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->showVipTipView(p1, p2, p5);
            break;
        case 33:
            defaults()->setBoolForKey("has_award_key", true);
            break;
        case 34:
            if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->showGoToAPPStore(p2);
            break;
        case 35:
            showVipAwardView(p2, p5);
            break;
        case 37:
            user->setVipStatus(p1);
            user->setVipGrade(p3);
            user->setpModifyUserUi(true);
            break;
        case 38: {
            if (CommDialog* dialog = CommDialog::creatOneBtnOneMessage(text("sure", "ButtonTxt"), p2))
                dialog->ShowFrame();
            // A p1 of 1 means that the fund data has changed. It is asked for again only while the
            // fund window is open, because the request names the tab currently shown there.
            if (p1 == 1) {
                if (FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund))
                    MsgCommonRequest::sendRequestInfo(ownUserId(), 81, fund->getCurTab(), 0, "");
            }
            break;
        }
        case 39:
            if (FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund)) {
                fund->showAwardDialog(p2, p4);
                if (p1 == 1) MsgCommonRequest::sendRequestInfo(ownUserId(), 81, fund->getCurTab(), 0, "");
            }
            break;
        case 40:
            if (FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund)) fund->showHelpView(p2, p5);
            break;
        case 41:
            user->setIsTequan(true);
            user->setpModifyUserUi(true);
            break;
        case 43:
            user->setIsFund(true);
            user->setpModifyUserUi(true);
            break;
        case 46:
            if (BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack)) pack->createCardDialog(p1, p2);
            break;
        case 52: {
            TopBarLayer* bar = lobbyTopBar();
            if (!bar) break;
            // Exactly three entries are expected, each with its text behind a colon. From
            // "a:wait|b:later|c:x1" the bar gets "wait", "later" and "x1" in the order of the
            // targets array. An entry without a colon leaves its earlier text in place, and any
            // other number of entries is ignored.
            std::vector<std::string> entries = StringTool::split(p2, "|");
            if (entries.size() != 3) break;
            std::string* targets[3] = {&bar->adNotReadyTip, &bar->adSpareTip, &bar->adVideoParam};
            for (size_t i = 0; i < 3; ++i) {
                std::vector<std::string> fields = StringTool::split(entries[i], ":");
                if (fields.size() > 1) *targets[i] = fields[1];
            }
            for (size_t i = 0; i < 3; ++i) eng::log("tip----->>%s", targets[i]->c_str());
            break;
        }
        case 53: {
            if (CommDialog* dialog = noticeDialogWithTitle(p2)) dialog->ShowFrame();
            // A p4 of 0 ends the advertising offer: the status is stored for later, and the button
            // is hidden at once if the lobby bar is there. Any other value leaves both alone.
            if (p4 == 0) {
                user->setAdStatus(0);
                if (TopBarLayer* bar = lobbyTopBar())
                    if (eng::Node* ad = bar->getBtn_showAD()) ad->setVisible(false);
            }
            break;
        }
        case 54: {
            UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile);
            if (p1 == 1) {
                // The success branch works on the open profile window and ends here without one.
                // The failure branch below tests the window in the same way before it uses it.
                if (!profile) break;
                user->setBindFacebook(1);
                if (user->getBindTelephone() != 1) defaults()->setBoolForKey("has_phone_login_key", true);
                if (eng::Node* fb = profile->getmFacebook()) fb->setVisible(false);
                if (eng::Label* name = profile->getFbNameLabel()) {
                    // The account name comes from the user data and is placed into a text-table
                    // format. fillFormat inserts it as plain text, so percent signs in a name have
                    // no effect.
                    name->setString(fillFormat(text("u_info_bindFB_name", "UserInfoLayer"), {user->getFbName()}));
                    name->setVisible(true);
                    if (user->getBindFacebook() == 1) name->setPosition(VisibleRect::getVec2ByDesign(1267, 720));
                }
                // With a telephone bound as well, the phone label moves to y 755 so that it stands
                // above the name label at 720.
                if (user->getBindTelephone() == 1) {
                    if (eng::Node* phone = profile->getBindPhoneLabel())
                        phone->setPosition(VisibleRect::getVec2ByDesign(1267, 755));
                }
                // The address was saved in the defaults before this answer came. It is sent on
                // only if there is one, and the log gets it in masked form.
                std::string email = defaults()->getStringForKey("fb_email_key", "");
                if (!email.empty()) {
                    eng::log("NetRecvExecute sendSaveFBInfo  Email----------->>%s",
                             PlatformUtils::maskForLog(email).c_str());
                    MsgCommonRequest::sendSaveFBInfo(email, "");
                }
                eng::log("NetRecvExecute Parameter2 ----------->>%s", p2.c_str());
                addToRunning(noticeDialogWithTitle(p2), 1000);
            } else {
                eng::log("NetRecvExecute ----------->>bindFB Failed!!");
                if (profile) {
                    // The window is told before the logout is sent through the platform. Without
                    // an open window a failed binding is only logged.
                    profile->onReLogin(p2);
                    PlatformUtils::sendLoginOut();
                }
            }
            break;
        }
        default:
            break;
    }
}

void NetRecvExecute::commonEventPrivateRoom(int kind, int userID, int p1, const std::string& p2, int p3, int p4,
                                            const std::string& p5) {
    (void)p4;
    // Handles kinds 10, 11, 13, 14, 15, 28 and 42, which parseCommonEvent passes on with all their
    // parameters. The scene type is read once at the start and decides who is told.
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    GameLogicManager* logic = GameLogicManager::getInstance();
    int scene = sceneType();
    switch (kind) {
        case 10: {
            // The first two fields are not used. From "a,b,8,c,d,e" the invited play count becomes
            // 8, followed by the password text, the play type name and the name of the inviting
            // user. A shorter list leaves the later values unchanged.
            std::vector<std::string> f = StringTool::split(p2, ",");
            if (f.size() > 2) invite->setInvitedPlayCount(toInt(f[2]));
            if (f.size() > 3) invite->setInvitePassWordStr(f[3]);
            if (f.size() > 4) invite->setInvitePlayTypeName(f[4]);
            if (f.size() > 5) invite->setInviteUserName(f[5]);
            // As with a joined room, the data is stored first and the table or the lobby then
            // picks it up without arguments. In another scene nobody can answer the invitation, so
            // the data is cleared.
            if (scene == 3) {
                if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onRecvBroadInvitedMsg();
            } else if (scene == 2) {
                if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->onRecvBroadInvitedMsg();
            } else {
                invite->clearCurInviteData();
            }
            break;
        }
        case 11:
            // Success matters to a running table alone and is otherwise silent. Any other p1 shows
            // the server's text as a toast in whatever scene is running.
            if (p1 == 1) {
                if (scene == 3)
                    if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onSendInvitedSuccess();
            } else {
                ZQToast::makeText(p2, 2.5f);
            }
            break;
        case 13:
            // p1 carries a play id. Comparing it with the current one keeps a message about
            // another game from changing the table on screen.
            if (scene == 3 && GameGlobalDataManager::getInstance()->getCurPlayId() == p1)
                logic->onInvitePlayerResume(userID);
            break;
        case 14: {
            // This list is laid out like the one in parseResumeGame up to index 6 and differs from
            // there on: here 7 and 8 hold the base multiple and base fortune, so the play count
            // stands at 9 instead of 7. The two cannot share one reader without taking that into
            // account.
            std::vector<std::string> f = StringTool::split(p2, ",");
            size_t n = f.size();
            if (n > 0) invite->setGameZoneId(toInt(f[0]));
            if (n > 1) invite->setRoomId(toInt(f[1]));
            if (n > 2 && toInt(f[2]) == ownUserId()) invite->setIsHost(true);
            if (n > 3) invite->setPassWordStr(f[3]);
            if (n > 4) invite->setRoomCashType(toInt(f[4]));
            if (n > 5) invite->setRoomCash(toInt(f[5]));
            if (n > 6) logic->setCurInvitePlayType(toInt(f[6]));
            if (n > 7) invite->setBaseMultiple(toInt(f[7]));
            if (n > 8) invite->setBaseFortone(toInt(f[8]));
            if (n > 9) invite->setPlayCount(toInt(f[9]));
            if (n > 10) invite->setCurPlayTurn(toInt(f[10]));
            if (n > 11) invite->setPlayTypeName(f[11]);
            if (n > 12) invite->setInviteWaitTime(toInt(f[12]));
            if (n > 13) invite->setInviteLastTime(toInt(f[13]));
            // The resume mark and room type 3 are set before the table is told or entered, because
            // neither onInviteResumeNotPlay nor the scene switch gets them as arguments.
            invite->setIsResume(true);
            logic->setCurRoomType(3);
            if (scene == 3) {
                logic->onInviteResumeNotPlay();
            } else if (scene == 2) {
                GameGlobalDataManager::getInstance()->setStartGameType(10);
                switchToTable();
            } else {
                invite->clearCurInviteData();
            }
            break;
        }
        case 15:
            // Shown only during a match, which is room type 1, with a table on screen and a text
            // that is not empty.
            if (scene == 3 && logic->getCurRoomType() == 1 && !p2.empty()) ZQToast::makeText(p2, 7);
            break;
        case 28: {
            // Only a live table, and only one of the three bottom-card slots.
            MyCardsLayer* hand = logic->getpUIMyCardLayer();
            if (!hand || !runningAs<GameBasicScene>()) break;
            if (p1 < 0 || p1 > 2) {
                eng::log("NetRecvExecute: bottom card index %d out of range, ignored", p1);
                break;
            }
            hand->showPerCard(p1, p3);
            break;
        }
        case 42:
            if (GameBasicScene* table = runningAs<GameBasicScene>()) table->showInGameAward(p2, p1);
            break;
        default:
            break;
    }
    (void)p5;
}

// ---------------------------------------------------------------------------------------------
// User result and VIP award view

void NetRecvExecute::parseUserResultInfoLigic(int type) {
    (void)type;
    SocketClient* s = sock();
    UserResultInfoStruct record;
    // The record has its own Type byte, and that one decides below, not the frame type passed in.
    // The reads stand in separate statements because their order is the wire order.
    record.UserID = s->ReadInt();
    record.Type = s->ReadChar();
    record.Result = s->ReadChar();
    record.Desc = s->ReadString();
    record.Param = s->ReadInt();
    record.ParamText2 = s->ReadString();
    record.ParamText3 = s->ReadString();
    if (s->IsFrameOverrun()) return;

    // Result 0 carries nothing but a message for the user. The award windows below are reached for
    // other results only.
    if (record.Result == 0) {
        ZQToast::makeText(record.Desc, 0.8f);
        return;
    }
    if (SignInLayer* sign = findWindow<SignInLayer>(LobbyTag::SignIn)) {
        if (record.Type == 14)
            sign->onSignSuccess(record);
        else if (record.Type == 15)
            sign->onSignSupplySuccess(record);
    }
    if (record.Type == 16) {
        // The fields change their meaning for this type: ParamText3 is the item's name, Desc its
        // description and ParamText2 its picture. They are copied into the structure that the
        // detail frame takes.
        PropDataStruct prop;
        prop.MagicName = record.ParamText3;
        prop.MagicDesc = record.Desc;
        prop.MagicPic = record.ParamText2;
        GlobalView::getInstance()->showItemDetailFrame(prop);
    } else if (record.Type == 17) {
        if (MailLayer* mail = findWindow<MailLayer>(LobbyTag::Mail)) mail->showAwardFrame(record);
    } else if (record.Type == 18) {
        if (OfficeLayer* office = findWindow<OfficeLayer>(LobbyTag::Office)) office->showAwardFrameNew(record);
    }
}

void NetRecvExecute::showVipAwardView(std::string rewards, std::string body) {
    // Starts from a dialog with an empty message and puts the title, the body text and the row of
    // awards on its background. All positions are fractions of that background's size, so without
    // a background the plain dialog is all that is shown.
    CommDialog* dialog = CommDialog::creatOneBtnOneMessage(text("sure", "ButtonTxt"), "");
    if (!dialog) return;
    dialog->ShowFrame();
    eng::Node* bg = dialog->getpBg();
    if (!bg) return;
    eng::Size size = bg->getContentSize();

    // The server writes a line break as the two characters backslash and n. They become a real
    // line break here, because the label would otherwise show them as text.
    std::string shown = StringTool::replaceAll(body, "\\n", "\n");

    eng::Label* title = eng::Label::createWithTTF(text("vip_txt_award_title", "VipLayer"), kFont,
                                                  VisibleRect::getSinglePointByDesign(60));
    if (title) {
        title->setTextColor(eng::Color4B(92, 48, 0, 255));
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(title);
    }
    eng::Label* label = eng::Label::createWithTTF(shown, kFont, VisibleRect::getSinglePointByDesign(36),
                                                  eng::Size(size.width * 0.9f, size.height * 0.5f),
                                                  eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    if (label) {
        label->setTextColor(eng::Color4B(255, 225, 84, 255));
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.75f));
        bg->addChild(label);
    }

    // The strip of award cells, left to right with a margin of 30 between them.
    eng::Node* strip = eng::Node::create();
    eng::Size stripSize = VisibleRect::getSizeByDesign(988, 257);
    strip->setContentSize(stripSize);
    strip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    strip->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.44f));
    strip->setName("awardStrip");
    bg->addChild(strip);

    // Entries are separated by "|" and their fields by ":". In "9:3:Rose:1101:1" the count is 3,
    // the name Rose, the picture 1101 and the kind 1, while the first field is not used.
    std::vector<std::string> entries = StringTool::split(rewards, "|");
    eng::Size cellSize = VisibleRect::getSizeByDesign(270, 272);
    float margin = VisibleRect::getSinglePointByDesign(30);
    float x = 0;
    int index = 0;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (const std::string& entry : entries) {
        std::vector<std::string> f = StringTool::split(entry, ":");
        // An incomplete entry is left out before a cell is made for it, so it leaves no gap in the
        // row.
        if (f.size() < 5) continue;
        int count = toInt(f[1]);
        const std::string& name = f[2];
        const std::string& picture = f[3];
        int kindOfItem = toInt(f[4]);

        eng::Node* cell = eng::Node::create();
        cell->setContentSize(cellSize);
        // The cell is taller than the strip, 272 against 257 in design units, so this gives about
        // -7.5 and the cell stands out by the same amount above and below.
        cell->setPosition(eng::Vec2(x, (stripSize.height - cellSize.height) * 0.5f));
        cell->setTag(index++);
        strip->addChild(cell);
        // Each cell moves the next one on by 270 plus 30 design units, so three cells start at 0,
        // 300 and 600. This is done before the background is loaded, so a cell whose image is
        // missing still keeps its place.
        x += cellSize.width + margin;

        eng::Sprite* cellBg = eng::Sprite::create("res/Images/Common/award_item_bg.png");
        if (!cellBg) continue;
        cellBg->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.5f));
        cell->addChild(cellBg);
        eng::Size bgSize = cellBg->getContentSize();

        // Only a plain picture name becomes part of a path.
        std::string path = "res/Images/character/item/" + picture + ".png";
        // The name test comes first, so the file utilities are not asked about a name that fails
        // it. Such a name and a missing file both lead to the picture 1101.
        if (!isPlainName(picture) || !files->isFileExist(path)) path = "res/Images/character/item/1101.png";
        if (eng::Sprite* item = eng::Sprite::create(path)) {
            item->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.66f));
            item->setScale(0.6f);
            cellBg->addChild(item);
        }
        // Kind 1 shows name and count through the text-table format; for any other kind the
        // caption is the name alone and the count is not shown.
        std::string caption =
            kindOfItem == 1 ? fillFormat(text("vip_txt_name_num", "VipLayer"), {name, std::to_string(count)}) : name;
        if (eng::Label* l = eng::Label::createWithTTF(caption, kFont, VisibleRect::getSinglePointByDesign(30))) {
            l->setTextColor(eng::Color4B(88, 17, 1, 255));
            l->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.21f));
            l->setName("caption");
            cellBg->addChild(l);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Match, maintenance and room handlers

void NetRecvExecute::parseImatchPlayerStatus() {
    SocketClient* s = sock();
    // All fields are read and logged before the overrun test, and nothing is stored until it has
    // passed. A cut-off message therefore shows up in the log but leaves the match data as it was.
    int matchId = s->ReadInt();
    int instId = s->ReadInt();
    int status = s->ReadChar();
    int point = s->ReadInt();
    int ranking = s->ReadInt();
    std::string desc = s->ReadString();
    eng::log(
        "NetRecvExecute::parseImatchPlayerStatus-----MatchID = %d, InstID=%d, status=%d, Point=%d,Ranking=%d,"
        "Desc=%s",
        matchId, instId, status, point, ranking, desc.c_str());
    int curPart = s->ReadChar();
    int curSet = s->ReadChar();
    int curPlay = s->ReadShort();
    std::string partName = s->ReadString();
    int playerCount = s->ReadInt();
    int matchType = s->ReadChar();
    int partCount = s->ReadChar();
    int remainTable = s->ReadShort();
    int selCount = s->ReadShort();
    int allSelCount = s->ReadShort();
    int outType = s->ReadChar();
    int stopCount = s->ReadInt();
    int promotionCount = s->ReadInt();
    std::string promotions = s->ReadString();
    int entryFortune = s->ReadInt();
    int baseFan = s->ReadInt();
    int winType = s->ReadChar();
    eng::log("winType--------->>%d", winType);
    eng::log(
        "NetRecvExecute::parseImatchPlayerStatus-----curPart=%d,curSet=%d,curPlay=%d, curPartName = %s, "
        "curPlayerCount=%d,Matchtype=%d,MatchPartCount=%d,remainTable=%d,SelCount=%d,AllSelCount=%d,"
        "outType=%d,stopCount=%d,promotionCount=%d,promotions=%s",
        curPart, curSet, curPlay, partName.c_str(), playerCount, matchType, partCount, remainTable, selCount,
        allSelCount, outType, stopCount, promotionCount, promotions.c_str());
    eng::log("NetRecvExecute::parseImatchPlayerStatus--->>%d", status);
    if (s->IsFrameOverrun()) return;

    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    int scene = sceneType();

    // Status 10 is a small update for a player who is already waiting. It carries the number of
    // tables still playing, and it must not overwrite the other stored match data, so it returns
    // before the setters below.
    if (status == 10) {
        int stored = match->getStatus();
        // Stored status 5 qualifies in any part; 2, 7 and 9 do so only in the last one. With
        // status 2, part 2 of 2 refreshes the count, while part 1 of 2 does not. The stored status
        // itself is kept in this branch.
        if (stored == 5 ||
            ((stored == 2 || stored == 7 || stored == 9) && match->getCurPart() == match->getPartCount())) {
            if (scene == 3 && logic->getCurRoomType() == 1) {
                match->setRemainTable(short(remainTable));
                eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus----- 10 ");
                logic->showMatchStatusView();
            }
        }
        // Here the stored status does change, from 6 to 10, or it stays at 10 on each later count.
        // Since the branch above leaves the status alone, at most one of the two runs for a
        // message.
        if (stored == 6 || stored == 10) {
            eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus----- 10 new");
            match->setStatus(10);
            match->setRemainTable(short(remainTable));
            logic->showMatchStatusView();
        }
        return;
    }

    match->setMatchId(matchId);
    match->setInstId(instId);
    match->setStatus(short(status));
    match->setPoint(point);
    match->setRank(ranking);
    match->setDesc(desc);
    match->setCurPart(short(curPart));
    match->setCurSet(short(curSet));
    match->setCurPlay(short(curPlay));
    match->setPartName(partName);
    match->setWinType(short(winType));
    match->setPlayerCount(playerCount);
    match->setMatchType(short(matchType));
    match->setPartCount(short(partCount));
    match->setRemainTable(short(remainTable));
    match->setSelCount(short(selCount));
    match->setAllSelCount(short(allSelCount));
    match->setOutType(short(outType));
    match->setStopCount(stopCount);
    match->setPromotionCount(promotionCount);
    match->setPromotionNumStr(promotions);
    match->setEnterFortune(entryFortune);
    // The match instance serves as the current play id until a match start or resume replaces it
    // with the id of the game being played.
    global->setCurPlayId(instId);

    if (status == 1 || status == 7 || status == 8) global->setPlayRoomId(matchId);

    ZQDataManager* data = ZQDataManager::getInstance();
    if (status == 1 || status == 8) {
        // The match is looked up in group 1 and then in group 2, and a hit is copied, so later
        // changes to the current room do not touch the list. If neither knows it, the message
        // supplies the id, type, part count, entry fortune and base fan.
        MatchRoom* found = data->m_gameZone.getMatchRoomByID(1, matchId);
        if (!found) found = data->m_gameZone.getMatchRoomByID(2, matchId);
        if (found) {
            data->m_curMatchRoom = *found;
        } else {
            data->m_curMatchRoom.setMatchID(matchId);
            data->m_curMatchRoom.setMatchtype(matchType);
            data->m_curMatchRoom.setMatchPartCount(partCount);
            data->m_curMatchRoom.setEntryFortune(entryFortune);
            data->m_curMatchRoom.setBaseFan(baseFan);
        }
    }

    // From the lobby, status 7 or 8 leads to the table with start game type 7. The room base comes
    // from the current match room. Status 8 has just renewed that room, but status 7 has not, and
    // relies on what an earlier message left there.
    if (scene == 2 && (status == 7 || status == 8)) {
        global->setStartGameType(7);
        logic->setCurRoomType(1);
        logic->setCurRoomBase(data->m_curMatchRoom.getBaseFan());
        switchToTable();
    } else if (scene == 3) {
        eng::log("NetRecvExecute::parseImatchPlayerStatus---------parseImatchPlayerStatus-----");
        logic->showMatchStatusView();
    }
}

void NetRecvExecute::parseIMatchPlayerList() {
    eng::log("---------------->>enter parseIMatchPlayerList()");
    SocketClient* s = sock();
    // The count is only logged, and a single player row is read. Anything behind it is skipped by
    // the dispatcher.
    int count = s->ReadShort();
    int userID = s->ReadInt();
    int ranking = s->ReadInt();
    std::string nick = s->ReadString();
    int score = s->ReadInt();
    std::string region = s->ReadString();
    std::string iconID = s->ReadString();
    std::string iconFrame = s->ReadString();
    if (s->IsFrameOverrun()) return;
    FriendData* row = eng::createAutoreleased<FriendData>();
    if (!row) return;
    row->setmUserId(userID);
    row->setmUserNickName(nick);
    row->setmUserIconId(toInt(iconID));
    row->setm_IconFramePic(iconFrame);
    eng::log(
        "NetRecvExecute::parseIMatchPlayerList-----count = %d, userID=%d, ranking=%d, nickName=%s,score=%d,"
        "region=%s,iconID=%s,iconFrame=%s",
        count, userID, ranking, nick.c_str(), score, region.c_str(), iconID.c_str(), iconFrame.c_str());
    // The window is for the others: a row about the player's own id is parsed and logged but not
    // shown.
    if (userID != ownUserId()) addToRunning(ChampionLayer::createWithData(row), 1000);
}

void NetRecvExecute::parseIMatchBye() {
    SocketClient* s = sock();
    int userId = s->ReadInt();
    int matchId = s->ReadInt();
    int instId = s->ReadInt();
    int bye = s->ReadChar();
    int part = s->ReadChar();
    int set = s->ReadChar();
    int play = s->ReadShort();
    int points = s->ReadInt();
    if (s->IsFrameOverrun()) return;
    // Acted on only at a table, for the player's own id and with a bye mark of 1. The test comes
    // before the setters, so a bye of another player does not change the stored match position.
    if (sceneType() != 3 || userId != ownUserId() || bye != 1) return;
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    match->setMatchId(matchId);
    match->setInstId(instId);
    match->setCurPart(short(part));
    match->setCurSet(short(set));
    match->setCurPlay(short(play));
    match->setPoint(points);
    GameLogicManager::getInstance()->showMatchWaitForOtherView();
}

void NetRecvExecute::parseRecoveryGameNofity() {
    SocketClient* s = sock();
    // Announces the room to which a resume belongs. parseResumeGame takes the game id, fortune
    // base, play type and GZID from the room stored here, so this message has to be handled before
    // that one. The two unnamed reads move past fields that are not used.
    int gameId = s->ReadInt();
    int gzid = s->ReadInt();
    s->ReadInt();
    int playType = s->ReadShort();
    s->ReadChar();
    int fortuneBase = s->ReadInt();
    int privateBase = s->ReadInt();
    int multiple = s->ReadShort();
    std::string name = s->ReadString();
    int entryFortune = s->ReadInt();
    if (s->IsFrameOverrun()) return;
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    invite->setBaseMultiple(multiple);
    // Two bases arrive: the private one goes to the invite data, and the general one to the
    // current room. The multiple is stored in both places.
    invite->setBaseFortone(privateBase);
    GameRoom& room = ZQDataManager::getInstance()->m_curGameRoom;
    room.setGameId(gameId);
    room.setGZID(gzid);
    room.setPlayType(playType);
    room.setFortuneBase(fortuneBase);
    room.setMultiple(multiple);
    room.setName(name);
    room.setEnterFortune(entryFortune);
}

void NetRecvExecute::parseWeiHu() {
    SocketClient* s = sock();
    std::string reason = s->ReadString();
    if (s->IsFrameOverrun()) return;
    eng::log("parseWeiHu------------->>%s", reason.c_str());
    // These two codes are only logged. Any other text, the empty one included, reaches the user
    // through showWeihu.
    if (reason == "1102" || reason == "1103") {
        eng::log("parseWeiHu reason-------->>%s", reason.c_str());
        return;
    }
    GlobalView::getInstance()->showWeihu(reason);
}

void NetRecvExecute::parseInviteBuddyIdList() {
    SocketClient* s = sock();
    int n = s->ReadShort();
    // An id takes 4 bytes, so a count that cannot fit into the frame ends the method before the
    // loop, and the old list stays as it was.
    if (!s->CheckCount(n, 4)) return;
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(s->ReadInt());
    if (s->IsFrameOverrun()) return;
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // A count of 0 or below runs no loop, so it stores 0 and an empty list. A message without ids
    // therefore clears the earlier ones.
    invite->setBuddyIdCount(n > 0 ? n : 0);
    invite->setBuddyIdList(ids);
}

void NetRecvExecute::parseGuildInfo() {
    // The guild window's reader takes the payload; here the waiting guild command is released.
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
}

// ---------------------------------------------------------------------------------------------
// Game resume, match start and match resume

bool NetRecvExecute::checkPlayerCount(int count) {
    // Called by the three game readers before they resize their lists. A negative count is also
    // marked as an overrun, so that the dispatcher logs the frame as cut short. A count of 3 needs
    // at least 48 bytes still to come, and 0 passes and gives empty lists.
    SocketClient* s = sock();
    if (count < 0) {
        eng::log("NetRecvExecute: player count %d is not possible, message dropped", count);
        s->MarkFrameOverrun();
        return false;
    }
    // Every player brings at least a user id, a nickname and a few numbers.
    return s->CheckCount(count, 16);
}

void NetRecvExecute::readOfficeAndStats(int count, const char* logFormat) {
    SocketClient* s = sock();
    GameStartData& rec = ZQDataManager::getInstance()->m_startData;
    // The levels of all players come first as a block, and after it one row of statistics per
    // player. With three players the wire holds three levels, then row 0, row 1 and row 2, so the
    // two loops cannot be merged. The lists must have been resized to at least count before.
    for (int j = 0; j < count; ++j) {
        int level = s->ReadChar();
        rec.getOfficeLevel()[size_t(j)] = level;
        eng::log(logFormat, level);
    }
    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        rec.getMostKeepWin()[i] = s->ReadShort();
        rec.getMaxFan()[i] = s->ReadInt();
        rec.getDailyWinTop()[i] = s->ReadInt();
        rec.getQuarterWinTop()[i] = s->ReadInt();
        rec.getOfficeGradeTop()[i] = s->ReadInt();
        rec.getWealthTop()[i] = s->ReadInt();
        rec.getVIPTop()[i] = s->ReadInt();
        rec.getCharmTop()[i] = s->ReadInt();
        readStrings(s, rec.getBackGround(), j);
        readStrings(s, rec.getIconShowPic(), j);
    }
}

namespace {
// The 31 per-player lists shared by the three readers (all but the zone win streaks).
void resizeSharedLists(GameStartData& r, int n) {
    // Has to run before the readers, which write by index. Resizing keeps what is in the remaining
    // slots, so values of an earlier game survive until they are overwritten. That is why
    // parseIMatchAntilordStart sets the fields its message lacks by hand. Only parseResumeGame
    // sizes and fills the zone win streaks.
    resizeList(r.getPlayerIds(), n);
    resizeList(r.getPlayerNickNames(), n);
    resizeList(r.getPlayerIcons(), n);
    resizeList(r.getpPlayerIconFrames(), n);
    resizeList(r.getPlayerVips(), n);
    resizeList(r.getPlayerCashs(), n);
    resizeList(r.getEnterCashs(), n);
    resizeList(r.getWinPercent(), n);
    resizeList(r.getTotalPlay(), n);
    resizeList(r.getTitle(), n);
    resizeList(r.getRegion(), n);
    resizeList(r.getQiangDizhus(), n);
    resizeList(r.getDoubleScoreFlag(), n);
    resizeList(r.getForbidTalk(), n);
    resizeList(r.getKeepWin(), n);
    resizeList(r.getCardNum(), n);
    resizeList(r.getFan(), n);
    resizeList(r.getMatchScore(), n);
    resizeList(r.getOfficeGrade(), n);
    resizeList(r.getOfficeLevel(), n);
    resizeList(r.getMostKeepWin(), n);
    resizeList(r.getMaxFan(), n);
    resizeList(r.getDailyWinTop(), n);
    resizeList(r.getQuarterWinTop(), n);
    resizeList(r.getOfficeGradeTop(), n);
    resizeList(r.getWealthTop(), n);
    resizeList(r.getVIPTop(), n);
    resizeList(r.getCharmTop(), n);
    resizeList(r.getBackGround(), n);
    resizeList(r.getIconShowPic(), n);
    resizeList(r.getVipStatus(), n);
}

// The resume header shared by 7.1.23 and 7.1.22 up to the open hand.
void readResumeHeader(SocketClient* s, GameStartData& r, bool touchResumeFlag) {
    // The fields go straight into the shared record, so a frame that ends early leaves it partly
    // filled. The callers must test for an overrun before they make the table use it.
    r.setGamePlayId(s->ReadInt());
    r.setPlayTimeOut(s->ReadShort());
    r.setNextPlayUserID(s->ReadInt());
    r.setLordId(s->ReadInt());
    r.setBasePokers(s->ReadString());
    r.setBankScore(s->ReadChar());
    r.setGameStatus(s->ReadChar());
    r.setLastPlayerID(s->ReadInt());
    r.setSoureLastCards(s->ReadString());
    r.setLastPokers(s->ReadString());
    r.setBoomCount(s->ReadChar());
    r.setLaizi(s->ReadChar());
    r.setTaskNum4Award(s->ReadShort());
    r.setPlayedNum4Award(s->ReadShort());
    r.setMingPai(s->ReadChar() == 1);
    r.setRecordCardFlag(s->ReadChar());
    // Passed as true by parseResumeGame alone; a match resume leaves the logic manager's flag as
    // it is. The overrun test keeps a value read beyond the frame's end from setting it.
    if (touchResumeFlag && r.getRecordCardFlag() == 1 && !s->IsFrameOverrun())
        GameLogicManager::getInstance()->setpIsThisRoundResume(true);
}

// The card-counter entries, the doubling time-out and the two card strings after them.
bool readResumeCards(SocketClient* s, GameStartData& r) {
    int n = s->ReadShort();
    // Entries are one byte each, so the count may not exceed the bytes left. False means that the
    // caller has to stop, because the position of all later fields is unknown.
    if (!s->CheckCount(n, 1)) return false;
    std::vector<int> entries;
    for (int i = 0; i < n; ++i) entries.push_back(s->ReadChar());
    r.setRecordCardData(entries);
    r.setDoubleTime(s->ReadShort());
    r.setPlayerPoker(s->ReadString());
    r.setDiscoverCard(s->ReadString());
    return !s->IsFrameOverrun();
}

// Identity rows 1 to 11 of every reader.
void readIdentityHead(SocketClient* s, GameStartData& r, size_t i) {
    // Players come row by row here: all these fields for one player, then the next player. In a
    // start and in both resumes the row goes on after this, so the caller must read the rest
    // before it moves to the next index.
    r.getPlayerIds()[i] = s->ReadInt();
    r.getPlayerNickNames()[i] = s->ReadString();
    r.getPlayerIcons()[i] = s->ReadInt();
    r.getpPlayerIconFrames()[i] = s->ReadInt();
    r.getPlayerVips()[i] = s->ReadChar();
    r.getPlayerCashs()[i] = s->ReadString();
    r.getEnterCashs()[i] = s->ReadString();
    r.getWinPercent()[i] = s->ReadString();
    r.getTotalPlay()[i] = s->ReadInt();
    r.getTitle()[i] = s->ReadString();
    r.getRegion()[i] = s->ReadString();
}

// Identity rows 12 to 16 of the two resume readers.
void readIdentityResume(SocketClient* s, GameStartData& r, size_t i) {
    // Flags come as bytes and only the value 1 counts as true. The start message has no such
    // fields, so this part belongs to the two resume readers.
    r.getQiangDizhus()[i] = s->ReadChar() == 1;
    r.getDoubleScoreFlag()[i] = s->ReadChar();
    r.getForbidTalk()[i] = s->ReadChar() == 1;
    r.getKeepWin()[i] = s->ReadShort();
    r.getCardNum()[i] = s->ReadShort();
}
}  // namespace

void NetRecvExecute::parseResumeGame() {
    SocketClient* s = sock();
    ZQDataManager* data = ZQDataManager::getInstance();
    GameStartData& rec = data->m_startData;
    GameRoom& room = data->m_curGameRoom;
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    // The resume message itself names neither the game nor the base. Both are taken from the
    // current room, as parseRecoveryGameNofity stored it.
    rec.setResume(true);
    rec.setGameId(room.getGameId());
    rec.setFortuneBase(room.getFortuneBase());

    readResumeHeader(s, rec, true);
    if (!readResumeCards(s, rec)) return;
    int count = s->ReadChar();
    // The count is tested before it reaches any resize. From here on every list has exactly count
    // slots, which the loops below rely on.
    if (s->IsFrameOverrun() || !checkPlayerCount(count)) return;
    rec.setPlayerCount(count);
    resizeSharedLists(rec, count);
    resizeList(rec.getZoneKeepWin(), count);

    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(s, rec, i);
        readIdentityResume(s, rec, i);
        // The fan is an int in this message but a short in the two match messages, so the rows
        // cannot be read by one common loop.
        rec.getFan()[i] = s->ReadInt();
        rec.getOfficeGrade()[i] = s->ReadInt();
    }

    int privateFlag = s->ReadChar();
    std::string desc = s->ReadString();
    if (s->IsFrameOverrun()) return;
    // A flag other than 0 means a private room, which gets room type 3 and whose details come as a
    // comma list. As elsewhere, missing trailing fields leave the stored values alone. Otherwise
    // the type and base are those of the current room.
    if (privateFlag != 0) {
        logic->setCurRoomType(3);
        logic->setCurRoomBase(room.getFortuneBase());
        std::vector<std::string> f = StringTool::split(desc, ",");
        size_t n = f.size();
        if (n > 0) invite->setGameZoneId(toInt(f[0]));
        if (n > 1) invite->setRoomId(toInt(f[1]));
        if (n > 2 && toInt(f[2]) == ownUserId()) invite->setIsHost(true);
        if (n > 3) invite->setPassWordStr(f[3]);
        if (n > 4) invite->setRoomCashType(toInt(f[4]));
        if (n > 5) invite->setRoomCash(toInt(f[5]));
        if (n > 6) logic->setCurInvitePlayType(toInt(f[6]));
        if (n > 7) invite->setPlayCount(toInt(f[7]));
        if (n > 8) invite->setCurPlayTurn(toInt(f[8]));
        if (n > 9) invite->setPlayTypeName(f[9]);
        if (n > 10) invite->setInviteWaitTime(toInt(f[10]));
        if (n > 11) invite->setInviteLastTime(toInt(f[11]));
    } else {
        logic->setCurRoomType(room.getPlayType());
        logic->setCurRoomBase(room.getFortuneBase());
    }

    // On the wire this block follows the private-room text, so it has to be read at this point and
    // not together with the player rows above.
    readOfficeAndStats(count, "MsgGlobalFilter::parseResumeGame------officeLevel = %d");

    UserData* user = UserData::getInstance();
    user->magicUseVector.clear();
    int own = user->getUserID();
    for (int j = 0; j < count; ++j) {
        int k = s->ReadChar();
        // An entry is two ints and two bytes, 10 bytes in all. A count that cannot fit ends the
        // parse, as the entries of the next player could not be found either.
        if (!s->CheckCount(k, 10)) return;
        for (int q = 0; q < k; ++q) {
            MagicUseInfo info;
            info.FID = s->ReadInt();
            info.value1 = s->ReadInt();
            info.value2 = s->ReadChar();
            info.useCount = s->ReadChar();
            if (s->IsFrameOverrun()) return;
            // The entries of every player have to be read to reach the fields behind them, but
            // only those of the player's own id are kept. The vector was cleared before the loop,
            // so nothing is left from an earlier game.
            if (rec.getPlayerIds()[size_t(j)] == own) user->magicUseVector.push_back(info);
        }
    }
    // Two blocks follow, one value per player in each: first all the VIP states, then all the zone
    // win streaks.
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = s->ReadChar();
    for (int j = 0; j < count; ++j) rec.getZoneKeepWin()[size_t(j)] = s->ReadShort();
    if (s->IsFrameOverrun()) return;

    // From here on the frame is known to be complete, so the global ids may change. Had they been
    // set earlier, a cut-off message could leave them pointing to a game that is not resumed.
    global->setCurGameId(rec.getGameId());
    global->setCurPlayId(rec.getGamePlayId());
    // The room type set above decides: a private room uses the invite's room id and game type 3,
    // any other the room's GZID and game type 1.
    if (logic->getCurRoomType() == 3) {
        global->setPlayRoomId(invite->getRoomId());
        rec.setGameType(3);
    } else {
        global->setPlayRoomId(room.getGZID());
        rec.setGameType(1);
    }

    // A table on screen is rebuilt at once from the record. Otherwise start game type 3 is set and
    // the table scene loads; the record stays in ZQDataManager meanwhile, since rec refers to that
    // object and is not a local copy.
    if (sceneType() == 3) {
        logic->ProcessResumeGame(&rec);
    } else {
        global->setStartGameType(3);
        switchToTable();
    }
}

void NetRecvExecute::parseIMatchAntilordStart() {
    SocketClient* s = sock();
    GameStartData& rec = ZQDataManager::getInstance()->m_startData;
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    rec.setGameType(2);
    // A match start opens a new hand: what only a resume carries must not survive from an earlier
    // resume (the table restores doubling badges and grabs from these).
    rec.setResume(false);

    rec.setGameId(s->ReadInt());
    rec.setGamePlayId(s->ReadInt());
    if (!s->IsFrameOverrun()) global->setCurPlayId(rec.getGamePlayId());
    rec.setPlayTimeOut(s->ReadShort());
    rec.setDoubleTime(s->ReadShort());
    rec.setFirstPlayer(s->ReadInt());
    rec.setData(s->ReadString());
    rec.setTaskNum4Award(s->ReadShort());
    rec.setPlayedNum4Award(s->ReadShort());
    rec.setFortuneBase(s->ReadInt());
    rec.setLaizi(s->ReadChar());
    eng::log("NetRecvExecute::parseIMatchAntilordStart---------Laizi=%d", rec.getLaizi());
    rec.setPlayerPoker(s->ReadString());
    rec.setMatchScoreBase(s->ReadInt());
    int count = s->ReadChar();
    // As in the resume readers, the count must pass before the lists are sized. The fields before
    // it have by then been written to the shared record.
    if (s->IsFrameOverrun() || !checkPlayerCount(count)) return;
    rec.setPlayerCount(count);
    global->setCurPlayId(rec.getGamePlayId());
    global->setCurGameId(rec.getGameId());
    resizeSharedLists(rec, count);

    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(s, rec, i);
        rec.getFan()[i] = s->ReadShort();
        rec.getMatchScore()[i] = s->ReadInt();
        rec.getOfficeGrade()[i] = s->ReadInt();
        // A start message has no values for these five fields. They are set to neutral ones
        // because the resize above keeps what an earlier game left in the slots.
        rec.getQiangDizhus()[i] = false;
        rec.getDoubleScoreFlag()[i] = 0;
        rec.getForbidTalk()[i] = false;
        rec.getKeepWin()[i] = 0;
        rec.getCardNum()[i] = 0;
    }
    readOfficeAndStats(count, "NetRecvExecute::parseIMatchAntilordStart------officeLevel = %d");
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = s->ReadChar();
    std::string progress = s->ReadString();
    if (s->IsFrameOverrun()) return;
    logic->setCurJinDu(progress);
    eng::log("NetRecvExecute::parseIMatchAntilordStart------str_jinDu = %s", progress.c_str());

    // With a table on screen the new game starts right away, with start game type 5, room type 1
    // and a base multiple of 1.
    if (sceneType() == 3) {
        global->setStartGameType(5);
        logic->setCurRoomType(1);
        logic->setBaseMultiple(1);
        logic->ProcessMatchStart(&rec);
    } else {
        global->setStartGameType(4);
        logic->setCurRoomType(1);
        logic->setCurRoomBase(rec.getMatchScoreBase());
        // From the lobby, the match is entered by a call scheduled 2 seconds later instead of a
        // direct scene change. The record and the room values are set before that, so they are
        // ready when enterMatch runs.
        if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->scheduleOnce(&LobbyScene::enterMatch, 2.0f);
    }
}

void NetRecvExecute::parseImatchAntilordResume() {
    SocketClient* s = sock();
    GameStartData& rec = ZQDataManager::getInstance()->m_startData;
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    rec.setGameType(2);
    // The message starts with the play id and carries no game id, so the fixed id 1001 is used
    // here and again for the global game id.
    rec.setGameId(1001);
    rec.setResume(true);

    readResumeHeader(s, rec, false);
    // The play id is made known only if the header was complete. The fields behind it are tested
    // separately, so a later cut-off can still end the parse after these ids have been set.
    if (s->IsFrameOverrun()) return;
    global->setCurGameId(1001);
    global->setCurPlayId(rec.getGamePlayId());
    if (!readResumeCards(s, rec)) return;
    // This field stands between the card texts and the player count and occurs in match messages
    // only. Leaving it out would make the next read take a wrong byte as the count.
    rec.setMatchScoreBase(s->ReadInt());
    int count = s->ReadChar();
    if (s->IsFrameOverrun() || !checkPlayerCount(count)) return;
    rec.setPlayerCount(count);
    resizeSharedLists(rec, count);

    int own = ownUserId();
    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(s, rec, i);
        readIdentityResume(s, rec, i);
        rec.getFan()[i] = s->ReadShort();
        rec.getMatchScore()[i] = s->ReadInt();
        rec.getOfficeGrade()[i] = s->ReadInt();
        // The player's own fan becomes the table's multiple. The overrun test is needed inside the
        // loop, because the value is used at once and not after the whole frame has been checked.
        if (!s->IsFrameOverrun() && rec.getPlayerIds()[i] == own) logic->setMultiple(rec.getFan()[i]);
    }
    readOfficeAndStats(count, "NetRecvExecute::parseImatchAntilordResume------officeLevel = %d");
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = s->ReadChar();
    std::string progress = s->ReadString();
    if (s->IsFrameOverrun()) return;
    logic->setCurJinDu(progress);
    eng::log("NetRecvExecute::parseImatchAntilordResume------str_jinDu = %s", progress.c_str());

    // Same split as at a match start, but without the delay: a running table is rebuilt at once,
    // and from elsewhere start game type 6 leads through the loading scene.
    if (sceneType() == 3) {
        global->setStartGameType(5);
        logic->setCurRoomType(1);
        logic->setBaseMultiple(1);
        logic->ProcessMatchResume(&rec);
    } else {
        global->setStartGameType(6);
        logic->setCurRoomType(1);
        logic->setCurRoomBase(rec.getMatchScoreBase());
        switchToTable();
    }
}

// ---------------------------------------------------------------------------------------------
// Common game over, backpack and table props

void NetRecvExecute::parseCommonGameOver() {
    SocketClient* s = sock();
    GameOverCommonData* over = eng::createAutoreleased<GameOverCommonData>();
    if (!over) return;
    over->setGameId(s->ReadInt());
    over->setGamePlayId(s->ReadInt());
    over->setBeanTax(s->ReadInt());
    int count = s->ReadUnsignedShort();
    if (s->IsFrameOverrun()) return;
    // Each entry holds at least its numbers and two empty texts.
    if (!s->CheckCount(count, 36)) return;
    over->setPlayerCount(count);
    size_t n = size_t(count);
    // The lists are sized once, after the count has passed its test, so the loop can write by
    // index without further checks.
    over->getUserIds().resize(n);
    over->getFortunes().resize(n);
    over->getTFortunes().resize(n);
    over->getChips().resize(n);
    over->getTChips().resize(n);
    over->getGamePoints().resize(n);
    over->getTGamePoints().resize(n);
    over->getGamePointLevels().resize(n);
    over->getPlayResults().resize(n);
    over->getCurrLevel().resize(n);
    over->getCurrExp().resize(n);
    over->getAddExp().resize(n);
    over->getLevelExp().resize(n);
    if (count == 0) return;

    int own = ownUserId();
    for (size_t j = 0; j < n; ++j) {
        over->getUserIds()[j] = s->ReadInt();
        over->getFortunes()[j] = s->ReadString();
        over->getTFortunes()[j] = s->ReadString();
        over->getChips()[j] = s->ReadInt();
        over->getTChips()[j] = s->ReadInt();
        over->getGamePoints()[j] = s->ReadInt();
        over->getTGamePoints()[j] = s->ReadInt();
        over->getGamePointLevels()[j] = s->ReadUnsignedShort();
        over->getPlayResults()[j] = s->ReadUnsignedShort();
        over->getCurrLevel()[j] = s->ReadInt();
        // Tested in each row, before the row can change the user's gold or open a dialog. Rows
        // before the cut have already had their effect.
        if (s->IsFrameOverrun()) return;
        // Applies when the player is back in the lobby while the game ends without him. With
        // fortunes "-200" and "1800" the gold becomes 1800, the dialog names both values, and the
        // leave request goes out. At a table this method changes nothing on screen.
        if (over->getUserIds()[j] == own && sceneType() == 2) {
            UserData* user = UserData::getInstance();
            user->setGameGold(over->getTFortunes()[j]);
            user->setpModifyUserUi(true);
            std::string button = text("sure", "ButtonTxt");
            std::string message =
                fillFormat(text("game_result_tip", "Other"), {over->getFortunes()[j], over->getTFortunes()[j]});
            addToRunning(CommDialog::creatOneBtnOneMessage(button, message), 1000);
            MsgGameCommonRequest::sendLeaveGame();
        }
    }
}

void NetRecvExecute::parseBackpackReq(int type) {
    (void)type;
    SocketClient* s = sock();
    s->ReadInt();
    s->ReadInt();
    int store = s->ReadInt();
    if (s->IsFrameOverrun()) return;
    // Store 1004 holds the table props. Its reader goes on right behind the store id and fills
    // another vector, so the backpack list is neither cleared nor shown.
    if (store == 1004) {
        parsePlayerMagicInfo();
        return;
    }
    // Cleared even when no window can be made below, so the old contents are gone in any case. The
    // window is called within the same dispatch, while the socket still stands right behind the
    // store id.
    UserData::getInstance()->backpackVector.clear();
    BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack);
    if (!pack) {
        eng::Scene* scene = runningScene();
        if (!scene) return;
        pack = eng::createAutoreleased<BackpackLayer>();
        if (!pack) return;
        eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        eng::Size own = pack->getContentSize();
        pack->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        pack->setPosition(
            eng::Vec2(visible.width * 0.5f - own.width * 0.5f, visible.height * 0.5f - own.height * 0.5f));
        // The tag is what findWindow searches for, so a second message finds this window and
        // refreshes it instead of opening another one.
        scene->addChild(pack, 200, LobbyTag::Backpack);
    }
    pack->onDataReciver();
}

void NetRecvExecute::parsePlayerMagicInfo() {
    SocketClient* s = sock();
    GameLogicManager* logic = GameLogicManager::getInstance();
    UserData* user = UserData::getInstance();

    // Both callers have read three ints before, so this starts at the fourth field. The text that
    // follows is read only to move past it.
    int seconds = s->ReadInt();
    s->ReadString();
    int k = s->ReadShort();
    if (s->IsFrameOverrun()) return;
    logic->setnSevenDayRPTime(seconds);
    // A record holds at least its numbers and five empty texts.
    if (!s->CheckCount(k, 33)) return;
    // The vector is rebuilt in the order of the message. The map is not cleared: entries are
    // replaced by FID, so one FID sent twice gives two vector entries but one map entry, the later
    // one.
    user->magicVector.clear();
    std::map<int, BackpackDataStruct>& items = logic->getBackPackInfoMap();
    for (int i = 0; i < k; ++i) {
        BackpackDataStruct r;
        r.ListIndex = i;
        r.MagicID = s->ReadInt();
        r.MagicCount = s->ReadInt();
        r.MagicName = s->ReadString();
        r.TimeOut = s->ReadString();
        eng::log("%s", r.TimeOut.c_str());
        r.FID = s->ReadInt();
        r.ComposeCount = s->ReadInt();
        r.MagicParam = s->ReadInt();
        r.MagicDesc = s->ReadString();
        r.SaleFlag = s->ReadChar();
        r.SalePrice = s->ReadInt();
        r.MagicPic = s->ReadString();
        // A record is stored only when it was read completely. Those before it stay in both
        // containers, although the rest of the message is dropped.
        if (s->IsFrameOverrun()) return;
        items[r.FID] = r;
        user->magicVector.push_back(r);
    }
    int m = s->ReadShort();
    if (m > 0) {
        // An item takes two shorts here and one byte in the block behind, 5 bytes in all. For two
        // items the wire holds both pairs of shorts, 8 bytes, and then the two flags, which is why
        // there are two loops.
        if (!s->CheckCount(m, 5)) return;
        // The values belong to the props by position alone, so they are used only when both counts
        // are equal. With 3 props and 2 rows they are read to keep the position but not stored.
        bool apply = user->magicVector.size() == size_t(m);
        for (int q = 0; q < m; ++q) {
            int a = s->ReadShort();
            int b = s->ReadShort();
            if (apply && !s->IsFrameOverrun()) {
                user->magicVector[size_t(q)].NeedOfficeGrade = a;
                user->magicVector[size_t(q)].NeedOfficeLevel = b;
            }
        }
        for (int q = 0; q < m; ++q) {
            int c = s->ReadChar();
            if (apply && !s->IsFrameOverrun()) user->magicVector[size_t(q)].CashFlag = c;
        }
    }
    if (s->IsFrameOverrun()) return;
    // Only a table outside a match, that is with a room type other than 1, has its card counter
    // told. This comes last, after the props it may depend on have been stored completely.
    if (runningAs<GameBasicScene>() && logic->getCurRoomType() != 1) {
        if (GameBasicScene* table = logic->getpUIgameScene())
            if (PockerRecordLayer* counter = table->getpPockerRecordLayer()) counter->addTimeDickByRec();
    }
}
