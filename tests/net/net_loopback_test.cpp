/*
 * Runs the client's receive step against a loopback server inside the test process and checks the
 * bytes, the timing and the dispatch of messages. NetScene puts recording callbacks on top of a
 * plain, lobby or hundred-player scene, and its update calls dealNetRecv once a frame. A test
 * calls startServer before a scene opens the connection, since that stores the port the client
 * will dial, and then usually logIn. Waiting on the server advances the engine through the
 * stepper, so client and server move together on one thread of control. The network manager, user
 * data and scene type are singletons shared by scenes and tests, which is why SetUp puts several
 * of them back to known values.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "BaseCore/GlobalView.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameReset.h"
#include "support/TestServer.h"

namespace {

using test::Bytes;
using test::ClientFrame;
using test::FrameCodec;
using test::HandshakeInfo;
using test::MsgType;
using test::PayloadWriter;
using test::TestServer;

// SetUp stores this user ID; the resume handshake has to carry it, and two of the pushed global
// messages contain it.
constexpr int kOwn = 900;
constexpr int kIndicatorTag = NetRecvExecute::kIndicatorTag;
constexpr int kDialogTag = GlobalView::kDisconnectDialogTag;

// Joins the engine scene and the receive step in one type, so that NetScene can take it as its
// single base, as it takes the lobby and hundred-player scenes.
struct PlainScene : eng::Scene, NetRecvExecute {
    bool init() override { return eng::Scene::init(); }
};

// A scene whose update runs the receive step; on a connection that stands it sends the
// handshake and the log-on, as the login scene does.
template <class Base>
class NetScene : public Base {
public:
    // Hides any create of the base: enter calls S::create, and an object built as the base alone
    // would record nothing.
    static NetScene* create() { return eng::createAutoreleased<NetScene>(); }
    void onEnter() override {
        Base::onEnter();
        this->scheduleUpdate();
    }
    void update(float dt) override { this->dealNetRecv(dt); }
    // Failed attempts are recorded too, so ends.size() counts finished attempts. With logOn false
    // the scene sends nothing, and any handshake the server then sees comes from the receive step
    // itself.
    void onSocketConnectEndCallBack(bool connected) override {
        ends.push_back(connected);
        if (connected && logOn) {
            ZQNetWorkManager::getInstance()->netShark();
            MsgLogonRequest::sendLogon("player1", "pw-123", 2);
        }
    }
    // The type arrives as one number, so MsgType(7, 1, 3) is recorded as 0x070103. The payload is
    // read from the current socket during the callback, so a message meant for the scene must
    // begin with an int.
    void onMsgRecv(int type) override {
        msgs.push_back(type);
        firstInts.push_back(ZQNetWorkManager::getInstance()->getCurSocket()->ReadInt());
    }
    void onRootMsgRecv(int type, int, int, std::string, int) override { roots.push_back(type); }
    bool hasIndicator() { return this->getChildByTag(kIndicatorTag) != nullptr; }
    bool hasDialog() { return this->getChildByTag(kDialogTag) != nullptr; }

    // Tests clear this after entering a scene that must not log on when a connection comes up.
    bool logOn = true;
    std::vector<bool> ends;
    std::vector<int> msgs, firstInts, roots;
};

using LoginScene = NetScene<PlainScene>;
using Lobby = NetScene<LobbyScene>;
using BaiRen = NetScene<BaiRenBasicScene>;

class NetLoopback : public test::EngineFixture {
protected:
    // Tests change the background flag, the scene type and the configured port, so each test
    // starts by setting or clearing them here. The base fixture must be up first, since the lines
    // after it already use the engine.
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::FileUtils::getInstance()->setWritablePath(tempDir());
        eng::Configuration::getInstance()->clear();
        UserData* user = UserData::getInstance();
        user->setUserID(kOwn);
        user->setUserPwd("pw-123");
        user->enterBackgroundFlag = false;
        GameGlobalDataManager::getInstance()->setCurSceneType(1);
    }
    void TearDown() override {
        // The server goes before the base fixture, because its stepper calls back into this
        // object's step().
        server.reset();
        test::EngineFixture::TearDown();
    }

    // The port is known only once the server listens, so the address is configured afterwards. A
    // failed ASSERT returns from this helper alone; the calling test carries on.
    void startServer(const TestServer::Options& options = TestServer::Options()) {
        server.reset(new TestServer(options));
        ASSERT_TRUE(server->isListening());
        pointAt(server->port());
        server->attachToDirector();
        // Lets the server's wait functions run engine frames; otherwise the client would stand
        // still while the test waits for it.
        server->setStepper([this] { step(); });
    }
    void pointAt(int port) {
        eng::Configuration* c = eng::Configuration::getInstance();
        c->setValue("vexel.tavin.socketip", eng::Value("127.0.0.1"));
        c->setValue("vexel.tavin.socketport", eng::Value(port));
    }
    template <class S>
    S* enter(int sceneType) {
        S* scene = S::create();
        // Set before the scene runs, so that code reading the type on entry finds the new one.
        GameGlobalDataManager::getInstance()->setCurSceneType(sceneType);
        runScene(scene);
        return scene;
    }
    // The login scene opens the connection; the server sees the handshake and the log-on.
    LoginScene* logIn(int channel = 4711, int8_t clientSeq = 0) {
        LoginScene* scene = enter<LoginScene>(1);
        ZQNetWorkManager::getInstance()->openRecvJob();
        EXPECT_TRUE(server->waitForClient());
        handshake = server->expectHandshake();
        // Both client frames are taken before the reply is sent, so the captured log-on cannot yet
        // reflect anything the server said.
        logon = server->expect(MsgType(2, 1, 1));
        server->answerHandshake(channel, clientSeq);
        // The wait ends on a nonzero channel, so the channel passed in must not be 0.
        EXPECT_TRUE(server->waitFor([this] { return manager()->getChannelID() != 0; }));
        return scene;
    }
    ZQNetWorkManager* manager() { return ZQNetWorkManager::getInstance(); }
    SocketClient* socket() { return test::found(manager()->getCurSocket(), "the connection object"); }
    std::unique_ptr<TestServer> server;
    // The two frames captured by the latest logIn, for tests that check their contents.
    ClientFrame handshake, logon;
};

TEST_F(NetLoopback, HandshakeThenLogOnBytes) {
    startServer();
    logIn(4711, 5);
    EXPECT_EQ(handshake.raw, (Bytes{0x08, 0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00}));
    test::PayloadReader r = logon.reader();
    EXPECT_EQ(r.readString(), "player1");
    EXPECT_EQ(r.readString(), "pw-123");
    EXPECT_EQ(r.readChar(), 2);
    // No server frame had arrived when the log-on left, so its server sequence is 0, and its
    // client sequence is 1.
    EXPECT_EQ(logon.sequenceWord, FrameCodec::sequenceWord(0, 1));
    EXPECT_EQ(manager()->getChannelID(), 4711);
    EXPECT_EQ(manager()->getSendMsgId(), 5) << "the handshake reply seeds the client sequence";
    // The reply set the client sequence to 5. The number is raised before a frame is sent, so this
    // request goes out as 6.
    MsgLordGameRequest::sendJiaBei(1);
    ClientFrame next = server->expect(MsgType(7, 1, 18));
    EXPECT_EQ(next.sequenceWord, FrameCodec::sequenceWord(1, 6)) << "server sequence 1, client sequence 6";
}

// While the reconnect tip stands no request leaves; once it is gone they leave again.
TEST_F(NetLoopback, NoRequestLeavesWhileTheReconnectTipIsShown) {
    startServer();
    LoginScene* scene = logIn();
    GlobalView::getInstance()->showNetReconnectTipView(2);
    // The kind given to the tip is also its child tag.
    ASSERT_NE(scene->getChildByTag(2), nullptr);
    MsgLordGameRequest::sendJiaBei(1);
    EXPECT_TRUE(server->expectNoFrame(20));
    GlobalView::getInstance()->closeNetReconnectTipView(2);
    MsgLordGameRequest::sendJiaBei(1);
    server->expect(MsgType(7, 1, 18));
}

// The reconnect tips go with the connection's signs of life: the second kind once the connection
// stands, the first once data arrives.
TEST_F(NetLoopback, TheReconnectTipsGoWhenTheConnectionStandsAndWhenDataArrives) {
    startServer();
    LoginScene* scene = logIn();
    step(3);
    GlobalView* view = GlobalView::getInstance();
    view->showNetReconnectTipView(2);
    step();
    EXPECT_EQ(scene->getChildByTag(2), nullptr) << "the connection stands";
    view->showNetReconnectTipView(1);
    step(3);
    // Frames alone do not remove this kind, although the connection stands; only the push below
    // does.
    ASSERT_NE(scene->getChildByTag(1), nullptr) << "no data yet";
    server->push(MsgType(7, 1, 3), PayloadWriter().writeInt(1));
    EXPECT_TRUE(server->waitFor([&] { return scene->getChildByTag(1) == nullptr; }));
}

TEST_F(NetLoopback, AFrameSplitAtEveryByteIsDispatchedOnceWhole) {
    startServer();
    LoginScene* scene = logIn();
    server->setDelivery(TestServer::Delivery::SplitBytes);
    server->push(MsgType(7, 1, 3), PayloadWriter().writeInt(123456).writeString("cards"));
    EXPECT_TRUE(server->waitFor([&] { return !scene->msgs.empty(); }));
    // Further frames are run to show that the message is not dispatched a second time.
    step(5);
    EXPECT_EQ(scene->msgs, std::vector<int>{0x070103});
    EXPECT_EQ(scene->firstInts, std::vector<int>{123456});
}

// One frame is dispatched per engine step, and the socket is read only when no complete frame is
// buffered. Messages 1 to 3 arrive together: the wait ends with 1 dispatched, the next two steps
// give 2 and 3, and only then is message 4 received.
TEST_F(NetLoopback, GluedFramesGoOutOnConsecutiveFramesWithoutAReceive) {
    startServer();
    LoginScene* scene = logIn();
    server->setDelivery(TestServer::Delivery::Glued);
    for (int i = 1; i <= 3; ++i) server->push(MsgType(7, 1, 3), PayloadWriter().writeInt(i));
    EXPECT_TRUE(server->waitFor([&] { return !scene->msgs.empty(); }));
    EXPECT_EQ(scene->msgs.size(), 1u);
    // The total received so far; it must stay the same while messages 2 and 3 are still buffered.
    long held = socket()->GetAllReadLength();
    server->setDelivery(TestServer::Delivery::Normal);
    server->push(MsgType(7, 1, 3), PayloadWriter().writeInt(4));
    // Puts message 4 on the wire before the step, so the unchanged total shows that the client did
    // not read, not that nothing was there.
    server->pump();
    step();
    EXPECT_EQ(scene->firstInts, (std::vector<int>{1, 2}));
    EXPECT_EQ(socket()->GetAllReadLength(), held) << "no receive while a complete frame waits";
    step();
    EXPECT_EQ(scene->firstInts, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(server->waitFor([&] { return scene->msgs.size() == 4; }));
    EXPECT_EQ(scene->firstInts.back(), 4);
}

TEST_F(NetLoopback, ConnectThatNeverCompletesIsAbandonedAfterFiveSeconds) {
    TestServer::Options o;
    o.neverAccept = true;
    startServer(o);
    LoginScene* scene = enter<LoginScene>(1);
    scene->logOn = false;
    ZQNetWorkManager::getInstance()->openRecvJob();
    step();
    EXPECT_TRUE(socket()->IsConnectPending());
    stepSeconds(4.9f);
    EXPECT_TRUE(socket()->IsConnectPending());
    EXPECT_TRUE(scene->ends.empty());
    // The time adds up to 6.1 s. The limit counts whole seconds, so the attempt may last until
    // close to 6 s rather than end at exactly 5.
    stepSeconds(1.2f);
    ASSERT_FALSE(scene->ends.empty()) << "abandoned after more than 5 whole seconds";
    EXPECT_FALSE(scene->ends[0]);
    EXPECT_TRUE(scene->hasIndicator() == false);
}

// A name goes to the system resolver (which may block); the empty name is refused by it without a
// lookup, so the test never queries anything but the machine itself.
TEST_F(NetLoopback, NamesAreResolvedAtMostOncePerSecond) {
    startServer();
    SocketClient* s = SocketClient::create();
    EXPECT_TRUE(s->ConnectServer("127.0.0.1", server->port()));
    EXPECT_TRUE(s->ConnectServer("127.0.0.1", server->port()));
    EXPECT_EQ(s->GetResolveAttempts(), 0) << "a literal address needs no resolver";
    s->ConnectServer("", server->port());
    s->ConnectServer("", server->port());
    // The second call with the empty name falls within the same second and does not reach the
    // resolver.
    EXPECT_EQ(s->GetResolveAttempts(), 1);
    EXPECT_FALSE(s->IsConnect());
    // A full second on the test clock permits the next lookup; no real time has to pass.
    clock().advance(1.0);
    s->ConnectServer("", server->port());
    EXPECT_EQ(s->GetResolveAttempts(), 2);
    s->CloseSocket();
}

TEST_F(NetLoopback, UnconnectedIndicatorAtTenSecondsDialogAfterSixty) {
    // A listener that never accepts: every attempt is given up after its 5 s and started again.
    TestServer::Options o;
    o.neverAccept = true;
    startServer(o);
    LoginScene* scene = enter<LoginScene>(1);
    scene->logOn = false;
    ZQNetWorkManager::getInstance()->openRecvJob();
    stepSeconds(9.9f);
    EXPECT_FALSE(scene->hasIndicator());
    // 9.9 s and 0.2 s make 10.1 s, just past the threshold. The later steps bring the total to
    // 40.1 s and 60.1 s in the same way.
    stepSeconds(0.2f);
    EXPECT_TRUE(scene->hasIndicator());
    EXPECT_TRUE(scene->getConnectingIndicator() != nullptr);
    stepSeconds(30.f);
    EXPECT_TRUE(scene->getConnectingIndicator() == nullptr) << "at 40 s the silence indicator takes its place";
    EXPECT_TRUE(scene->getSilenceIndicator() != nullptr);
    EXPECT_FALSE(scene->hasDialog());
    stepSeconds(20.f);
    EXPECT_TRUE(scene->hasDialog());
    EXPECT_FALSE(scene->hasIndicator());
    size_t attempts = scene->ends.size();
    // An abandoned attempt takes between 5 and 6 s, so 60 s hold about ten; nine leaves room for
    // rounding.
    EXPECT_GE(attempts, 9u);
    stepSeconds(3.f);
    EXPECT_EQ(scene->ends.size(), attempts) << "no further connect after the dialog";
    int dialogs = 0;
    // Counted over all children, because a lookup by tag returns one node and would hide a
    // duplicate.
    for (eng::Node* n : scene->getChildren()) dialogs += n->getTag() == kDialogTag;
    EXPECT_EQ(dialogs, 1) << "one lost-connection dialog";
}

// Silence runs from the handshake reply, the last data the server sends. The checks fall at 39,
// 40.5, 74.5 and 75.5 s, on either side of the 40 s and 75 s limits; heartbeats at 30 and 60 s
// give the final count of two.
TEST_F(NetLoopback, SilenceIndicatorAtFortySecondsDialogAfterSeventyFive) {
    TestServer::Options o;
    o.answerHeartbeats = false;
    startServer(o);
    LoginScene* scene = logIn();
    stepSeconds(39.f);
    EXPECT_FALSE(scene->hasIndicator());
    EXPECT_EQ(server->heartbeatCount(), 1) << "the heartbeat goes every 30 s";
    stepSeconds(1.5f);
    EXPECT_TRUE(scene->getSilenceIndicator() != nullptr);
    stepSeconds(34.f);
    EXPECT_FALSE(scene->hasDialog());
    stepSeconds(1.f);
    EXPECT_TRUE(scene->hasDialog());
    EXPECT_FALSE(scene->hasIndicator());
    EXPECT_EQ(server->heartbeatCount(), 2);
}

TEST_F(NetLoopback, KeepAliveResetsSilenceAndEndsTheRequestWait) {
    TestServer::Options o;
    o.answerHeartbeats = false;
    startServer(o);
    LoginScene* scene = logIn();
    stepSeconds(41.f);
    EXPECT_TRUE(scene->getSilenceIndicator() != nullptr);
    GlobalView::getInstance()->loadingLayerControl();  // a request waits for its answer
    ASSERT_TRUE(GlobalView::getInstance()->getIsRequestMsg());
    clearConsole();
    server->pushKeepAlive();
    EXPECT_TRUE(server->waitFor([&] { return scene->getSilenceIndicator() == nullptr; }));
    EXPECT_FALSE(GlobalView::getInstance()->getIsRequestMsg()) << "what arrives ends the wait";
    EXPECT_EQ(scene->getChildByTag(GlobalView::kLoadingTag), nullptr);
    // A keep-alive is consumed by the receive step and never reaches the scene's callback.
    EXPECT_TRUE(scene->msgs.empty());
    // 41 s and 38 s make 79 s since the log-on, past both limits, so the absence of indicator and
    // dialog shows that the clock restarted at the keep-alive.
    stepSeconds(38.f);
    EXPECT_FALSE(scene->hasIndicator());
    EXPECT_FALSE(scene->hasDialog());
}

TEST_F(NetLoopback, AStalledHalfFrameDoesNotHideTheSilence) {
    TestServer::Options o;
    o.answerHeartbeats = false;
    startServer(o);
    LoginScene* scene = logIn();
    Bytes f = FrameCodec::encodeServerFrame(test::ServerFrame{1, 0, MsgType(7, 1, 3), Bytes(20, 0x11), false});
    // Only the first 10 bytes are sent, fewer than the payload alone, so the frame stays
    // incomplete. Bytes lying in the buffer must not count as new data on each step, or neither
    // the indicator nor the dialog would come.
    server->pushRaw(Bytes(f.begin(), f.begin() + 10));
    step(10);
    stepSeconds(40.5f);
    EXPECT_TRUE(scene->getSilenceIndicator() != nullptr);
    stepSeconds(35.f);
    EXPECT_TRUE(scene->hasDialog());
    EXPECT_TRUE(scene->msgs.empty());
}

TEST_F(NetLoopback, HundredPlayerSceneBeatsEveryTenSecondsAndGivesUpAtEleven) {
    TestServer::Options o;
    o.answerHeartbeats = false;
    startServer(o);
    logIn();
    // The connection made by the login scene carries over; only the scene changes, and with it the
    // limits: a heartbeat at 10 s and the dialog at 11 s.
    BaiRen* scene = enter<BaiRen>(5);
    scene->logOn = false;
    stepSeconds(10.5f);
    EXPECT_EQ(server->heartbeatCount(), 1);
    EXPECT_FALSE(scene->hasDialog());
    stepSeconds(0.6f);
    EXPECT_TRUE(scene->hasDialog());
}

TEST_F(NetLoopback, AFreshSceneRestartsItsClocks) {
    TestServer::Options o;
    o.answerHeartbeats = false;
    startServer(o);
    LoginScene* login = logIn();
    stepSeconds(50.f);
    EXPECT_TRUE(login->getSilenceIndicator() != nullptr);
    Lobby* lobby = enter<Lobby>(2);
    lobby->logOn = false;
    // Had the 50 s of silence carried over, the indicator would show at once, as its limit is 40
    // s.
    step(2);
    EXPECT_FALSE(lobby->hasIndicator());
}

TEST_F(NetLoopback, ServerCloseBeforeLogOnOpensAFreshConnection) {
    startServer();
    // No profile reply follows, so the session still counts as not logged in. The scene therefore
    // starts afresh on the second connection, with a plain handshake and another log-on.
    logIn();
    server->closeClient();
    EXPECT_TRUE(server->waitFor([&] { return server->connectionCount() == 2 && server->hasFrame(); }));
    HandshakeInfo info = FrameCodec::parseHandshake(server->expectHandshake());
    EXPECT_FALSE(info.reconnect);
    server->expect(MsgType(2, 1, 1));
}

TEST_F(NetLoopback, ServerCloseAfterLogOnReconnectsWithTheKeptChannel) {
    startServer();
    LoginScene* scene = logIn(4711, 0);
    // Keeps the scene from sending its own handshake on the second connection, so the one examined
    // below is the receive step's.
    scene->logOn = false;
    manager()->m_IsNotLogin = false;  // the profile reply arrived
    // The message pushed next carries this number, and the resume handshake must report it as the
    // last one received.
    server->setServerSequence(7);
    server->push(MsgType(7, 1, 3), PayloadWriter().writeInt(1));
    EXPECT_TRUE(server->waitFor([&] { return !scene->msgs.empty(); }));
    server->closeClient();
    EXPECT_TRUE(server->waitFor([&] { return server->connectionCount() == 2 && server->hasFrame(); }));
    HandshakeInfo info = FrameCodec::parseHandshake(server->expectHandshake());
    EXPECT_TRUE(info.fixedBytesOk);
    EXPECT_TRUE(info.reconnect);
    EXPECT_TRUE(info.complete);
    EXPECT_EQ(info.userId, kOwn);
    EXPECT_EQ(info.password, "pw-123");
    EXPECT_EQ(info.lastServerSequence, 7);
    EXPECT_EQ(info.channelId, 4711);
    EXPECT_FALSE(manager()->m_IsReconnecting);
    // The reply to a resume replaces the kept channel 4711 and seeds the client sequence anew,
    // just as the first reply did.
    server->answerHandshake(5150, 3);
    EXPECT_TRUE(server->waitFor([&] { return manager()->getChannelID() == 5150; }));
    EXPECT_EQ(manager()->getSendMsgId(), 3);
}

TEST_F(NetLoopback, AnImpossibleLengthClosesAndTheNormalReconnectionFollows) {
    startServer();
    logIn()->logOn = false;
    manager()->m_IsNotLogin = false;
    // The server never closes here; the client drops the connection on its own when it reads this
    // frame. With the player logged in, the next connection then resumes.
    server->pushRaw(Bytes{0xFD, 0x7F, 0x01, 0x00, 0x07, 0x01, 0x03});
    EXPECT_TRUE(server->waitFor([&] { return server->connectionCount() == 2 && server->hasFrame(); }));
    EXPECT_TRUE(FrameCodec::parseHandshake(server->expectHandshake()).reconnect);
}

TEST_F(NetLoopback, GlobalTypesReachTheirHandlersOthersTheScene) {
    startServer();
    LoginScene* login = logIn();
    (void)login;
    Lobby* scene = enter<Lobby>(2);
    scene->logOn = false;
    // A starting value other than 250, so the later check can pass only through the pushed
    // message.
    UserData::getInstance()->setGameGold("1");
    server->push(
        MsgType(0, 0, 7),
        PayloadWriter().writeInt(kOwn).writeShort(2).writeInt(0).writeString("250").writeInt(0).writeInt(0).writeString(
            ""));
    server->push(MsgType(1, 1, 70), PayloadWriter().writeShort(1).writeInt(33));
    server->push(MsgType(6, 1, 55), PayloadWriter().writeInt(61));
    // The three raw bytes name the message type this result refers to: 1, 1, 64 reaches the scene
    // as 0x010140, through the root callback instead of onMsgRecv.
    server->push(MsgType(0, 0, 0),
                 PayloadWriter().writeRaw(Bytes{1, 1, 64}).writeInt(kOwn).writeChar(0).writeString("ok").writeShort(0));
    // This message was pushed last and frames are dispatched in order, so once it has arrived the
    // three before it have been handled as well.
    EXPECT_TRUE(server->waitFor([&] { return scene->roots.size() == 1; }));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "250");
    EXPECT_EQ(scene->msgs, std::vector<int>{0x060137});
    EXPECT_EQ(scene->firstInts, std::vector<int>{61});
    EXPECT_EQ(scene->roots, std::vector<int>{0x010140});
}

TEST_F(NetLoopback, LobbyRequestWaitStartsFromFivePayloadBytes) {
    startServer();
    logIn();
    enter<Lobby>(2)->logOn = false;
    // The lobby's own entry requests go first; a keep-alive ends the wait they started.
    while (server->waitForFrame(20)) server->takeFrame();
    GlobalView* view = GlobalView::getInstance();
    server->pushKeepAlive();
    EXPECT_TRUE(server->waitFor([view] { return !view->getIsRequestMsg(); }));
    ASSERT_FALSE(view->getIsRequestMsg());
    MsgCommonRequest::sendUserLevelUp(1);  // 4 payload bytes
    EXPECT_FALSE(view->getIsRequestMsg());
    MsgCommonRequest::sendGameTaskList(1, 2);  // 5 payload bytes
    EXPECT_TRUE(view->getIsRequestMsg());
    // Ends the wait just started; otherwise the check for the other scene type would still see it.
    view->closeLoading();
    GameGlobalDataManager::getInstance()->setCurSceneType(3);
    MsgCommonRequest::sendGameTaskList(1, 2);
    EXPECT_FALSE(view->getIsRequestMsg()) << "only in the lobby";
    // Both requests were sent, whether or not they started a wait.
    server->expect(MsgType(1, 1, 72));
    server->expect(MsgType(1, 1, 76));
}

TEST_F(NetLoopback, ReturnFromTheBackgroundPausesBetweenTwoAndThreeSeconds) {
    startServer();
    LoginScene* scene = logIn();
    UserData* user = UserData::getInstance();
    // The pause is measured in whole seconds, so starting half way through one exposes its spread:
    // nothing is dispatched after 1.9 s, and the message is there after 3.1 s.
    clock().advance(0.5);  // not on a whole second
    user->enterBackgroundFlag = true;
    user->enterBackgroundTick = UserData::getMonotonicTime();
    server->push(MsgType(7, 1, 3), PayloadWriter().writeInt(9));
    // The message is on the wire before the pause is tested, so its absence from the scene is due
    // to the pause and not to late delivery.
    server->pump();
    stepSeconds(1.9f);
    EXPECT_TRUE(scene->msgs.empty());
    stepSeconds(1.2f);
    EXPECT_EQ(scene->msgs.size(), 1u);
    // The receive step clears the flag itself once the pause is over.
    EXPECT_FALSE(user->enterBackgroundFlag);
}

}  // namespace
