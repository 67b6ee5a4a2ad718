/*
 * Plays a server against the client's screens, from the login scene through the loading scene to
 * the lobby, and checks the frames sent together with the scene nodes, stored accounts and console
 * lines that result. A test first sets accounts, configuration and scripted host answers, because
 * the login scene acts on them once it is built. It then opens the scene through a fixture helper
 * or by hand, takes the handshake and the log-on, and may answer with a profile, a refusal or a
 * dropped connection. Frames are used up as they are taken, so expectLogon needs a fresh handshake
 * ahead of its log-on.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "2d/Placeholders.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "FakeHost.h"
#include "HostClasses.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "View/Login/LogoScene.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"

namespace {

using test::ClientFrame;
using test::MsgType;
using test::PayloadReader;
using test::PayloadWriter;
using test::TestServer;

// The id goes out in the profile and is looked for again in the lobby's requests, which shows that
// they took it from the reply.
constexpr int kUserId = 424242;

// The profile reply 2.1.2 with every field, as a server would fill it; tests change single fields.
struct Profile {
    int userId = kUserId;
    int8_t newRegister = 0;
    // Differs from the passwords the tests remember themselves, so finding it in the account store
    // proves that it came from the profile. The guest test also searches the console for it.
    std::string password = "srv-secret";
    std::string nickname = "Alice";
    int iconId = 3;
    int iconFrameId = 0;
    int8_t gender = 1;
    int8_t vipGrade = 2;
    int16_t level = 7;
    std::string gold = "12345";
    std::string diamonds = "67";
    std::string playLimit = "1|2|3|4|5";
    std::string textSettings;
    int8_t officeLevel = 4;
    int8_t millionLord = 0;
    std::string numberSettings;
    int8_t vipStatus = 0;
    int8_t firstCharge = 1;
    int8_t adStatus = 0;
    int8_t bindFacebook = 0;

    // The fields carry no names, so their order and widths are the whole layout: a field moved or
    // written with another width shifts everything after it. The literals fill fields that the
    // struct does not offer for change, such as the two dates and the 64-bit 99.
    PayloadWriter write() const {
        PayloadWriter w;
        w.writeInt(userId).writeChar(newRegister).writeString(password).writeString(nickname);
        w.writeInt(iconId).writeInt(iconFrameId).writeChar(gender).writeChar(vipGrade).writeShort(level);
        w.writeString(gold).writeString(diamonds).writeString("2026-01-01").writeString("2026-12-27");
        w.writeString("40").writeString("north").writeChar(0).writeString(playLimit).writeString(textSettings);
        w.writeChar(officeLevel).writeChar(millionLord).writeString("hint").writeString("clerk");
        w.writeString("bg1").writeString("icon1").writeString(numberSettings).writeChar(vipStatus);
        w.writeChar(firstCharge).writeLongLong(99).writeChar(adStatus).writeChar(bindFacebook);
        return w;
    }
};

class LoginLobbyFlow : public test::GameFixture {
protected:
    // Set in the constructor because SetUp, which runs after it, starts the fixture. The scenes
    // under test must open their connections themselves.
    LoginLobbyFlow() { options().connect = false; }
    void SetUp() override {
        test::GameFixture::SetUp();
        // The member hides the base class's accessor of the same name, hence the qualified call.
        // It has to follow the base SetUp.
        server = &test::GameFixture::server();
    }

    template <class T>
    T* running() {
        // Gives null while a scene of another type is running, which lets the waits below use it
        // as their condition.
        return dynamic_cast<T*>(director()->getRunningScene());
    }
    // A login scene as the splash builds it (log-in-from type 0), with automatic log-on on or off.
    LoginScene* openLoginScene(bool autoLogin) {
        // Written before the splash runs, because the login scene is made during the steps that
        // follow, not by this function.
        eng::Configuration::getInstance()->setValue("vexel.tavin.autoLogin", eng::Value(autoLogin));
        runScene(LogoScene::create());
        // By 3.1 seconds of engine time the splash must have been replaced by the login scene,
        // otherwise the lookup below finds nothing.
        stepSeconds(3.1f);
        return test::found(running<LoginScene>(), "the login scene");
    }
    // A login scene made as another screen makes it, with the given log-in-from type.
    LoginScene* startLoginScene(int from, bool autoLogin) {
        // Both settings come before the scene is made, as in openLoginScene. Here the splash is
        // skipped, so no time has been stepped when the scene is returned.
        GameGlobalDataManager::getInstance()->setLoginFromType(from);
        eng::Configuration::getInstance()->setValue("vexel.tavin.autoLogin", eng::Value(autoLogin));
        LoginScene* login = new LoginScene();
        // A scene that fails to initialise has not been handed to autorelease yet, so it is
        // deleted here. Callers check for the null.
        if (!login->init()) {
            delete login;
            return nullptr;
        }
        login->autorelease();
        runScene(login);
        return login;
    }
    // The handshake, then the log-on with its whole layout; returns account, password and kind.
    void expectLogon(const std::string& account, const std::string& password, int kind) {
        EXPECT_TRUE(server->waitForClient());
        ClientFrame shake = server->expectHandshake();
        // Compared as raw bytes, so a change anywhere in the handshake fails here, before the
        // log-on is looked at.
        EXPECT_EQ(shake.raw, (test::Bytes{0x08, 0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00}));
        ClientFrame logon = server->expect(MsgType(2, 1, 1));
        // The fields are read by position, so the order of the reads below is itself part of the
        // check.
        PayloadReader r = logon.reader();
        EXPECT_EQ(r.readString(), account);
        EXPECT_EQ(r.readString(), password);
        EXPECT_EQ(r.readChar(), kind);
        EXPECT_EQ(r.readInt(), 0) << "game.sp";
        EXPECT_EQ(r.readShort(), 0) << "game.op";
        EXPECT_EQ(r.readInt(), 1001);
        EXPECT_EQ(r.readChar(), 1);
        EXPECT_EQ(r.readInt(), 1001313);
        EXPECT_EQ(r.readString(), "1.0.0");
        EXPECT_EQ(r.readString(), "ADVGA");
        // Values that are not compared are still read with their own width. Leaving one out would
        // make the later checks read the wrong bytes.
        r.readShort();
        r.readShort();
        EXPECT_EQ(r.readString(), "800x480");
        r.readInt();
        for (int i = 0; i < 5; ++i) r.readString();
        // Kind 3 repeats the account in this late field. The tests here use kinds 1, 2, 4, 6 and
        // 9, for which it must be empty.
        EXPECT_EQ(r.readString(), kind == 3 ? account : "");
        r.readString();
        EXPECT_EQ(r.readInt(), 0);
        r.readString();
        r.readString();
        // The two checks fix the length: surplus fields leave bytes unread, and missing ones make
        // the reader run past the end.
        EXPECT_TRUE(r.atEnd());
        EXPECT_FALSE(r.overrun());
    }
    void answerProfile(const Profile& p = Profile()) {
        // The tests call this after expectLogon has read the log-on, so the client logs on without
        // waiting for the handshake's answer. The profile follows that answer directly.
        server->answerHandshake(4711);
        server->push(MsgType(2, 1, 2), p.write());
    }
    void expectRequestInfo(int kind, int p1, int p2, const std::string& text) {
        ClientFrame f = server->expect(MsgType(1, 1, 1));
        PayloadReader r = f.reader();
        // The user id is 64 bits wide in this request, while the backpack and props requests carry
        // it as a 32-bit integer.
        EXPECT_EQ(r.readLongLong(), kUserId);
        EXPECT_EQ(r.readChar(), kind);
        EXPECT_EQ(r.readInt(), p1);
        EXPECT_EQ(r.readInt(), p2);
        EXPECT_EQ(r.readString(), text);
    }

    // Borrowed from the base fixture and null until SetUp has run.
    TestServer* server = nullptr;
};

// Follows one log-on through three scenes. The loading scene sends one request and the lobby five,
// and they are expected in exactly this order, so a request added to either screen has to be added
// here as well.
TEST_F(LoginLobbyFlow, GuestFromAFreshStartReachesTheLobbyWithEveryRequestInOrder) {
    openLoginScene(true);
    expectLogon("", "", 1);
    answerProfile();

    // An assertion that ends the test, because the next line uses the scene without checking it
    // for null.
    ASSERT_TRUE(server->waitFor([this] { return running<LoadingScene>() != nullptr; }));
    EXPECT_EQ(running<LoadingScene>()->getKind(), 1);
    ClientFrame backpack = server->expect(MsgType(17, 3, 6));
    PayloadReader b = backpack.reader();
    EXPECT_EQ(b.readInt(), kUserId);
    EXPECT_EQ(b.readInt(), 1001);
    EXPECT_EQ(b.readInt(), 1004);
    EXPECT_EQ(b.readString(), "");

    ASSERT_TRUE(server->waitFor([this] { return running<LobbyScene>() != nullptr; }));
    server->expect(MsgType(3, 1, 28));   // guild information, none received yet
    expectRequestInfo(69, 1001, 0, "");  // hot points, from the bottom bar's entry
    ClientFrame props = server->expect(MsgType(17, 3, 12));
    EXPECT_EQ(props.reader().readInt(), kUserId);
    EXPECT_TRUE(server->expect(MsgType(1, 1, 70)).payload.empty());
    expectRequestInfo(58, 1001, 0, "");
    // Closes the list: a request beyond those taken above fails here.
    EXPECT_TRUE(server->expectNoFrame(10));

    UserData* user = UserData::getInstance();
    EXPECT_EQ(user->getUserID(), kUserId);
    EXPECT_EQ(user->getNickname(), "Alice");
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurSceneType(), 2);
    EXPECT_FALSE(ZQNetWorkManager::getInstance()->getIsNotLogin());
    std::vector<std::string> accounts = AccountUtils::getInstance()->getAllAccountAry();
    // Has to end the test when the list is empty, because front() on an empty vector is undefined.
    ASSERT_FALSE(accounts.empty());
    EXPECT_EQ(accounts.front(), std::to_string(kUserId)) << "the profile's account is remembered first";
    EXPECT_EQ(AccountUtils::getInstance()->getPwdByUserId(accounts.front()), "srv-secret");
    // The password is stored for the next log-on but must not appear in any line printed on the
    // way.
    for (const std::string& line : consoleLines()) EXPECT_EQ(line.find("srv-secret"), std::string::npos) << line;
}

TEST_F(LoginLobbyFlow, TheRememberedAccountLogsOnByKindTwoWithItsPassword) {
    AccountUtils::getInstance()->init();
    // Saved before the scene opens, so that the press below finds it as the newest account.
    AccountUtils::getInstance()->saveAccount("777001", "pw-777");
    LoginScene* login = openLoginScene(false);
    ASSERT_NE(login, nullptr);
    EXPECT_NE(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr);
    // With automatic log-on off, the scene still connects and sends its handshake; only the log-on
    // waits for the press.
    EXPECT_TRUE(server->waitForClient());
    server->expectHandshake();
    EXPECT_TRUE(server->expectNoFrame(10)) << "no log-on before a press";
    eng::Node* buttons = test::found(login->getChildByTag(LoginScene::kButtonHolderTag), "the login buttons");
    // The press is made by calling the touch handler with the button itself. It leads to a new
    // connection: the first handshake was taken above, and expectLogon waits for another one.
    login->onTouchSpriteDepress(test::found(buttons->getChildByTag(LoginScene::kQuickStartBtnTag), "quick start"));
    EXPECT_EQ(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr);
    EXPECT_NE(login->getChildByTag(LoginScene::kLogonLabelTag), nullptr);
    expectLogon("777001", "pw-777", 2);
}

TEST_F(LoginLobbyFlow, ARefusedLogOnShowsTheReasonRestoresTheButtonsAndForgetsOnMinusThree) {
    AccountUtils::getInstance()->init();
    // The older account is saved first, so 777001 is the newest and the one that logs on. 777009
    // is there to show that the refusal removes no other account.
    AccountUtils::getInstance()->saveAccount("777009", "pw-older");
    AccountUtils::getInstance()->saveAccount("777001", "pw-777");
    LoginScene* login = openLoginScene(true);
    expectLogon("777001", "pw-777", 2);
    EXPECT_EQ(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr);
    server->answerHandshake(4711);
    PayloadWriter refusal;
    // The frame has type 0.0.0, and its first three bytes repeat the type of the request it
    // answers, here the log-on 2.1.1. The closing short is the reason type, -3, which makes the
    // client forget the account.
    refusal.writeRaw(test::Bytes{2, 1, 1}).writeInt(0).writeChar(1).writeString("账号已被冻结").writeShort(-3);
    server->push(MsgType(0, 0, 0), refusal);
    // The returning buttons mark the moment at which the refusal has been handled, so the checks
    // below need no further steps.
    ASSERT_TRUE(server->waitFor([&] { return login->getChildByTag(LoginScene::kButtonHolderTag) != nullptr; }));

    // Dialogs are looked for among the scene's direct children, so one placed deeper in the tree
    // would not be counted.
    std::vector<CommDialog*> dialogs;
    for (eng::Node* child : login->getChildren())
        if (CommDialog* d = dynamic_cast<CommDialog*>(child)) dialogs.push_back(d);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getMessage(), "账号已被冻结");
    EXPECT_EQ(dialogs[0]->getLocalZOrder(), LoginScene::kRefusalDialogZOrder);
    EXPECT_EQ(login->getChildByTag(LoginScene::kLogonAnimationTag), nullptr);
    EXPECT_EQ(login->getChildByTag(LoginScene::kLogonLabelTag), nullptr);
    EXPECT_EQ(AccountUtils::getInstance()->getAllAccountAry(), std::vector<std::string>{"777009"})
        << "reason type -3 forgets the account that logged on, and only it";
    // Counted over all children, because a lookup by tag returns a single node and would not
    // reveal a second holder.
    int holders = 0;
    for (eng::Node* child : login->getChildren()) holders += child->getTag() == LoginScene::kButtonHolderTag;
    EXPECT_EQ(holders, 1) << "the buttons are rebuilt once";
}

TEST_F(LoginLobbyFlow, AConnectionDroppedBeforeTheProfileLogsOnAgain) {
    openLoginScene(true);
    expectLogon("", "", 1);
    // Nothing has been answered yet, so the log-on is still open and the client has to repeat it
    // unchanged.
    server->resetClient();
    // The connection count tells the new connection from the dropped one, and the waiting frame
    // shows that the client has begun to send on it.
    ASSERT_TRUE(server->waitFor([this] { return server->connectionCount() >= 2 && server->hasFrame(); }, 2000));
    expectLogon("", "", 1);
}

// Automatic log-on is switched on here, yet type 1 takes precedence: the buttons are shown and the
// log-on waits for a press. With type 0 the same setting logs on unasked.
TEST_F(LoginLobbyFlow, LogInFromTypeOneDoesNotPollUntilAPress) {
    GameGlobalDataManager::getInstance()->setLoginFromType(1);
    eng::Configuration::getInstance()->setValue("vexel.tavin.autoLogin", eng::Value(true));
    LoginScene* login = new LoginScene();
    ASSERT_TRUE(login->init());
    login->autorelease();
    runScene(login);
    EXPECT_TRUE(login->m_msgFlag);
    EXPECT_NE(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr);
    // The handshake counts as a frame too, so not even that may arrive before the press.
    EXPECT_TRUE(server->expectNoFrame(20)) << "the connection is opened but nothing is sent";
    eng::Node* buttons = test::found(login->getChildByTag(LoginScene::kButtonHolderTag), "the login buttons");
    login->onTouchSpriteDepress(test::found(buttons->getChildByTag(LoginScene::kQuickStartBtnTag), "quick start"));
    expectLogon("", "", 1);
}

// The newest account's prefix decides first, then the host's token, then the plain account. Each
// case builds a fresh login scene and checks the whole log-on that it sends.
TEST_F(LoginLobbyFlow, TheLogOnKindFollowsTheNewestAccountAndTheHostsToken) {
    struct Case {
        const char* account;
        const char* password;
        const char* token;
        const char* sentAccount;
        const char* sentPassword;
        int kind;
        // An account remembered before the newest one ("" for none): the newest logs on with its own password.
        const char* older = "";
        const char* olderPassword = "";
    };
    // The prefix is cut off before sending: wxTOKEN42 goes out as 42 with kind 4, and fbTOKEN9 as
    // 9 with kind 9, even though the host holds u,t. The plain 555 gives way to the token u1,t1,
    // which is split at the comma into account and password; a token without a comma still makes
    // kind 9. With no token, 555 logs on as kind 2.
    const Case cases[] = {
        {"wxTOKEN42", "wx-tok", "", "42", "wx-tok", 4},  {"moreSDK7", "ignored", "", "7", "", 6},
        {"fbTOKEN9", "fb-tok", "u,t", "9", "fb-tok", 9}, {"555", "pw5", "u1,t1", "u1", "t1", 9},
        {"555", "pw5", "no-comma", "", "", 9},           {"555", "pw5", "", "555", "pw5", 2},
        {"555", "pw5", "", "555", "pw5", 2, "666", "pw6"}, {"666", "pw6", "", "666", "pw6", 2, "555", "pw5"},
        {"wxTOKEN42", "wx-tok", "", "42", "wx-tok", 4, "555", "pw5"},
    };
    host::FakeHost& fake = fakeHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " after '" + c.older + "'");
        // Removes the previous case's token before this case's is set.
        fake.clearScript();
        // The answer is tied to the class, the method name and the JNI signature, which here means
        // no arguments and a Java string as the result.
        fake.answer(host::kFacebookHelperClass, "getFacebookToken", "()Ljava/lang/String;", host::HostValue(c.token));
        AccountUtils::getInstance()->init();
        // Accounts outlive a case, so without this the previous case's would still be in the list.
        AccountUtils::getInstance()->deletAllAccount();
        // The order of the two saves decides which account is the newest: older must be stored
        // before the case's own.
        if (*c.older) AccountUtils::getInstance()->saveAccount(c.older, c.olderPassword);
        AccountUtils::getInstance()->saveAccount(c.account, c.password);
        GameGlobalDataManager::getInstance()->setLoginFromType(0);
        eng::Configuration::getInstance()->setValue("vexel.tavin.autoLogin", eng::Value(true));
        LoginScene* login = new LoginScene();
        ASSERT_TRUE(login->init());
        login->autorelease();
        runScene(login);
        // Waits for a frame and not just for a client, because the previous case's connection may
        // still be there.
        ASSERT_TRUE(server->waitFor([this] { return server->hasFrame(); }));
        expectLogon(c.sentAccount, c.sentPassword, c.kind);
    }
}

TEST_F(LoginLobbyFlow, TheFacebookButtonLogsOnWithTheHostsTokenOrElseAsksTheHostToLogIn) {
    struct Case {
        const char* token;
        bool logsOn;
    };
    // With no token the host is asked to log in, and the buttons stay. With u7,t7 the log-on goes
    // out at once as account u7, password t7 and kind 9, and the host is not asked.
    const Case cases[] = {{"", false}, {"u7,t7", true}};
    host::FakeHost& fake = fakeHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        fake.clearScript();
        // The calls are counted per case below, so those of the previous case have to go.
        fake.clearCalls();
        fake.answer(host::kFacebookHelperClass, "getFacebookToken", "()Ljava/lang/String;", host::HostValue(c.token));
        // With no account remembered the log-on is a guest's, whatever the host holds.
        AccountUtils::getInstance()->init();
        AccountUtils::getInstance()->deletAllAccount();
        AccountUtils::getInstance()->saveAccount("555", "pw5");
        LoginScene* login = startLoginScene(0, false);
        ASSERT_NE(login, nullptr);
        ASSERT_TRUE(server->waitForClient());
        // Takes the scene's own handshake, so that the no-frame check after the press is not met
        // by it.
        server->expectHandshake();
        eng::Node* holder = login->getChildByTag(LoginScene::kButtonHolderTag);
        ASSERT_NE(holder, nullptr);
        login->onTouchSpriteDepress(
            test::found(holder->getChildByTag(LoginScene::kFacebookBtnTag), "the Facebook button"));
        EXPECT_EQ(fake.countOf(host::kFacebookHelperClass, "sendLogin"), c.logsOn ? 0u : 1u);
        EXPECT_EQ(login->getChildByTag(LoginScene::kButtonHolderTag) != nullptr, !c.logsOn);
        if (c.logsOn) {
            // The third connection is the press's: each case's scene opens one, and the press of
            // the first case opens none.
            ASSERT_TRUE(server->waitFor([this] { return server->connectionCount() >= 3 && server->hasFrame(); }, 2000));
            expectLogon("u7", "t7", 9);
        } else {
            EXPECT_TRUE(server->expectNoFrame(10)) << "the host's own log-in answers first";
        }
    }
}

// The button exists in every case and only its visibility differs, so a null lookup and a hidden
// button are told apart.
TEST_F(LoginLobbyFlow, TheFacebookButtonShowsWhenTheSettingAllowsItOrTheAccountIsBound) {
    struct Case {
        const char* what;
        int shown;  // -1: never stored
        int bound;
        bool visible;
    };
    const Case cases[] = {
        {"never stored", -1, 0, true},
        {"allowed", 1, 0, true},
        {"hidden and not bound", 0, 0, false},
        {"hidden but bound", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::UserDefault* defaults = eng::UserDefault::getInstance();
        // The key is deleted, not just left alone, because a stored value would stay and the
        // default would go untested.
        if (c.shown < 0)
            defaults->deleteValueForKey("show_fbBtn_key");
        else
            defaults->setBoolForKey("show_fbBtn_key", c.shown == 1);
        UserData::getInstance()->setBindFacebook(c.bound);
        // Type 1 keeps the buttons on screen and sends nothing, so no server answers are needed
        // here.
        LoginScene* login = startLoginScene(1, false);
        ASSERT_NE(login, nullptr);
        eng::Node* holder = login->getChildByTag(LoginScene::kButtonHolderTag);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->getChildByTag(LoginScene::kFacebookBtnTag), nullptr);
        EXPECT_EQ(holder->getChildByTag(LoginScene::kFacebookBtnTag)->isVisible(), c.visible);
    }
}

// Automatic log-on is on, but in an audit build it is held back until onAgree. The connection is
// made and remade meanwhile, with the same dialog standing.
TEST_F(LoginLobbyFlow, AuditBuildsAskForConsentOnceAndAgreeingSendsOnlyWhenConnected) {
    eng::Configuration::getInstance()->setValue("vexel.tavin.isAudit", eng::Value(true));
    LoginScene* login = openLoginScene(true);
    EXPECT_TRUE(server->waitForClient());
    server->expectHandshake();
    ASSERT_TRUE(server->waitFor([&] { return login->getPrivacyDialog() != nullptr; }));
    EXPECT_TRUE(server->expectNoFrame(10)) << "nothing is sent before consent";
    server->resetClient();
    ASSERT_TRUE(server->waitFor([this] { return server->connectionCount() >= 2 && server->hasFrame(); }, 2000));
    server->expectHandshake();
    // Gives the scene a few frames to react to the new connection, in which a second dialog would
    // appear.
    step(5);
    int dialogs = 0;
    for (eng::Node* child : login->getChildren()) dialogs += dynamic_cast<CommDialog*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1) << "a reconnection does not stack a second dialog";
    // Consent is given while the second connection is open, so the log-on follows on it directly
    // and no further handshake is expected.
    login->onAgree(nullptr);
    EXPECT_EQ(login->getPrivacyDialog(), nullptr);
    ClientFrame logon = server->expect(MsgType(2, 1, 1));
    EXPECT_EQ(logon.reader().readString(), "");
}

TEST_F(LoginLobbyFlow, QuickStartWithTheHostsOwnLogInAndNoAccountKeepsTheButtons) {
    eng::Configuration::getInstance()->setValue("vexel.tavin.sdkLogin", eng::Value(true));
    LoginScene* login = openLoginScene(false);
    EXPECT_TRUE(server->waitForClient());
    server->expectHandshake();
    eng::Node* buttons = test::found(login->getChildByTag(LoginScene::kButtonHolderTag), "the login buttons");
    login->onTouchSpriteDepress(test::found(buttons->getChildByTag(LoginScene::kQuickStartBtnTag), "quick start"));
    // The press does open a second connection with its handshake, but no log-on follows, so the
    // scene must put its buttons back.
    ASSERT_TRUE(server->waitFor([this] { return server->connectionCount() >= 2 && server->hasFrame(); }, 2000));
    server->expectHandshake();
    step(5);
    EXPECT_TRUE(server->expectNoFrame(10));
    EXPECT_NE(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr) << "the buttons come back";
    EXPECT_EQ(login->getChildByTag(LoginScene::kLogonAnimationTag), nullptr);
}

TEST_F(LoginLobbyFlow, AProfileWhoseLoadingSceneCannotBeMadeKeepsTheLoginScreenRunning) {
    LoginScene* login = openLoginScene(true);
    expectLogon("", "", 1);
    // Turned off only after the login scene stands, so that the failure hits the loading scene
    // alone. The setting is shared by the whole program and has to be turned on again.
    eng::Placeholders::setEnabled(false);
    answerProfile();
    ASSERT_TRUE(server->waitFor([this] { return consoleContains("the loading scene could not be made"); }));
    eng::Placeholders::setEnabled(true);
    EXPECT_EQ(running<LoginScene>(), login);
    // The director must not have been handed a replacement, or the login scene would be left on
    // the next frame.
    EXPECT_EQ(director()->getNextScene(), nullptr);
    EXPECT_TRUE(director()->getScheduler()->isUpdateScheduled(login)) << "it keeps polling";
}

}  // namespace
