/*
 * Runs encoded server frames through a scene's receive dispatch and checks the effects: what was
 * stored, which window, toast or request came of it, and whether the scene was told. The enter
 * helper runs a recording scene and makes it the receiver, a payload builder writes the fields in
 * wire order, and deliver wraps them in a frame, puts its bytes into the socket's receive buffer
 * and calls the dispatch once. Handlers read and write singletons such as the user data, the game
 * controller and the invitation data, so the scene and the stored values must be in place before
 * the frame arrives. Frames within one test build on the state left by the ones before.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ItemInfoDialog.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQDataManager.h"
#include "HostClasses.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Login/LoadingScene.h"
#include "View/Office/LevelUpLayer.h"
#include "View/Office/LevelUpLayer2.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "Control/Data/UserBasicInfoData.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/BrokeHelpLayer.h"
#include "View/Reward/SignInLayer.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "scene/GlobalPayloads.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/Recorders.h"
#include "support/Toasts.h"
#include "ui/ListView.h"

namespace {

using test::Bytes;
using test::FrameCodec;
using test::MsgType;
using test::PayloadWriter;
using test::ServerFrame;

// Stored as the own user in SetUp and written into the payloads by default, so that handlers
// comparing ids see the own player. Other ids, such as 7, 9 or 77, stand for other players.
constexpr int kOwn = 500;

// A network scene that records what reaches it.
template <class Base>
class Recording : public Base {
public:
    // Creates the recording type itself. The create inherited from Base would build a scene
    // without the overrides and lists below.
    static Recording* create() { return eng::createAutoreleased<Recording>(); }
    // The base's version is not called, so a message that reaches the scene is recorded and has no
    // further effect on the test.
    void onMsgRecv(int type) override { msgs.push_back(type); }
    void onRootMsgRecv(int type, int, int, std::string reason, int) override {
        roots.push_back(type);
        lastReason = reason;
    }
    // A type is held as one number with a byte each for major type, minor type and command:
    // MsgType(7, 1, 3) appears as 0x070103.
    std::vector<int> msgs, roots;
    std::string lastReason;
};

struct PlainScene : eng::Scene, NetRecvExecute {
    bool init() override { return eng::Scene::init(); }
};

using TestLobby = Recording<test::RecordingLobbyScene>;
using TestTable = Recording<test::RecordingGameBasicScene>;
using TestBaiRen = Recording<test::RecordingBaiRenScene>;
using TestLogin = Recording<PlainScene>;

// The parameters come in wire order except for the user, which is written first but stands last
// here because few tests change it. The kind is narrowed to a signed 16-bit value, so a negative
// kind such as -3 can be sent too.
PayloadWriter event(int kind, int p1, const std::string& p2, int p3 = 0, int p4 = 0, const std::string& p5 = "",
                    int user = kOwn) {
    PayloadWriter w;
    w.writeInt(user).writeShort(int16_t(kind)).writeInt(p1).writeString(p2).writeInt(p3).writeInt(p4).writeString(p5);
    return w;
}

// The type being answered travels inside the payload as three raw bytes, while the frame that
// carries it has the type 0, 0, 0. For MsgType(6, 1, 4) the bytes are 6, 1, 4, and the scene would
// be told 0x060104. The result is a signed byte.
PayloadWriter root(const MsgType& answered, int result, const std::string& reason) {
    PayloadWriter w;
    w.writeRaw(Bytes{uint8_t(answered.majorType), uint8_t(answered.minorType), uint8_t(answered.command)});
    w.writeInt(kOwn).writeChar(int8_t(result)).writeString(reason).writeShort(0);
    return w;
}

// The fixture's connection; frames are put into the receive buffer and dispatched by the scene's
// receiver directly.
class NetDispatch : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // A fatal failure in the base SetUp ends that function but not this one, so the check
        // keeps the lines below from running on a fixture that was not completed.
        if (HasFatalFailure()) return;
        // The user data is a singleton, so each test begins from known values. A gold of "0", for
        // example, later shows that a handler left it alone.
        UserData* user = UserData::getInstance();
        user->setUserID(kOwn);
        user->setGameGold("0");
        user->setIsShowBrokeHelp(false);
    }

    ZQNetWorkManager* manager() { return ZQNetWorkManager::getInstance(); }
    SocketClient* socket() { return test::found(manager()->getCurSocket(), "the connection object"); }
    template <class S>
    S* enter(int sceneType) {
        S* scene = S::create();
        runScene(scene);
        // The kind of scene is a number kept apart from the scene object, so it has to be set
        // along with it. These tests use 2 for the lobby, 3 for the table and 5 for the
        // hundred-player scene.
        GameGlobalDataManager::getInstance()->setCurSceneType(sceneType);
        // Replaced on every entry: after a second call in the same test, deliver addresses the
        // newer scene.
        receiver = scene;
        return scene;
    }
    TestLobby* lobby() { return enter<TestLobby>(2); }
    TestTable* table() {
        TestTable* t = enter<TestTable>(3);
        // The controller holds its own pointer to the table. Handlers that go through the
        // controller would not find the scene if it were merely run.
        GameLogicManager::getInstance()->setpUIgameScene(t);
        return t;
    }

    // The payload's bytes are framed with the server's sequence number and, as second, the
    // client's. Both are signed bytes, which matters for the handshake test, where they seed the
    // counters.
    Bytes frame(const MsgType& type, const PayloadWriter& payload, int8_t seq = 1, int8_t second = 0) {
        ServerFrame f;
        f.serverSequence = seq;
        f.clientSequence = second;
        f.type = type;
        f.payload = payload.bytes();
        return FrameCodec::encodeServerFrame(f);
    }
    // Puts one frame into the receive buffer and runs the dispatch on it.
    NetRecvExecute::FrameResult deliver(const MsgType& type, const PayloadWriter& payload = PayloadWriter()) {
        // (The fixture's deliver goes through the scene's step; these tests call the dispatch itself.)
        Bytes b = frame(type, payload);
        socket()->InjectRecvBytes(b.data(), long(b.size()));
        // One call handles one frame, so the value returned is the result of the frame just
        // injected, provided the buffer was empty before.
        return receiver->dispatchBufferedFrame();
    }
    // Type of the last request frame built.
    int lastRequestType() { return test::lastBuiltType(); }
    eng::Scene* running() { return director()->getRunningScene(); }
    template <class T>
    std::vector<T*> childrenOf(eng::Node* parent) {
        // Looks at direct children and does not descend. The cast also accepts classes derived
        // from T, so a recording subclass is found under its base type.
        std::vector<T*> out;
        for (eng::Node* n : parent->getChildren())
            if (T* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }
    // Null both when no scene change is pending and when the pending scene is of another type, as
    // a dynamic_cast of null gives null.
    LoadingScene* nextLoading() { return dynamic_cast<LoadingScene*>(director()->getNextScene()); }
    // One-button notices on the running scene showing the text.
    int noticesSaying(const std::string& text) {
        int n = 0;
        // Notices from earlier frames of the same test are still on the scene and are searched as
        // well, which is why the tests give each frame a text of its own.
        for (CommDialog* d : childrenOf<CommDialog>(running())) n += test::showsText(d, text);
        return n;
    }
    std::vector<test::ToastSeen> toastsShown() {
        // The watcher is handed the means to advance frames, since how long a toast lasts can be
        // measured only while time passes.
        return test::watchToasts([this] { step(); });
    }

    // Null until enter has run, and deliver dereferences it, so a test has to enter a scene before
    // its first frame.
    NetRecvExecute* receiver = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The dispatch of the receive step

TEST_F(NetDispatch, GlobalTypesGoToTheirHandlersAndNeverToTheScene) {
    TestLobby* scene = lobby();
    // All of these get the same three zero ints, which is shorter than, for example, the match
    // start built further down. The loop therefore shows that the dispatch took the frame, not
    // that the handler could read it.
    const MsgType kGlobal[] = {MsgType(0, 0, 7),  MsgType(1, 1, 8),  MsgType(1, 1, 70), MsgType(3, 1, 31),
                               MsgType(4, 0, 0),  MsgType(6, 1, 23), MsgType(6, 1, 58), MsgType(6, 2, 47),
                               MsgType(6, 2, 48), MsgType(6, 2, 50), MsgType(7, 1, 21), MsgType(7, 1, 22),
                               MsgType(7, 1, 23), MsgType(17, 3, 7), MsgType(17, 3, 15)};
    for (const MsgType& t : kGlobal) {
        SCOPED_TRACE(t.toString());
        EXPECT_EQ(deliver(t, PayloadWriter().writeInt(0).writeInt(0).writeInt(0)),
                  NetRecvExecute::FrameResult::Dispatched);
    }
    EXPECT_TRUE(scene->msgs.empty());
    // Two types without a global handler serve as the control: they show that the scene does
    // record, so the empty list above means something.
    deliver(MsgType(7, 1, 3), PayloadWriter().writeInt(1));
    deliver(MsgType(1, 2, 9), PayloadWriter().writeInt(1));
    EXPECT_EQ(scene->msgs, (std::vector<int>{0x070103, 0x010209}));
}

TEST_F(NetDispatch, EachGlobalTypeReachesItsOwnHandler) {
    lobby();
    deliver(MsgType(4, 0, 0), PayloadWriter().writeString("server down at 3"));
    EXPECT_EQ(noticesSaying("server down at 3"), 1);
    // The count goes first as a short, then that many ids: 2, then 11 and 12.
    deliver(MsgType(1, 1, 70), PayloadWriter().writeShort(2).writeInt(11).writeInt(12));
    EXPECT_EQ(GameInviteDataManager::getInstance()->getBuddyIdList(), (std::vector<int>{11, 12}));
    deliver(MsgType(0, 0, 7), event(2, 0, "777"));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "777");
    // Raised by hand so that the handler's release of it can be seen.
    MsgCommonRequest::m_IsOnSendGuildCommnad = true;
    deliver(MsgType(3, 1, 31), PayloadWriter().writeInt(1));
    EXPECT_FALSE(MsgCommonRequest::m_IsOnSendGuildCommnad) << "the guild information releases the guild command";
}

TEST_F(NetDispatch, AFrameWithoutPayloadIsNotDispatchedAndLeavesOneDropLine) {
    TestLobby* scene = lobby();
    // A scene's message, a global one and a root result.
    for (const MsgType& type : {MsgType(7, 1, 3), MsgType(4, 0, 0), MsgType(0, 0, 0)}) {
        clearConsole();
        // Sent with the default payload, which holds no bytes at all.
        deliver(type);
        EXPECT_TRUE(scene->msgs.empty()) << type.toString();
        EXPECT_EQ(logCount(" dropped by the dispatch: it carries no fields"), 1) << type.toString();
        // The count above matches the complete reason, this one any drop line. Both being 1 rules
        // out a second drop for another reason.
        EXPECT_EQ(logCount(" dropped by "), 1) << type.toString();
    }
    clearConsole();
    deliver(MsgType::keepAlive());
    EXPECT_EQ(logCount(" dropped by "), 0) << "a keep-alive carries nothing by its nature";
}

TEST_F(NetDispatch, AHandlerThatReadsLessDoesNotShiftTheNextFrame) {
    TestLobby* scene = lobby();
    // The two ints behind the text are left unread by the handler. If the dispatch moved on by
    // what was read and not by the frame's length, the bytes of 99 would be taken for the start of
    // the next frame.
    Bytes a = frame(MsgType(4, 0, 0), PayloadWriter().writeString("1102").writeInt(99).writeInt(98));
    Bytes b = frame(MsgType(7, 1, 3), PayloadWriter().writeInt(5));
    // Joined and injected in one piece, so the second frame lies directly behind the first in the
    // buffer.
    a.insert(a.end(), b.begin(), b.end());
    socket()->InjectRecvBytes(a.data(), long(a.size()));
    scene->dispatchBufferedFrame();
    EXPECT_TRUE(scene->msgs.empty());
    scene->dispatchBufferedFrame();
    EXPECT_EQ(scene->msgs, std::vector<int>{0x070103});
    // An empty buffer shows that both frames were removed at their full length.
    EXPECT_EQ(socket()->GetReadLength(), 0);
}

TEST_F(NetDispatch, AMessageShorterThanItsFieldsIsDroppedWithOneLine) {
    lobby();
    UserData::getInstance()->setGameGold("10");
    // Kind 2 would set the gold, but the text's length prefix promises more than the single
    // character that follows. The fields cannot all be read, so the handler must leave the stored
    // "10" as it was.
    PayloadWriter cut;
    cut.writeInt(kOwn).writeShort(2).writeInt(0).writeRaw(Bytes{9, 0, '1'});  // text announced longer
    clearConsole();
    deliver(MsgType(0, 0, 7), cut);
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "10");
    deliver(MsgType(0, 0, 7), event(2, 0, "20"));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "20") << "the next message is read as usual";
}

TEST_F(NetDispatch, AnImpossibleLengthClosesTheConnection) {
    lobby();
    // These leading bytes announce a length that no frame can have. Where the next frame begins is
    // then unknown, so the dispatch empties the buffer and closes the connection instead of
    // skipping ahead.
    Bytes bad = {0x02, 0x00, 0x01, 0x00};
    socket()->InjectRecvBytes(bad.data(), long(bad.size()));
    EXPECT_EQ(receiver->dispatchBufferedFrame(), NetRecvExecute::FrameResult::Malformed);
    EXPECT_EQ(socket()->GetReadLength(), 0);
    EXPECT_FALSE(socket()->IsConnect());
}

TEST_F(NetDispatch, HandshakeReplySeedsTheCountersAndEverySequenceByteIsKept) {
    lobby();
    // Raised beforehand so that the handshake reply can be seen to clear it.
    manager()->setShowReConnectDialog(true);
    // Both sequence bytes are chosen to be negative as signed values. 0x85 is 133, which as a
    // signed byte is 133 - 256 = -123 and becomes the send counter; -2 becomes the receive
    // counter. The int 4711 in the payload is the channel id.
    Bytes b = frame(MsgType(18, 0, 0), PayloadWriter().writeInt(4711).writeBoolean(true), int8_t(-2), int8_t(0x85));
    socket()->InjectRecvBytes(b.data(), long(b.size()));
    receiver->dispatchBufferedFrame();
    EXPECT_EQ(manager()->getChannelID(), 4711);
    EXPECT_EQ(manager()->getSendMsgId(), -123);
    EXPECT_EQ(manager()->getRecvMsgId(), -2);
    EXPECT_FALSE(manager()->getShowReConnectDialog());
    // Preparing one message moves the send counter on by one from the seeded value, from -123 to
    // -122.
    manager()->SendPrepare();
    EXPECT_EQ(manager()->getSendMsgId(), -122);
    // The sequence 9 does not follow on from -2, so the value checked below can come only from
    // this frame.
    Bytes k = frame(MsgType::keepAlive(), PayloadWriter(), 9);
    socket()->InjectRecvBytes(k.data(), long(k.size()));
    clearConsole();
    receiver->dispatchBufferedFrame();
    EXPECT_EQ(manager()->getRecvMsgId(), 9) << "a keep-alive carries the server sequence too";
}

TEST_F(NetDispatch, PropInformationIsConsumedInTheLobbyAfterItsThreeInts) {
    TestLobby* scene = lobby();
    // The fourth int is the bait: at the table, with this store number, it would be stored as the
    // seven-day time, so a stored 600 would show that the lobby had read too far.
    deliver(MsgType(17, 3, 15), PayloadWriter().writeInt(kOwn).writeInt(1001).writeInt(1004).writeInt(600));
    EXPECT_TRUE(scene->msgs.empty());
    EXPECT_EQ(GameLogicManager::getInstance()->getnSevenDayRPTime(), 0) << "the rest is read only at the table";
    EXPECT_TRUE(consoleContains("rulo-----> userid = 500, gameid = 1001, storeid = 1004"));
}

// ---------------------------------------------------------------------------------------------
// Root results

TEST_F(NetDispatch, RootResultsOfOtherLoginAndEnterGameAreConsumed) {
    TestLobby* scene = lobby();
    // Here the answered type is itself 0, 0, 0, which is the result for a login elsewhere.
    deliver(MsgType(0, 0, 0), root(MsgType(0, 0, 0), 0, "elsewhere"));
    EXPECT_TRUE(manager()->getIsOtherLogin());
    EXPECT_EQ(noticesSaying("elsewhere"), 1);
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 4), 0, "ok"));
    // Result 0 for entering a game shows nothing and a refusal shows its reason. Both are
    // consumed, so the scene's list stays empty.
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 4), 2, "full"));
    EXPECT_EQ(noticesSaying("ok"), 0);
    EXPECT_EQ(noticesSaying("full"), 1);
    EXPECT_TRUE(scene->roots.empty());
    // The continue result differs from the ones above: its reason is shown and the scene is told
    // as well, so the table can react to it.
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 11), 3, "cannot continue"));
    EXPECT_EQ(noticesSaying("cannot continue"), 1);
    EXPECT_EQ(scene->roots, std::vector<int>{0x06010B}) << "a continue result reaches the scene too";
    deliver(MsgType(0, 0, 0), root(MsgType(1, 1, 64), 0, "gift sent"));
    // Calling back on an empty vector is undefined, so the test stops here if nothing was
    // recorded. The last entry is 0x010140 because the command 64 is 0x40.
    ASSERT_FALSE(scene->roots.empty());
    EXPECT_EQ(scene->roots.back(), 0x010140);
}

TEST_F(NetDispatch, EnterGameResultFourAsksToReturnResultTenEntersAgainWithoutRoom) {
    lobby();
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 4), 4, "still playing"));
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 2);
    // The count covers what this result triggered: one enter request goes out while the dialog is
    // also shown.
    EXPECT_EQ(requestsOf(0x060104).size(), 1u) << "back into the running hand";
    // Asserted before the first element is used, because indexing an empty vector is undefined.
    ASSERT_EQ(childrenOf<CommDialog>(running()).size(), 1u);
    EXPECT_EQ(childrenOf<CommDialog>(running())[0]->getMessage(), "still playing");

    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 4), 10, "match running"));
    EXPECT_EQ(lastRequestType(), 0x060104);
    PayloadWriter expected;
    // The request's payload in wire order. The third int, 0, is the room left open, and the text
    // marks the request as a return to the match.
    expected.writeInt(1001).writeInt(kOwn).writeInt(0).writeChar(0).writeString("backmatch");
    const unsigned char* f = socket()->GetSendBuffer();
    // The comparison starts at offset 7, where the payload begins, and runs to the send index. A
    // missing field or an extra one at the end makes it fail.
    EXPECT_EQ(Bytes(f + 7, f + socket()->GetSendIndex()), expected.bytes());
}

TEST_F(NetDispatch, ContinueRefusedStopsTheTablesContinueTimer) {
    TestTable* t = table();
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 11), 1, "no"));
    // A refusal has two effects at the table: the timer is ended by the handler, and the result
    // still reaches the scene, as the next check shows.
    EXPECT_EQ(t->endContinueTimerCalls, 1);
    EXPECT_EQ(t->roots, std::vector<int>{0x06010B});
}

TEST_F(NetDispatch, JoinedPrivateRoomWithThreeFieldsKeepsTheOthers) {
    TestLobby* scene = lobby();
    // The recording lobby's update is scheduled on purpose, so that the last check can show that
    // joining a room takes it off the scheduler again.
    scene->scheduleUpdate();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // Stored beforehand because the text below ends before these fields. If the handler reset what
    // is absent, the 8 and "old" would be lost.
    invite->setPlayCount(8);
    invite->setPassWordStr("old");
    // The fields are taken by position: 4 is the play type, 3 the base multiple and 200 the base
    // fortune, which also becomes the current room's base.
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 51), 0, "4,3,200"));
    EXPECT_EQ(GameLogicManager::getInstance()->getCurInvitePlayType(), 4);
    EXPECT_EQ(invite->getBaseMultiple(), 3);
    EXPECT_EQ(invite->getBaseFortone(), 200);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomBase(), 200);
    EXPECT_EQ(invite->getPlayCount(), 8);
    EXPECT_EQ(invite->getPassWordStr(), "old");
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomType(), 3);
    EXPECT_EQ(scene->roots, std::vector<int>{0x060133});
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 9);
    ASSERT_NE(nextLoading(), nullptr);
    EXPECT_EQ(nextLoading()->getKind(), 2);
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(scene));
}

TEST_F(NetDispatch, JoinedPrivateRoomWithSevenFieldsAtTheTable) {
    TestTable* t = table();
    // The four further fields are the play count 6, the current turn 2, the password and the name
    // of the play type.
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 51), 0, "2,1,100,6,2,654321,Classic"));
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    EXPECT_EQ(invite->getPlayCount(), 6);
    EXPECT_EQ(invite->getCurPlayTurn(), 2);
    EXPECT_EQ(invite->getPassWordStr(), "654321");
    EXPECT_EQ(invite->getPlayTypeName(), "Classic");
    // At the table the scene is told to join, and no scene change is pending. The same result in
    // the lobby leads to a loading scene.
    EXPECT_EQ(t->joinInviteFightCalls, 1);
    EXPECT_EQ(director()->getNextScene(), nullptr);
}

TEST_F(NetDispatch, JoinRefusedShowsTheReasonByWhereTheInvitationWasAccepted) {
    lobby();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // This flag selects the form of the refusal: accepted in a room, the reason is a toast;
    // accepted in the lobby, it is a dialog with one button.
    invite->setIsAcceptInvitedAtRoom(true);
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 51), 1, "room full"));
    std::vector<test::ToastSeen> toasts = toastsShown();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "room full");
    // The duration is measured by stepping frames, hence the small tolerance.
    EXPECT_NEAR(toasts[0].seconds, 4, 0.02f);
    EXPECT_FALSE(invite->getIsAcceptInvitedAtRoom());
    EXPECT_FALSE(invite->getIsAcceptInvitedAtLobby());

    // The first refusal cleared both flags, so the second case has to set its own.
    invite->setIsAcceptInvitedAtLobby(true);
    deliver(MsgType(0, 0, 0), root(MsgType(6, 1, 51), 1, "room gone"));
    ASSERT_EQ(childrenOf<CommDialog>(running()).size(), 1u);
    EXPECT_EQ(childrenOf<CommDialog>(running())[0]->getButtonText(), "确定");
    EXPECT_EQ(childrenOf<CommDialog>(running())[0]->getLocalZOrder(), 1000);
    EXPECT_FALSE(invite->getIsAcceptInvitedAtLobby());
}

// ---------------------------------------------------------------------------------------------
// Common events

TEST_F(NetDispatch, RoomLimitsAreStoredOnlyWhenFiveArrive) {
    TestLobby* scene = lobby();
    test::RecordingMainView* view = test::RecordingMainView::create();
    scene->addChild(view);
    scene->setpMainView(view);
    eng::UserDefault* d = eng::UserDefault::getInstance();
    const char* kFour = "a|b|c|d";
    const char* kSix = "a|b|c|d|e|f";
    // Four entries, six entries and none: each differs from the five that the handler requires.
    for (const char* p2 : {kFour, kSix, ""}) {
        SCOPED_TRACE(p2);
        deliver(MsgType(0, 0, 7), event(19, 3, p2, 4));
        // The two ints are stored in all cases, whatever the text holds; the limits alone depend
        // on the count of five.
        EXPECT_EQ(d->getStringForKey("Union", ""), "3");
        EXPECT_EQ(d->getStringForKey("MLord", ""), "4");
        // The default "none" comes back only if the key was not written, so this tells an
        // untouched key from one stored as an empty text.
        EXPECT_EQ(d->getStringForKey("HappyLimit", "none"), "none");
        EXPECT_EQ(view->notifyRoomLockCalls, 0);
    }
    // With five entries the first, 10, goes to HappyLimit and the last, 50, to InviteLimit2, and
    // the view is told once to update its locks.
    deliver(MsgType(0, 0, 7), event(19, 3, "10|20|30|40|50", 4));
    EXPECT_EQ(d->getStringForKey("HappyLimit", ""), "10");
    EXPECT_EQ(d->getStringForKey("InviteLimit2", ""), "50");
    EXPECT_EQ(view->notifyRoomLockCalls, 1);
}

TEST_F(NetDispatch, PromotionClosesTheLobbyWindowsOrShowsTheTableForm) {
    TestLobby* scene = lobby();
    OfficeLayerNew* office = OfficeLayerNew::create();
    CommDialog* dialog = CommDialog::createCommon();
    scene->addChild(office, 200, 1019);
    scene->addChild(dialog, 2000);
    // The dialog is a child of the scene and not of the office window, so removing the window
    // would leave it on screen. The handler has to follow this pointer to take it down too.
    office->cardDetailDialog = dialog;
    scene->addChild(BackpackLayer::create(), 200, 1003);
    // The fields map as follows: 5 is the new level, 1 the office level, 3 the figure shown by the
    // pop-up, and the text "12" the icon frame id. The award text is a single entry of five parts.
    deliver(MsgType(0, 0, 7), event(17, 5, "1:2:n:p:1", 1, 3, "12"));
    UserData* user = UserData::getInstance();
    EXPECT_EQ(user->getLevel(), 5);
    EXPECT_EQ(user->getOfficeLevel(), 1);
    EXPECT_EQ(user->getIconFrameID(), 12);
    EXPECT_EQ(scene->getChildByTag(1019), nullptr);
    EXPECT_EQ(scene->getChildByTag(1003), nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    ASSERT_EQ(childrenOf<LevelUpLayer>(scene).size(), 1u);
    EXPECT_EQ(childrenOf<LevelUpLayer>(scene)[0]->getStrip()->getItemsCount(), 1u) << "the reward string's one entry";
    EXPECT_EQ(childrenOf<LevelUpLayer>(scene)[0]->getmNumber(), 3);

    // The stored flag, not the running scene, decides the form: the scene is still the lobby here,
    // yet the table's pop-up appears.
    eng::UserDefault::getInstance()->setBoolForKey("in_lobby_key", false);
    deliver(MsgType(0, 0, 7), event(17, 6, "", 0, 4, "x"));
    ASSERT_EQ(childrenOf<LevelUpLayer2>(scene).size(), 1u);
    bool figure = false;
    for (const std::string& t : test::textsIn(childrenOf<LevelUpLayer2>(scene)[0])) figure = figure || t.find("+5") != std::string::npos;
    EXPECT_TRUE(figure) << "a figure of 4 is shown as 5";
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("is_show_LevelUp_key", false));
    EXPECT_EQ(user->getIconFrameID(), 0) << "a text without digits reads as 0";
}

TEST_F(NetDispatch, OfficeRedDotIsHiddenOnlyWithoutPendingSalary) {
    TestLobby* scene = lobby();
    MainViewLayer* view = MainViewLayer::create();
    BottomBarLayer* bar = BottomBarLayer::create();
    ZQTouchSprite* office = ZQTouchSprite::createWithSpriteFrameName("Lobby2ButtonOffice.png", nullptr, nullptr);
    eng::Node* dot = eng::Node::create();
    // Takes away whatever the button already carries under this tag, so that a lookup by tag finds
    // the test's own dot.
    office->removeChildByTag(10086);
    office->addChild(dot, 0, 10086);
    bar->setpOfficeBtn(office);
    view->setpBottomBar(bar);
    scene->addChild(view);
    scene->setpMainView(view);
    deliver(MsgType(0, 0, 7), event(21, 0, ""));
    EXPECT_TRUE(dot->isVisible());
    // This event and the one further down are identical and bring no pending salary. The dot
    // survives the first and is hidden by the second, so the stored key in between decides.
    deliver(MsgType(0, 0, 7), event(17, 1, "", 0, 0, "0"));
    EXPECT_TRUE(dot->isVisible()) << "office_hot_1 is set";
    eng::UserDefault::getInstance()->setBoolForKey("office_hot_1", false);
    deliver(MsgType(0, 0, 7), event(17, 1, "", 0, 0, "0"));
    EXPECT_FALSE(dot->isVisible());
}

TEST_F(NetDispatch, AdTextsNeedExactlyThreeEntries) {
    TestLobby* scene = lobby();
    MainViewLayer* view = MainViewLayer::create();
    TopBarLayer* bar = TopBarLayer::create();
    view->setpTopBar(bar);
    scene->addChild(view);
    scene->setpMainView(view);
    // Two and four entries are refused as a whole. The first tip stays empty although its entry,
    // "a:1", is complete in both texts.
    deliver(MsgType(0, 0, 7), event(52, 0, "a:1|b:2"));
    deliver(MsgType(0, 0, 7), event(52, 0, "a:1|b:2|c:3|d:4"));
    EXPECT_EQ(bar->adNotReadyTip, "");
    // Entries are split at the bar and then at the colon, and the second part is the value: "no
    // ad" from the first and "param" from the third. The middle entry has no colon and so no
    // value.
    deliver(MsgType(0, 0, 7), event(52, 0, "a:no ad|b|c:param"));
    EXPECT_EQ(bar->adNotReadyTip, "no ad");
    EXPECT_EQ(bar->adSpareTip, "") << "an entry without a second field leaves its text";
    EXPECT_EQ(bar->adVideoParam, "param");
}

TEST_F(NetDispatch, FriendResultsToastAndAskAgain) {
    lobby();
    // The send counter moves by one for each request prepared, so its difference tells how many
    // requests a frame caused.
    int before = manager()->getSendMsgId();
    deliver(MsgType(0, 0, 7), event(5, 1, "not added"));
    EXPECT_EQ(manager()->getSendMsgId(), before);
    deliver(MsgType(0, 0, 7), event(5, 0, "added"));
    EXPECT_EQ(manager()->getSendMsgId(), before + 1);
    EXPECT_EQ(lastRequestType(), 0x010146) << "the invitable friends, even with no window open";
    std::vector<test::ToastSeen> toasts = toastsShown();
    ASSERT_EQ(toasts.size(), 2u);
    // Toasts are listed in the order they were raised, so the second is the one for the successful
    // result.
    EXPECT_NEAR(toasts[1].seconds, 2.5f, 0.02f);
}

TEST_F(NetDispatch, ToastKindsAndTheirDurations) {
    lobby();
    // A toast of kind 16 needs both a first parameter other than 0 and a text. This frame lacks
    // the text and the next one has the parameter 0.
    deliver(MsgType(0, 0, 7), event(16, 1, ""));
    deliver(MsgType(0, 0, 7), event(16, 0, "x"));
    EXPECT_TRUE(test::toastsOnScreen().empty());
    // Kinds that show no toast even with a text. The 0 and the -3 check that a kind outside the
    // positive range does no harm.
    for (int kind : {0, 18, 36, 44, 48, 51, 55, -3}) deliver(MsgType(0, 0, 7), event(kind, 0, "quiet"));
    EXPECT_TRUE(test::toastsOnScreen().empty());
    // The texts name the expected durations in seconds, not the kinds: kind 16 lasts 6, kind 4
    // lasts 4, kind 12 lasts 3 and kind 47 lasts 2.
    deliver(MsgType(0, 0, 7), event(16, 1, "six"));
    deliver(MsgType(0, 0, 7), event(4, 0, "four"));
    deliver(MsgType(0, 0, 7), event(12, 0, "three"));
    deliver(MsgType(0, 0, 7), event(47, 0, "two"));
    std::vector<test::ToastSeen> toasts = toastsShown();
    ASSERT_EQ(toasts.size(), 4u);
    EXPECT_NEAR(toasts[0].seconds, 6, 0.02f);
    EXPECT_NEAR(toasts[1].seconds, 4, 0.02f);
    EXPECT_NEAR(toasts[2].seconds, 3, 0.02f);
    EXPECT_NEAR(toasts[3].seconds, 2, 0.02f);
}

TEST_F(NetDispatch, ReliefGrantIsHiddenInTheHundredPlayerSceneWithoutItsFlag) {
    TestBaiRen* scene = enter<TestBaiRen>(5);
    // Entering shows a relief grant at once; a round's settlement holds it back until it closes.
    EXPECT_TRUE(UserData::getInstance()->getIsShowBrokeHelp());
    // Entering the scene has just set the flag, so it is cleared again to create the held-back
    // case.
    UserData::getInstance()->setIsShowBrokeHelp(false);
    deliver(MsgType(0, 0, 7), event(27, 100, "1:2:n:p:1", 3));
    BrokeHelpLayer* layer = dynamic_cast<BrokeHelpLayer*>(scene->getChildByTag(10101011));
    ASSERT_NE(layer, nullptr);
    // The pop-up is created and attached at once but kept hidden, so a grant that arrives while
    // the flag is down is not lost.
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getLocalZOrder(), 1100);
    UserData::getInstance()->setIsShowBrokeHelp(true);
    deliver(MsgType(0, 0, 7), event(27, 100, "", 3));
    // Both refresh the own gold: the held-back pop-up leaving for the new one, and the new one shown.
    EXPECT_EQ(scene->updataSelfGoldCalls, 2);
    // Fetched by tag again, because the second grant replaced the first pop-up and the earlier
    // pointer no longer belongs to the scene.
    EXPECT_TRUE(
        test::found(dynamic_cast<BrokeHelpLayer*>(scene->getChildByTag(10101011)), "the relief grant")->isVisible());
}

TEST_F(NetDispatch, FacebookBindingNeedsTheOpenProfile) {
    TestLobby* scene = lobby();
    deliver(MsgType(0, 0, 7), event(54, 1, "bound"));
    EXPECT_EQ(UserData::getInstance()->getBindFacebook(), 0) << "no profile window: nothing";
    const int own = UserData::getInstance()->getUserID();
    UserInfoLayer2* profile = UserInfoLayer2::createWithUserid(std::to_string(own), -2);
    scene->addChild(profile, 200, 1005);
    // The own panel with its hidden Facebook line, and the bar with its Facebook button.
    UserBasicInfoData* info = new UserBasicInfoData();
    // Handed to the autorelease pool, so the test does not delete it. The own id in the record
    // makes the window show the own player's panel.
    info->autorelease();
    info->setUserId(own);
    // The two refresh calls build the parts that the result changes, the name line and the
    // Facebook button. They must run before the frame is delivered.
    profile->refreshBasicInfo(info);
    profile->refreshBottomBtnLayer();
    EXPECT_TRUE(profile->getmFacebook()->isVisible());
    // The name has to be stored before the result arrives, as the label's text is put together
    // from it.
    UserData::getInstance()->setFbName("Ann");
    eng::UserDefault::getInstance()->setStringForKey("fb_email_key", "ann@x");
    int before = manager()->getSendMsgId();
    deliver(MsgType(0, 0, 7), event(54, 1, "bound"));
    EXPECT_EQ(UserData::getInstance()->getBindFacebook(), 1);
    EXPECT_FALSE(profile->getmFacebook()->isVisible());
    EXPECT_TRUE(profile->getFbNameLabel()->isVisible());
    EXPECT_EQ(profile->getFbNameLabel()->getString(), "FB账号：Ann");
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("has_phone_login_key", false));
    EXPECT_EQ(manager()->getSendMsgId(), before + 1);
    EXPECT_EQ(lastRequestType(), 0x01012E);
    // A failed binding takes the other path: a dialog to log in again appears, and the host is
    // asked once to log out of Facebook.
    deliver(MsgType(0, 0, 7), event(54, 0, "failed"));
    EXPECT_TRUE(scene->getChildByName("profileLoginOut")) << "the re-login dialog";
    EXPECT_EQ(fakeHost().countOf(host::kFacebookHelperClass, "sendLoginOut"), 1u);
}

TEST_F(NetDispatch, BottomCardShownEarlyNeedsALiveTableAndASlot) {
    TestTable* t = table();
    MyCardsLayer* hand = MyCardsLayer::create();
    // The table owns the hand as its child, so replacing the scene could free it. This reference,
    // like the one for the top bar below, keeps it alive for the checks made after the table has
    // gone.
    eng::RefPtr<MyCardsLayer> keep(hand);
    t->addChild(hand);
    // The hand tells the top bar of every bottom card it shows.
    test::RecordingTopMenu* top = test::RecordingTopMenu::create();
    eng::RefPtr<test::RecordingTopMenu> keepTop(top);
    t->addChild(top);
    GameLogicManager* logic = GameLogicManager::getInstance();
    // The controller's pointers remain set when the lobby is entered later. That is the case under
    // test: a pointer still being there does not mean that the table is.
    logic->setpUIMyCardLayer(hand);
    logic->setpUIGameTopMenuLayer(top);
    logic->setGameState(3);
    // The first parameter is the slot and the third the card's value. Slot 100 lies outside the
    // hand, so neither a card nor a call to the top bar may result.
    deliver(MsgType(0, 0, 7), event(28, 100, "", 0x21));
    EXPECT_EQ(top->delectSprietUseCalls, 0) << "slot 100 does not exist";
    deliver(MsgType(0, 0, 7), event(28, 2, "", 0x21));
    EXPECT_EQ(top->delectSprietUseCalls, 1);
    // A bottom card is found by the tag base plus its slot, here 2. The neighbour at base plus 1
    // must stay empty.
    auto* shown = dynamic_cast<CardSprite*>(hand->getChildByTag(MyCardsLayer::kTagBottomCard + 2));
    ASSERT_NE(shown, nullptr) << "bottom card 2 is shown";
    EXPECT_EQ(shown->poker.getPokerValue(), 0x21);
    EXPECT_EQ(hand->getChildByTag(MyCardsLayer::kTagBottomCard + 1), nullptr);
    // Replaces the table while the controller still points at the hand and at the top bar.
    lobby();
    deliver(MsgType(0, 0, 7), event(28, 1, "", 0x21));
    EXPECT_EQ(top->delectSprietUseCalls, 1) << "the controller's layer of a table that is gone is not used";
    EXPECT_EQ(hand->getChildByTag(MyCardsLayer::kTagBottomCard + 1), nullptr);
}

TEST_F(NetDispatch, InvitationIsStoredAndShownOrDropped) {
    TestLobby* scene = lobby();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // Fields are read by position. The first two are not checked; then come the play count 8, the
    // password, the play type's name and the name of the inviting user.
    deliver(MsgType(0, 0, 7), event(10, 0, "x,y,8,778899,Laizi,Bob"));
    EXPECT_EQ(invite->getInvitedPlayCount(), 8);
    EXPECT_EQ(invite->getInvitePassWordStr(), "778899");
    EXPECT_EQ(invite->getInvitePlayTypeName(), "Laizi");
    EXPECT_EQ(invite->getInviteUserName(), "Bob");
    EXPECT_EQ(scene->broadInvitedCalls, 1);

    // Cleared first, so that an empty password afterwards shows the missing field and not a
    // leftover of the invitation before.
    invite->clearCurInviteData();
    deliver(MsgType(0, 0, 7), event(10, 0, "x,y,6"));
    EXPECT_EQ(invite->getInvitedPlayCount(), 6);
    EXPECT_EQ(invite->getInvitePassWordStr(), "");

    // Neither lobby nor table, so there is nobody to show the invitation to and its data must not
    // linger.
    enter<TestBaiRen>(5);
    deliver(MsgType(0, 0, 7), event(10, 0, "x,y,8,778899,Laizi,Bob"));
    EXPECT_EQ(invite->getInvitePassWordStr(), "") << "stored, then cleared outside lobby and table";
}

TEST_F(NetDispatch, PrivateRoomResumptionFromTheLobby) {
    lobby();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // Fourteen fields by position: zone 5, room 1201, host 500, password, cash type 1, cash 300,
    // play type 4, multiple 2, base fortune 150, play count 6, turn 3, name, waiting time 600 and
    // remaining time 420. The host's id equals the own id, which makes the own player the host.
    deliver(MsgType(0, 0, 7), event(14, 0, "5,1201,500,pw12,1,300,4,2,150,6,3,Laizi,600,420"));
    EXPECT_EQ(invite->getGameZoneId(), 5);
    EXPECT_EQ(invite->getRoomId(), 1201);
    EXPECT_TRUE(invite->getIsHost());
    EXPECT_EQ(invite->getPassWordStr(), "pw12");
    EXPECT_EQ(invite->getRoomCashType(), 1);
    EXPECT_EQ(invite->getRoomCash(), 300);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurInvitePlayType(), 4);
    EXPECT_EQ(invite->getBaseMultiple(), 2);
    EXPECT_EQ(invite->getBaseFortone(), 150);
    EXPECT_EQ(invite->getPlayCount(), 6);
    EXPECT_EQ(invite->getCurPlayTurn(), 3);
    EXPECT_EQ(invite->getPlayTypeName(), "Laizi");
    EXPECT_EQ(invite->getInviteWaitTime(), 600);
    EXPECT_EQ(invite->getInviteLastTime(), 420);
    EXPECT_TRUE(invite->getIsResume());
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 10);
    ASSERT_NE(nextLoading(), nullptr);
}

TEST_F(NetDispatch, PrivateRoomResumptionWithNineFieldsKeepsTheRest) {
    table();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    invite->setPlayCount(9);
    invite->setPlayTypeName("kept");
    GameLogicManager::getInstance()->setIsInviteFightOver(true);
    // Ends after the ninth field, the base fortune, so the play count and the name stored above
    // must survive. The host's id 777 is not the own one.
    deliver(MsgType(0, 0, 7), event(14, 0, "5,1201,777,pw,1,300,4,2,150"));
    EXPECT_FALSE(invite->getIsHost()) << "another host id leaves the flag";
    EXPECT_EQ(invite->getBaseFortone(), 150);
    EXPECT_EQ(invite->getPlayCount(), 9);
    EXPECT_EQ(invite->getPlayTypeName(), "kept");
    EXPECT_FALSE(GameLogicManager::getInstance()->getIsInviteFightOver()) << "the room is restored";
}

TEST_F(NetDispatch, TableEventsCheckTheirConditions) {
    TestTable* t = table();
    GameGlobalDataManager::getInstance()->setCurPlayId(42);
    GameLogicManager::getInstance()->setCurRoomType(3);
    NpcPlayer* left = GameLogicManager::getInstance()->leftSeat();
    ASSERT_NE(left, nullptr);
    left->setUserid(9);
    left->setIsInviteOut(true);
    // The first parameter is the hand the event belongs to. 41 is not the current 42, so the flag
    // of user 9 stays; the next frame names 42 and clears it.
    deliver(MsgType(0, 0, 7), event(13, 41, "", 0, 0, "", 9));
    EXPECT_TRUE(left->getIsInviteOut());
    deliver(MsgType(0, 0, 7), event(13, 42, "", 0, 0, "", 9));
    EXPECT_FALSE(left->getIsInviteOut()) << "the player is back";
    // The room type goes from 3 to 2, so that the match notice meets a room it is not meant for.
    GameLogicManager::getInstance()->setCurRoomType(2);
    deliver(MsgType(0, 0, 7), event(15, 0, "match notice"));
    EXPECT_TRUE(test::toastsOnScreen().empty()) << "no match notice in a classic room";
    deliver(MsgType(0, 0, 7), event(11, 1, ""));
    EXPECT_EQ(t->sendInvitedSuccessCalls, 1);
    deliver(MsgType(0, 0, 7), event(42, 3, "1:2"));
    EXPECT_EQ(t->inGameAwardCalls, 1);
    EXPECT_EQ(t->lastKind, 3);
}

// ---------------------------------------------------------------------------------------------
// User result and VIP award view

PayloadWriter userResult(int type, int result, const std::string& desc, const std::string& t2 = "",
                         const std::string& t3 = "") {
    // The int after the description is fixed at 7, and the sign-in test finds it again as the
    // record's Param.
    PayloadWriter w;
    w.writeInt(kOwn)
        .writeChar(int8_t(type))
        .writeChar(int8_t(result))
        .writeString(desc)
        .writeInt(7)
        .writeString(t2)
        .writeString(t3);
    return w;
}

TEST_F(NetDispatch, UserResultsGoToTheWindowThatAsked) {
    TestLobby* scene = lobby();
    test::RecordingSignIn* sign = test::RecordingSignIn::create();
    scene->addChild(sign, 200, 1004);
    // Type 14 with result 0 is a refused sign-in: the window is not told, and the reason appears
    // as a short toast.
    deliver(MsgType(1, 1, 8), userResult(14, 0, "already signed"));
    EXPECT_EQ(sign->signCalls, 0);
    std::vector<test::ToastSeen> toasts = toastsShown();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NEAR(toasts[0].seconds, 0.8f, 0.02f);
    deliver(MsgType(1, 1, 8), userResult(15, 1, "made up"));
    EXPECT_EQ(sign->supplyCalls, 1);
    EXPECT_EQ(sign->lastRecord.Desc, "made up");
    EXPECT_EQ(sign->lastRecord.Param, 7);

    // For an item the two trailing texts carry the picture id and the name, while the description
    // comes from the field before them.
    deliver(MsgType(1, 1, 8), userResult(16, 1, "a fine item", "10011107", "Counter"));
    auto* detail = dynamic_cast<ItemInfoDialog*>(running()->getChildByTag(GlobalView::kItemDetailTag));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getItem().propName, "Counter");
    EXPECT_EQ(detail->getItem().description, "a fine item");
    EXPECT_EQ(detail->getItem().propPic, "10011107");

    test::RecordingOfficeNew* newer = test::RecordingOfficeNew::create();
    scene->addChild(newer, 200, 1019);
    // The child counts of both possible parents are taken before the frame, so an award frame
    // added to either one would be noticed.
    const size_t parts = newer->getChildrenCount(), onScene = scene->getChildrenCount();
    deliver(MsgType(1, 1, 8), userResult(18, 1, "salary", "", "gold:5:1101"));
    EXPECT_EQ(newer->refreshBottomCalls + newer->cardDetailCalls, 0) << "the newer office window is not told";
    EXPECT_EQ(newer->getChildrenCount(), parts);
    EXPECT_EQ(scene->getChildrenCount(), onScene) << "no award frame anywhere";
    EXPECT_TRUE(toastsShown().empty());
    // Both office windows use the tag 1019, so the newer one has to go before a lookup can find
    // the older.
    newer->removeFromParent();
    test::RecordingOffice* older = test::RecordingOffice::create();
    scene->addChild(older, 200, 1019);
    deliver(MsgType(1, 1, 8), userResult(18, 1, "salary"));
    EXPECT_EQ(older->awardFrameCalls, 1);
}

TEST_F(NetDispatch, VipAwardViewBuildsOneCellPerCompleteEntry) {
    UserData::getInstance()->setpIsMyGameRetina(true);
    TestLobby* scene = lobby();
    // The first entry has five parts, the second four and the third two, which leaves one cell.
    // The picture id "../x" would lead out of the picture folder if it were put into a path, so
    // the fallback is used. The last text carries a backslash and an n as two characters, which
    // the view turns into a line break.
    deliver(MsgType(0, 0, 7), event(35, 0, "1001:5:Gold:../x:1|2002:1:Card:card|bad:entry", 0, 0, "first\\nsecond"));
    std::vector<CommDialog*> dialogs = childrenOf<CommDialog>(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    eng::Node* bg = dialogs[0]->getpBg();
    auto* strip = bg->getChildByName<eng::ui::ListView*>("awardStrip");
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getChildrenCount(), 1u) << "entries with fewer than five fields add no cell";
    // The cell's first child is its background, and the pictures are children of that and not of
    // the cell.
    eng::Node* cellBg = strip->getChildren().at(0)->getChildren().at(0);
    std::vector<eng::Sprite*> pictures = childrenOf<eng::Sprite>(cellBg);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->getPictureName(), "res/Images/character/item/1101.png")
        << "a picture id that is no plain name takes the fallback picture";
    bool twoLines = false;
    for (eng::Label* l : childrenOf<eng::Label>(bg))
        if (l->getString() == "first\nsecond") twoLines = true;
    EXPECT_TRUE(twoLines);

    deliver(MsgType(0, 0, 7), event(35, 0, "1001:5:Gold:gold:1|2002:1:Card:card:0", 0, 0, ""));
    dialogs = childrenOf<CommDialog>(scene);
    // The earlier dialog stays open, so the new one is at the next index.
    ASSERT_EQ(dialogs.size(), 2u);
    strip = dialogs[1]->getpBg()->getChildByName<eng::ui::ListView*>("awardStrip");
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getChildrenCount(), 2u);
    std::vector<std::string> captions;
    for (eng::Node* cell : strip->getChildren())
        for (eng::Node* bgPic : cell->getChildren())
            if (eng::Label* l = bgPic->getChildByName<eng::Label*>("caption")) captions.push_back(l->getString());
    // An amount of 5 is added to the name as "x5". The second entry, with the amount 1, is
    // captioned by its name alone.
    EXPECT_EQ(captions, (std::vector<std::string>{"Gold x5", "Card"}));

    // An empty award text still gives a dialog with its strip, just without cells.
    deliver(MsgType(0, 0, 7), event(35, 0, "", 0, 0, "none"));
    dialogs = childrenOf<CommDialog>(scene);
    ASSERT_GE(dialogs.size(), 3u);
    strip = dialogs[2]->getpBg()->getChildByName<eng::ui::ListView*>("awardStrip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getChildrenCount(), 0u);
    UserData::getInstance()->setpIsMyGameRetina(false);
}

// ---------------------------------------------------------------------------------------------
// Match, maintenance and room handlers

using globaltest::matchStatus;

TEST_F(NetDispatch, MatchStatusTenActsOnlyOnTheStoredStatus) {
    lobby();
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    // Status 10 takes effect when 6 is the stored status. With 3 stored, neither the status nor
    // the number of tables left may change.
    match->setStatus(3);
    deliver(MsgType(6, 2, 47), matchStatus(10));
    EXPECT_EQ(match->getStatus(), 3);
    EXPECT_EQ(match->getRemainTable(), 0);
    match->setStatus(6);
    deliver(MsgType(6, 2, 47), matchStatus(10));
    EXPECT_EQ(match->getStatus(), 10);
    EXPECT_EQ(match->getRemainTable(), 4);
    EXPECT_EQ(match->getMatchId(), 0) << "nothing else of the message is stored";
}

TEST_F(NetDispatch, MatchStatusSevenInTheLobbyStartsTheMatch) {
    TestLobby* scene = lobby();
    // Scheduled so that the last check can show that the start of the match takes the lobby's
    // update off the scheduler.
    scene->scheduleUpdate();
    deliver(MsgType(6, 2, 47), matchStatus(7));
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    EXPECT_EQ(match->getMatchId(), 88);
    EXPECT_EQ(match->getPartName(), "final");
    EXPECT_EQ(match->getPromotionNumStr(), "9,3");
    EXPECT_EQ(match->getWinType(), 1);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurPlayId(), 901);
    // The match id also serves as the room id, so both read 88.
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getPlayRoomId(), 88);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 7);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomType(), 1);
    ASSERT_NE(nextLoading(), nullptr);
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(scene));
}

TEST_F(NetDispatch, MatchStatusOneCopiesTheListedMatchAndStays) {
    lobby();
    // The list must hold the match before the message arrives, since the handler looks up the id
    // 88 among the listed matches to get its name and base fan, which are compared below.
    auto* list = new std::vector<MatchRoom*>();
    MatchRoom* listed = new MatchRoom();
    listed->setMatchID(88);
    listed->setMatchName("Weekly");
    listed->setBaseFan(12);
    list->push_back(listed);
    ZQDataManager::getInstance()->m_gameZone.setMatchRooms(2, list);
    deliver(MsgType(6, 2, 47), matchStatus(1));
    EXPECT_EQ(ZQDataManager::getInstance()->m_curMatchRoom.getMatchName(), "Weekly");
    EXPECT_EQ(ZQDataManager::getInstance()->m_curMatchRoom.getBaseFan(), 12);
    EXPECT_EQ(director()->getNextScene(), nullptr);

    // Match 99 is in no list, so the current record is overwritten field by field from the
    // message. What the message does not carry, such as the name, stays from match 88.
    deliver(MsgType(6, 2, 47), matchStatus(8, 99, 4, 7));
    MatchRoom& cur = ZQDataManager::getInstance()->m_curMatchRoom;
    EXPECT_EQ(cur.getMatchID(), 99) << "a match in no list takes the message's values";
    EXPECT_EQ(cur.getMatchtype(), 1);
    EXPECT_EQ(cur.getMatchPartCount(), 2);
    EXPECT_EQ(cur.getEntryFortune(), 1000);
    EXPECT_EQ(cur.getBaseFan(), 7);
    EXPECT_EQ(cur.getMatchName(), "Weekly") << "its other values stay";
}

TEST_F(NetDispatch, ChampionCardOnlyForAnotherPlayer) {
    TestLobby* scene = lobby();
    // The two payloads differ in the player's id and name, so the id alone accounts for the card
    // being shown or not.
    PayloadWriter own, other;
    own.writeShort(1)
        .writeInt(kOwn)
        .writeInt(1)
        .writeString("me")
        .writeInt(9)
        .writeString("r")
        .writeString("3")
        .writeString("f");
    other.writeShort(1)
        .writeInt(77)
        .writeInt(1)
        .writeString("Bo")
        .writeInt(9)
        .writeString("r")
        .writeString("3")
        .writeString("f");
    deliver(MsgType(6, 2, 48), own);
    EXPECT_TRUE(childrenOf<ChampionLayer>(scene).empty());
    deliver(MsgType(6, 2, 48), other);
    ASSERT_EQ(childrenOf<ChampionLayer>(scene).size(), 1u);
    EXPECT_EQ(childrenOf<ChampionLayer>(scene)[0]->getChampionUserId(), 77);
    EXPECT_EQ(childrenOf<ChampionLayer>(scene)[0]->getLocalZOrder(), 1000);
}

TEST_F(NetDispatch, ByeIsStoredOnlyForTheOwnPlayerAtTheTable) {
    TestTable* t = table();
    PayloadWriter w;
    // The id comes first and decides whether the rest counts. The short 4 is stored as the current
    // play and the last int, 70, as the points.
    w.writeInt(kOwn).writeInt(88).writeInt(901).writeChar(1).writeChar(3).writeChar(2).writeShort(4).writeInt(70);
    deliver(MsgType(6, 2, 50), w);
    EXPECT_EQ(GameMatchDataManager::getInstance()->getPoint(), 70);
    EXPECT_EQ(GameMatchDataManager::getInstance()->getCurPlay(), 4);
    EXPECT_NE(t->getChildByTag(kTableMatchNotice), nullptr) << "the waiting view";
    EXPECT_TRUE(consoleContains("------->>NetRecvExecute 491 轮空"));
}

TEST_F(NetDispatch, InvitableFriendsAndMaintenance) {
    lobby();
    for (int16_t none : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(none);
        // An old entry is put in first, so that the emptied list can be told from one that was
        // left alone.
        GameInviteDataManager::getInstance()->setBuddyIdList({5});
        deliver(MsgType(1, 1, 70), PayloadWriter().writeShort(none));
        EXPECT_EQ(GameInviteDataManager::getInstance()->getBuddyIdCount(), none) << "stored as read";
        EXPECT_TRUE(GameInviteDataManager::getInstance()->getBuddyIdList().empty());
    }
    // The payload holds one id where 30000 are announced. The count is checked against the bytes
    // left and stored as 0, so it cannot lead to an oversized list.
    deliver(MsgType(1, 1, 70), PayloadWriter().writeShort(30000).writeInt(1));
    EXPECT_EQ(GameInviteDataManager::getInstance()->getBuddyIdCount(), 0) << "a count the frame cannot hold";
    deliver(MsgType(4, 0, 0), PayloadWriter().writeString("1102"));
    EXPECT_EQ(running()->getChildByTag(GlobalView::kStartGameFailedTag), nullptr);
}

TEST_F(NetDispatch, RecoveryNoticeFillsTheCurrentRoom) {
    lobby();
    PayloadWriter w;
    // In order, the fields checked below are the zone 31, the play type 4, the room's base 50, the
    // invitation's base 300, the multiple 3, the name and the entry fortune 2000. The multiple is
    // written to both the room and the invitation data.
    w.writeInt(1001).writeInt(31).writeInt(0).writeShort(4).writeChar(0).writeInt(50).writeInt(300).writeShort(3);
    w.writeString("Laizi hall").writeInt(2000);
    deliver(MsgType(6, 1, 58), w);
    GameRoom& room = ZQDataManager::getInstance()->m_curGameRoom;
    EXPECT_EQ(room.getGZID(), 31);
    EXPECT_EQ(room.getPlayType(), 4);
    EXPECT_EQ(room.getFortuneBase(), 50);
    EXPECT_EQ(room.getMultiple(), 3);
    EXPECT_EQ(room.getName(), "Laizi hall");
    EXPECT_EQ(room.getEnterFortune(), 2000);
    EXPECT_EQ(GameInviteDataManager::getInstance()->getBaseFortone(), 300);
    EXPECT_EQ(GameInviteDataManager::getInstance()->getBaseMultiple(), 3);
}

// ---------------------------------------------------------------------------------------------
// Game resume, match start and match resume

struct Player {
    int id;
    // Written into two fields of the player's block. The value 1 reads as true, while 2 reads as
    // false, as a handler that takes any nonzero byte for true would get wrong.
    int flagByte;  // grabbed / muted
    // A negative number is written as the count with no entries behind it.
    int propCount;
};

// Writes a block for each player first and then, after the private-room part, further values as
// columns: one value for all players, then the next. The default count of -100 stands for the real
// number of players; another value makes the announced count disagree with the blocks that follow.
PayloadWriter resume(const std::vector<Player>& players, int recordFlag, int privateFlag, const std::string& desc,
                     int count = -100) {
    PayloadWriter w;
    w.writeInt(4242).writeShort(15).writeInt(7).writeInt(8).writeString("\x11\x12\x13").writeChar(2).writeChar(5);
    w.writeInt(7).writeString("\x21").writeString("\x21").writeChar(1).writeChar(6).writeShort(0).writeShort(0);
    w.writeChar(2).writeChar(int8_t(recordFlag)).writeShort(2).writeChar(1).writeChar(-1).writeShort(-5);
    w.writeString("\x31\x32").writeString("").writeChar(int8_t(count == -100 ? int(players.size()) : count));
    for (const Player& p : players) {
        w.writeInt(p.id).writeString("n" + std::to_string(p.id)).writeInt(1).writeInt(2).writeChar(3);
        w.writeString("900").writeString("10").writeString("50%").writeInt(99).writeString("t").writeString("r");
        w.writeChar(int8_t(p.flagByte)).writeChar(1).writeChar(int8_t(p.flagByte)).writeShort(4).writeShort(17);
        w.writeInt(8).writeInt(5);
    }
    w.writeChar(int8_t(privateFlag)).writeString(desc);
    // The first column holds the office levels, 1, 2 and 3 for three players, so a reader that
    // mixes up the players is noticed.
    for (size_t j = 0; j < players.size(); ++j) w.writeChar(int8_t(j + 1));
    for (size_t j = 0; j < players.size(); ++j) {
        w.writeShort(1);
        // Seven ints and two texts follow the short. The reader must consume all of them for the
        // columns behind to line up.
        for (int k = 0; k < 7; ++k) w.writeInt(k);
        w.writeString("bg").writeString("pic");
    }
    for (const Player& p : players) {
        w.writeChar(int8_t(p.propCount));
        // The ids count up from 10011107, so the second prop of a player is 10011108. For a count
        // of -1 the loop body does not run.
        for (int k = 0; k < p.propCount; ++k) w.writeInt(10011107 + k).writeInt(1).writeChar(2).writeChar(3);
    }
    for (size_t j = 0; j < players.size(); ++j) w.writeChar(1);
    // The last column, 20, 21, 22, comes out right only if all the fields before it were read at
    // their proper width.
    for (size_t j = 0; j < players.size(); ++j) w.writeShort(int16_t(20 + j));
    return w;
}

TEST_F(NetDispatch, GameResumeFillsTheStoredRecordAndGoesToTheTable) {
    lobby();
    ZQDataManager* data = ZQDataManager::getInstance();
    // The current room supplies what the message lacks: the zone 31 becomes the room id to play
    // in, and the play type 2 becomes the room type.
    data->m_curGameRoom.setGameId(1001);
    data->m_curGameRoom.setGZID(31);
    data->m_curGameRoom.setPlayType(2);
    data->m_curGameRoom.setFortuneBase(50);
    GameStartData& rec = data->m_startData;
    // One score too many is left in the record. With three players announced the list must shrink
    // to 3, though this message has no scores.
    rec.getMatchScore() = {1, 2, 3, 4};
    // Player 500 has two props and player 7 has one, which must be read past but not kept. Player
    // 8 announces -1 props, which must not upset the columns behind.
    deliver(MsgType(7, 1, 23), resume({{kOwn, 1, 2}, {7, 2, 1}, {8, 2, -1}}, 2, 0, "ignored,desc"));
    EXPECT_TRUE(rec.getResume());
    EXPECT_EQ(rec.getGamePlayId(), 4242);
    EXPECT_EQ(rec.getGameStatus(), 5);
    EXPECT_TRUE(rec.getMingPai() == false) << "the byte 2 is not 1";
    EXPECT_EQ(rec.getRecordCardFlag(), 2);
    EXPECT_FALSE(GameLogicManager::getInstance()->getpIsThisRoundResume());
    // Written as a count of 2 and then the bytes 1 and -1. The second stays negative, so the bytes
    // are read as signed.
    EXPECT_EQ(rec.getRecordCardData(), (std::vector<int>{1, -1}));
    EXPECT_EQ(rec.getDoubleTime(), -5);
    EXPECT_EQ(rec.getPlayerCount(), 3);
    EXPECT_EQ(rec.getMatchScore().size(), 3u) << "every per-player list takes the player count";
    EXPECT_EQ(rec.getPlayerIds(), (std::vector<int>{kOwn, 7, 8}));
    EXPECT_EQ(rec.getQiangDizhus(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(rec.getForbidTalk(), (std::vector<bool>{true, false, false}));
    ASSERT_GE(rec.getCardNum().size(), 2u);
    EXPECT_EQ(rec.getCardNum()[1], 17);
    EXPECT_EQ(rec.getOfficeLevel(), (std::vector<int>{1, 2, 3}));
    for (int level : {1, 2, 3})
        EXPECT_EQ(logCount("MsgGlobalFilter::parseResumeGame------officeLevel = " + std::to_string(level)), 1)
            << "each player's office level is written to the debug log";
    EXPECT_EQ(rec.getZoneKeepWin(), (std::vector<int>{20, 21, 22}));
    ASSERT_EQ(UserData::getInstance()->magicUseVector.size(), 2u) << "only the own player's props are kept";
    EXPECT_EQ(UserData::getInstance()->magicUseVector[1].FID, 10011108);
    EXPECT_EQ(UserData::getInstance()->magicUseVector[1].useCount, 3);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomType(), 2) << "not a private room: the room's play type";
    EXPECT_EQ(rec.getGameType(), 1);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getPlayRoomId(), 31);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurPlayId(), 4242);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 3);
    ASSERT_NE(nextLoading(), nullptr);
    EXPECT_EQ(logCount("the seats refused the resumed hand"), 0);
}

TEST_F(NetDispatch, GameResumeAtTheTableHandsTheRecordToTheController) {
    table();
    deliver(MsgType(7, 1, 23), resume({{kOwn, 0, 0}}, 1, 0, ""));
    EXPECT_EQ(ZQDataManager::getInstance()->m_startData.getRecordCardFlag(), 1);
    // A hand with a single player is refused by the seats. The log line thus proves that the
    // record reached the controller.
    EXPECT_EQ(logCount("the seats refused the resumed hand"), 1);
    EXPECT_EQ(ZQDataManager::getInstance()->m_startData.getPlayerIds(), std::vector<int>{kOwn})
        << "the controller is handed the record just read";
    EXPECT_EQ(director()->getNextScene(), nullptr);
}

struct DescCase {
    const char* desc;
    // What the zone and the room must read after the description has been applied.
    int zone, room;
    const char* password;
};

TEST_F(NetDispatch, PrivateRoomDescriptionOfTheResumeAppliesTheFieldsPresent) {
    // The first two descriptions end before the password, so the stored one is kept, even after a
    // trailing comma. In the third the room field is empty: it reads as 0 and the fields behind it
    // keep their positions.
    const DescCase kCases[] = {
        {"5,1201", 5, 1201, "keep"},
        {"5,1201,", 5, 1201, "keep"},
        {"5,,500,pw,1,2,4,6,3,Name,600,300", 5, 0, "pw"},
    };
    for (const DescCase& c : kCases) {
        SCOPED_TRACE(c.desc);
        table();
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        // Each round starts from cleared data with a known password, so nothing applied by the
        // case before can satisfy the checks.
        invite->clearCurInviteData();
        invite->setPassWordStr("keep");
        deliver(MsgType(7, 1, 23), resume({{kOwn, 0, 0}}, 0, 1, c.desc));
        EXPECT_EQ(invite->getGameZoneId(), c.zone);
        EXPECT_EQ(invite->getRoomId(), c.room);
        EXPECT_EQ(invite->getPassWordStr(), c.password);
        EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomType(), 3);
        EXPECT_EQ(ZQDataManager::getInstance()->m_startData.getGameType(), 3);
        EXPECT_EQ(GameGlobalDataManager::getInstance()->getPlayRoomId(), c.room);
    }
    // Checked after the loop, so these values belong to the last description, whose third field is
    // the own id and whose last field is 300.
    EXPECT_TRUE(GameInviteDataManager::getInstance()->getIsHost());
    EXPECT_EQ(GameInviteDataManager::getInstance()->getInviteLastTime(), 300);
}

TEST_F(NetDispatch, ResumeWithANegativeOrImpossiblePlayerCountIsDropped) {
    table();
    deliver(MsgType(7, 1, 23), resume({}, 0, 0, "", -3));
    // Announces 100 players and brings one. As with the -3 above, the message is dropped before
    // the controller is called, so the seats have nothing to refuse.
    deliver(MsgType(7, 1, 23), resume({{kOwn, 0, 0}}, 0, 0, "", 100));
    EXPECT_EQ(logCount("the seats refused the resumed hand"), 0);
    EXPECT_EQ(ZQDataManager::getInstance()->m_startData.getPlayerIds().size(), 0u);
}

TEST_F(NetDispatch, ResumeWithNoPlayersStillReadsThePrivateBlock) {
    table();
    // With no players all the columns are empty, and the private-room part follows the head
    // directly. The refusal in the log shows that the record was still passed on.
    deliver(MsgType(7, 1, 23), resume({}, 0, 1, "9,77"));
    EXPECT_EQ(GameInviteDataManager::getInstance()->getRoomId(), 77);
    EXPECT_EQ(logCount("the seats refused the resumed hand"), 1);
}

// Like the resume, this writes player blocks first and columns behind them, but it carries a fan
// and a score for each player. The fan given applies to the first player and the others get 2. The
// closing text is the progress shown for the match.
PayloadWriter matchStart(const std::vector<int>& ids, int fanOfFirst) {
    PayloadWriter w;
    w.writeInt(1001).writeInt(555).writeShort(15).writeShort(10).writeInt(ids.empty() ? 0 : ids[0]).writeString("d");
    w.writeShort(0).writeShort(0).writeInt(40).writeChar(3).writeString("\x31").writeInt(12).writeChar(
        int8_t(ids.size()));
    for (size_t j = 0; j < ids.size(); ++j) {
        w.writeInt(ids[j]).writeString("n").writeInt(1).writeInt(2).writeChar(3).writeString("9").writeString("1");
        w.writeString("1%").writeInt(4).writeString("t").writeString("r").writeShort(int16_t(j == 0 ? fanOfFirst : 2));
        w.writeInt(100).writeInt(5);
    }
    for (size_t j = 0; j < ids.size(); ++j) w.writeChar(1);
    for (size_t j = 0; j < ids.size(); ++j) {
        w.writeShort(1);
        for (int k = 0; k < 7; ++k) w.writeInt(k);
        w.writeString("").writeString("");
    }
    for (size_t j = 0; j < ids.size(); ++j) w.writeChar(2);
    w.writeString("round 2");
    return w;
}

TEST_F(NetDispatch, MatchStartInTheLobbyWaitsTwoSeconds) {
    lobby();
    // Old values put in on purpose: the list is not part of this message and must survive, while
    // the resume flag must be taken down.
    ZQDataManager::getInstance()->m_startData.getZoneKeepWin() = {3, 4, 5};
    ZQDataManager::getInstance()->m_startData.setResume(true);
    deliver(MsgType(7, 1, 21), matchStart({kOwn, 7, 8}, 4));
    GameStartData& rec = ZQDataManager::getInstance()->m_startData;
    EXPECT_EQ(rec.getGameType(), 2);
    EXPECT_FALSE(rec.getResume());
    EXPECT_EQ(rec.getZoneKeepWin(), (std::vector<int>{3, 4, 5})) << "not on the wire of a match start";
    EXPECT_EQ(rec.getMatchScore(), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 4);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomBase(), 12);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurJinDu(), "round 2");
    // The two steps bracket the delay: nothing is pending after 1.9 seconds, and the change has
    // happened by 2.1.
    stepSeconds(1.9f);
    EXPECT_EQ(director()->getNextScene(), nullptr);
    stepSeconds(0.2f);
    // By now the loading scene may be pending or already running, so either is accepted.
    EXPECT_NE(dynamic_cast<LoadingScene*>(director()->getNextScene() ? director()->getNextScene() : running()),
              nullptr);
}

TEST_F(NetDispatch, MatchStartAtTheTableIsProcessedAtOnce) {
    table();
    // Neither this 9 nor the fan 4 in the message may remain, as the 1 from the match room has to
    // win.
    GameLogicManager::getInstance()->setBaseMultiple(9);
    // The controller's reset takes the match room's base multiple.
    ZQDataManager::getInstance()->m_curMatchRoom.setBaseFan(1);
    deliver(MsgType(7, 1, 21), matchStart({kOwn}, 4));
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 5);
    EXPECT_EQ(GameLogicManager::getInstance()->getBaseMultiple(), 1);
    EXPECT_EQ(logCount("the seats refused the start of the match hand"), 1);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurPlayId(), 555);
}

// Writes the given fan into the own player's block and 9 into the others, so a fan taken from the
// wrong player shows up as 9.
PayloadWriter matchResume(const std::vector<int>& ids, int ownFan) {
    PayloadWriter w;
    w.writeInt(777).writeShort(15).writeInt(7).writeInt(8).writeString("\x11").writeChar(0).writeChar(5);
    w.writeInt(7).writeString("").writeString("").writeChar(0).writeChar(0).writeShort(0).writeShort(0);
    w.writeChar(1).writeChar(1).writeShort(0).writeShort(10).writeString("\x31").writeString("");
    w.writeInt(30).writeChar(int8_t(ids.size()));
    for (int id : ids) {
        w.writeInt(id).writeString("n").writeInt(1).writeInt(2).writeChar(3).writeString("9").writeString("1");
        w.writeString("1%").writeInt(4).writeString("t").writeString("r").writeChar(0).writeChar(0).writeChar(0);
        w.writeShort(0).writeShort(17).writeShort(int16_t(id == kOwn ? ownFan : 9)).writeInt(100).writeInt(5);
    }
    for (size_t j = 0; j < ids.size(); ++j) w.writeChar(1);
    for (size_t j = 0; j < ids.size(); ++j) {
        w.writeShort(1);
        for (int k = 0; k < 7; ++k) w.writeInt(k);
        w.writeString("").writeString("");
    }
    for (size_t j = 0; j < ids.size(); ++j) w.writeChar(2);
    w.writeString("semi");
    return w;
}

TEST_F(NetDispatch, MatchResumeTakesTheOwnFanAndLeavesTheResumeFlag) {
    lobby();
    // The own player sits in the middle, so a handler that simply took the first or the last block
    // would get 9 and not 4.
    deliver(MsgType(7, 1, 22), matchResume({7, kOwn, 8}, 4));
    GameLogicManager* logic = GameLogicManager::getInstance();
    EXPECT_EQ(logic->getMultiple(), 4);
    EXPECT_FALSE(logic->getpIsThisRoundResume()) << "record flag 1 is only stored";
    EXPECT_EQ(ZQDataManager::getInstance()->m_startData.getRecordCardFlag(), 1);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurGameId(), 1001);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 6);
    EXPECT_EQ(logic->getCurRoomBase(), 30);
    EXPECT_EQ(logCount("NetRecvExecute::parseImatchAntilordResume------officeLevel = 1"), 3) << "one line a player";
    ASSERT_NE(nextLoading(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Common game over, backpack and table props

PayloadWriter gameOver(const std::vector<int>& ids) {
    PayloadWriter w;
    w.writeInt(1001).writeInt(4242).writeInt(10).writeUnsignedShort(uint16_t(ids.size()));
    for (int id : ids) {
        // The two gold figures travel as texts: first the result of the hand, then the new
        // balance.
        w.writeInt(id).writeString("1500").writeString("30000").writeInt(1).writeInt(2).writeInt(3).writeInt(4);
        w.writeUnsignedShort(1).writeUnsignedShort(1).writeInt(6);
    }
    return w;
}

TEST_F(NetDispatch, CommonGameOverActsOnlyInTheLobby) {
    // At the table the message must change nothing: the gold stays at the "0" from SetUp and no
    // request goes out.
    table();
    int before = manager()->getSendMsgId();
    deliver(MsgType(6, 1, 23), gameOver({kOwn, 7}));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "0");
    EXPECT_EQ(manager()->getSendMsgId(), before);

    TestLobby* scene = lobby();
    before = manager()->getSendMsgId();  // after the lobby's own entry requests
    // A result list without the own player is ignored in the lobby too.
    deliver(MsgType(6, 1, 23), gameOver({7}));
    EXPECT_TRUE(childrenOf<CommDialog>(scene).empty());
    // The own entry is the second one, so it has to be found by id and not by position.
    deliver(MsgType(6, 1, 23), gameOver({7, kOwn}));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "30000");
    EXPECT_TRUE(UserData::getInstance()->getpModifyUserUi());
    ASSERT_EQ(childrenOf<CommDialog>(scene).size(), 1u);
    EXPECT_EQ(childrenOf<CommDialog>(scene)[0]->getMessage(), "本局输赢1500金币，当前金币30000");
    // The count was taken before both lobby messages, so the one request belongs to the message
    // with the own player, and the first sent none.
    EXPECT_EQ(manager()->getSendMsgId(), before + 1);
    EXPECT_EQ(lastRequestType(), 0x060102);
}

// Writes k items and then m trailing pairs and flags. The two counts are separate so that a test
// can make them disagree. Item i has the id 100 + i and the feature id fidBase + i, and trailing
// entry q has the office grade 3 + q.
PayloadWriter props(int store, int k, int m, int fidBase = 10011107) {
    PayloadWriter w;
    w.writeInt(kOwn).writeInt(1001).writeInt(store).writeInt(3600).writeString("x").writeShort(int16_t(k));
    for (int i = 0; i < k; ++i) {
        w.writeInt(100 + i).writeInt(2).writeString("name").writeString("time").writeInt(fidBase + i).writeInt(0);
        w.writeInt(50).writeString("desc").writeChar(1).writeInt(9).writeString("pic");
    }
    w.writeShort(int16_t(m));
    for (int q = 0; q < m; ++q) w.writeShort(int16_t(3 + q)).writeShort(1);
    for (int q = 0; q < m; ++q) w.writeChar(1);
    return w;
}

TEST_F(NetDispatch, TablePropsFillThePropListAndTheItemMap) {
    TestTable* t = table();
    test::RecordingCardCounter* counter = test::RecordingCardCounter::create();
    t->addChild(counter);
    t->setpPockerRecordLayer(counter);
    GameLogicManager* logic = GameLogicManager::getInstance();
    logic->setCurRoomType(2);
    // Equal counts, so the trailing fields apply: the third item gets the grade 3 + 2 = 5. The
    // item with the feature id 10011108 is the second and has the id 101.
    deliver(MsgType(17, 3, 15), props(1004, 3, 3));
    UserData* user = UserData::getInstance();
    ASSERT_EQ(user->magicVector.size(), 3u);
    EXPECT_EQ(user->magicVector[2].ListIndex, 2);
    EXPECT_EQ(user->magicVector[2].NeedOfficeGrade, 5);
    EXPECT_EQ(user->magicVector[2].CashFlag, 1);
    EXPECT_EQ(logic->getnSevenDayRPTime(), 3600);
    EXPECT_EQ(logic->getBackPackInfoByFid(10011108).MagicID, 101);
    EXPECT_EQ(counter->addTimeDickByRecCalls, 1);

    // A grade that the next message does not contain, to show whether the map entry is replaced or
    // left as it was.
    logic->getBackPackInfoMap()[10011107].NeedOfficeGrade = 8;
    // Three items but two trailing entries. None of these can then be matched with certainty, so
    // even the first item keeps the grade 0.
    deliver(MsgType(17, 3, 15), props(1004, 3, 2));
    ASSERT_FALSE(user->magicVector.empty());
    EXPECT_EQ(user->magicVector[0].NeedOfficeGrade, 0) << "the trailing fields apply only when the counts agree";
    EXPECT_EQ(logic->getBackPackInfoByFid(10011107).NeedOfficeGrade, 0) << "the map entry takes the new record";

    logic->setCurRoomType(1);
    deliver(MsgType(17, 3, 15), props(1004, 1, 0));
    // The counter stands at 2 from the two frames before, so the frame at the match table added
    // nothing.
    EXPECT_EQ(counter->addTimeDickByRecCalls, 2) << "no counter refresh at a match table";
}

TEST_F(NetDispatch, BackpackRepliesAreRoutedByStore) {
    TestLobby* scene = lobby();
    // Two placeholder items make it visible whether a reply replaces the list or leaves it alone.
    UserData::getInstance()->backpackVector.resize(2);
    deliver(MsgType(17, 3, 7), props(1004, 1, 0));
    EXPECT_EQ(UserData::getInstance()->backpackVector.size(), 2u) << "store 1004 goes to the prop reader";
    EXPECT_EQ(UserData::getInstance()->magicVector.size(), 1u);
    // The item count stands where the layout has an int and a text, so the fields run out before
    // the list is reached. The stored items must then survive.
    deliver(MsgType(17, 3, 7), PayloadWriter().writeInt(kOwn).writeInt(1001).writeInt(1006).writeShort(0));
    EXPECT_EQ(UserData::getInstance()->backpackVector.size(), 2u) << "a list cut short changes nothing";
    EXPECT_EQ(scene->getChildByTag(1003), nullptr) << "and opens nothing";
    // Complete, with the int and the text in place and a count of 0. An empty list is a valid
    // answer, unlike the one cut short, so it clears the items and opens the window.
    const PayloadWriter empty =
        PayloadWriter().writeInt(kOwn).writeInt(1001).writeInt(1006).writeInt(0).writeString("f").writeShort(0);
    deliver(MsgType(17, 3, 7), empty);
    EXPECT_TRUE(UserData::getInstance()->backpackVector.empty());
    BackpackLayer* opened = dynamic_cast<BackpackLayer*>(scene->getChildByTag(1003));
    ASSERT_NE(opened, nullptr) << "the reply opens the backpack";
    EXPECT_EQ(opened->getLocalZOrder(), 200);
    // Frees the tag 1003, so that the recording window added next is the one the handler finds.
    opened->removeFromParent();
    test::RecordingBackpack* pack = test::RecordingBackpack::create();
    scene->addChild(pack, 200, 1003);
    deliver(MsgType(17, 3, 7), props(1006, 1, 0));
    EXPECT_EQ(UserData::getInstance()->backpackVector.size(), 1u) << "the open window shows the items read";
    EXPECT_EQ(scene->getChildByTag(1003), pack) << "and no second one is opened";
}

}  // namespace
