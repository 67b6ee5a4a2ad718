/*
 * Drives the loading scene, the video splash and the login scene's reading of the profile reply,
 * with the fixture told not to connect. The loading tests advance the engine by the scene's own
 * tick and read the label, the event dispatcher and the director's next scene. The profile tests
 * put an encoded server frame into the current socket, let the login scene dispatch it, and then
 * look at the user data, the stored defaults and the scene that follows. User data and defaults
 * are shared singletons, so a test plants the values it wants to see changed or kept before it
 * delivers the reply.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "View/Login/LogoScene.h"
#include "base/Configuration.h"
#include "base/EventDispatcher.h"
#include "base/UserDefault.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"

namespace {

using test::MsgType;
using test::PayloadWriter;

// Puts these parts of the shared UserData back to fixed values, so that a case in the loop further
// down does not start from what an earlier case left in them.
void resetState() {
    UserData* user = UserData::getInstance();
    user->myGuild = MyGuildInfoStruct();
    user->setpNewFlag(false);
    user->setAdStatus(0);
}

// ---------------------------------------------------------------------------------------------
// The loading scene

class Loading : public test::GameFixture {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the choice already stands
    // when the fixture sets itself up.
    Loading() { options().connect = false; }
    // One engine step per 0.04 s tick.
    void tick() { step(1, LoadingScene::kStepSeconds); }
};

TEST_F(Loading, TwelveTicksShowTwentyToOneHundredPercentThenTheNextScene) {
    // The second round catches a tick counter that outlives its scene: without a reset it would
    // not start at 20% again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        LoadingScene* loading = LoadingScene::createWithTag(3);
        ASSERT_NE(loading, nullptr);
        runScene(loading);
        EXPECT_EQ(loading->getLoadingLabel()->getString(), "Loading....5%");
        EXPECT_FALSE(director()->getEventDispatcher()->isEnabled()) << "no touch or key while it shows";
        std::vector<std::string> shown;
        // Eleven ticks fill the label: 20% on the first, 28% on the second, and at 8 points a tick
        // 20 + 10 * 8 = 100% on the last.
        for (int t = 0; t < 11; ++t) {
            tick();
            shown.push_back(loading->getLoadingLabel()->getString());
        }
        EXPECT_EQ(shown.front(), "Loading....20%") << "the counter went back to 12 after the last transition";
        EXPECT_EQ(shown[1], "Loading....28%");
        EXPECT_EQ(shown.back(), "Loading....100%");
        EXPECT_EQ(director()->getNextScene(), nullptr);
        // The twelfth tick only names the next scene. The step after the check makes it the
        // running one, and the dispatcher is on again by then.
        tick();
        ASSERT_NE(dynamic_cast<LobbyScene*>(director()->getNextScene()), nullptr) << "kind 3 leads to the lobby";
        step();
        EXPECT_NE(dynamic_cast<LobbyScene*>(director()->getRunningScene()), nullptr);
        EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    }
}

TEST_F(Loading, TheVideoSplashGoesToTheLoginSceneASecondAfterTheVideoEnds) {
    LogoScene* logo = LogoScene::create();
    runScene(logo);
    // In place of the logo's own timer, as the video form would be.
    logo->unschedule(&LogoScene::goToLogonScene);
    logo->showVideo();
    EXPECT_TRUE(consoleContains("logo.mp4")) << "no player here: one line says so";
    auto stillLogo = [&] { return director()->getRunningScene() == logo && !director()->getNextScene(); };
    // Event 2 must not start the one-second wait. The 1.5 seconds that follow are longer than that
    // wait, so a wrongly started one would show.
    logo->videoEventCallback(nullptr, 2);
    stepSeconds(1.5f);
    ASSERT_TRUE(stillLogo()) << "only the completed event leads on";
    logo->videoEventCallback(nullptr, 3);
    // 0.9 seconds is still short of the wait and 0.9 + 0.2 = 1.1 is past it. The single step
    // afterwards lets the director swap the scenes.
    stepSeconds(0.9f);
    EXPECT_TRUE(stillLogo());
    stepSeconds(0.2f);
    step();
    EXPECT_NE(dynamic_cast<LoginScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(Loading, KindTwoLeadsToTheCardTable) {
    runScene(LoadingScene::createWithTag(2));
    for (int t = 0; t < 12; ++t) tick();
    EXPECT_NE(dynamic_cast<GameBasicScene*>(director()->getNextScene()), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The profile reply's odd inputs

struct ProfileFields {
    // The defaults make an ordinary profile, so profile({}) is a valid reply. The integer widths
    // match the writeChar and writeShort calls that send them.
    int8_t vipGrade = 2;
    int16_t level = 7;
    int8_t officeLevel = 4;
    std::string playLimit = "1|2|3|4|5";
    std::string textSettings;
    std::string numberSettings;
};

// The payload holds bare values without names, so the order and width of these writes are the
// format. One value added, dropped or moved shifts all that follow it.
PayloadWriter profile(const ProfileFields& f) {
    PayloadWriter w;
    w.writeInt(515).writeChar(0).writeString("pw").writeString("Nick").writeInt(1).writeInt(0).writeChar(0);
    w.writeChar(f.vipGrade).writeShort(f.level).writeString("100").writeString("5").writeString("r").writeString("l");
    w.writeString("p").writeString("reg").writeChar(0).writeString(f.playLimit).writeString(f.textSettings);
    w.writeChar(f.officeLevel).writeChar(0).writeString("").writeString("").writeString("").writeString("");
    w.writeString(f.numberSettings).writeChar(0).writeChar(0).writeLongLong(0).writeChar(0).writeChar(0);
    return w;
}

class ProfileReply : public test::GameFixture {
protected:
    ProfileReply() { options().connect = false; }
    void SetUp() override {
        test::GameFixture::SetUp();
        GameGlobalDataManager::getInstance()->setLoginFromType(1);
        login = new LoginScene();
        ASSERT_TRUE(login->init());
        login->autorelease();
        runScene(login);
    }
    // Hides the fixture's deliver, which takes a message type as well. The bytes go into the
    // current socket and the login scene dispatches them in the same call, so the effects can be
    // checked without an engine step.
    void deliver(const PayloadWriter& payload) {
        test::ServerFrame f;
        f.serverSequence = 1;
        f.type = MsgType(2, 1, 2);
        f.payload = payload.bytes();
        test::Bytes b = test::FrameCodec::encodeServerFrame(f);
        ZQNetWorkManager::getInstance()->getCurSocket()->InjectRecvBytes(b.data(), long(b.size()));
        login->dispatchBufferedFrame();
    }
    eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }

    // Does not own the scene, which is autoreleased and then run. The case loop points it at a new
    // scene each time, since deliver dispatches through it.
    LoginScene* login = nullptr;
};

TEST_F(ProfileReply, OddInputsStoreOnlyWhatTheRulesAllow) {
    struct Case {
        const char* what;
        ProfileFields fields;
        std::function<void(eng::UserDefault*)> check;
    };
    // The braces fill ProfileFields in order: VIP grade, level, office level, play limits, text
    // settings, number settings. The rows share 2, 7, 4 and differ only in the last three.
    const std::vector<Case> cases = {
        {"five limits",
         {2, 7, 4, "a|b|c|d|e", "", ""},
         [](eng::UserDefault* d) {
             EXPECT_EQ(d->getStringForKey("HappyLimit", ""), "a");
             EXPECT_EQ(d->getStringForKey("InviteLimit2", ""), "e");
         }},
        {"four limits keep the earlier ones",
         {2, 7, 4, "1|2|3|4", "", ""},
         [](eng::UserDefault* d) { EXPECT_EQ(d->getStringForKey("HappyLimit", ""), "old"); }},
        {"the first entry without a colon ends the list",
         {2, 7, 4, "", "Discount:1|bad|OfficePack:1", ""},
         [](eng::UserDefault* d) {
             // Discount stands before the bad entry and is stored. OfficePack stands after it, is
             // never reached, and reads back as the fallback.
             EXPECT_EQ(d->getStringForKey("Discount", "0"), "1");
             EXPECT_EQ(d->getStringForKey("OfficePack", "0"), "0");
         }},
        {"keys the client does not take from the server are ignored",
         {2, 7, 4, "", "qv_account_key:evil|ios_yinsi:1|fb_email_key:x@y|Discount:2", "continu_key:0|3004:2"},
         [](eng::UserDefault* d) {
             // Asks only that the server's text is absent, not that the planted value is still
             // there.
             EXPECT_EQ(d->getStringForKey("qv_account_key", "").find("evil"), std::string::npos);
             EXPECT_EQ(d->getStringForKey("fb_email_key", ""), "");
             EXPECT_EQ(d->getStringForKey("Discount", "0"), "2");
             // The fallback of 77 tells a key that was never stored from one stored as the 0 the
             // server sent.
             EXPECT_EQ(d->getIntegerForKey("continu_key", 77), 77);
             EXPECT_EQ(d->getIntegerForKey("3004", -1), 2);
         }},
        {"numbers take their leading digits",
         {2, 7, 4, "", "", "3001:12abc|3002:|3003:-5"},
         [](eng::UserDefault* d) {
             EXPECT_EQ(d->getIntegerForKey("3001", -1), 12);
             // An empty number is stored as 0. With the fallback at -1, a skipped entry would read
             // -1 instead.
             EXPECT_EQ(d->getIntegerForKey("3002", -1), 0);
             EXPECT_EQ(d->getIntegerForKey("3003", -1), -5);
         }},
        {"an empty piece ends the list",
         {2, 7, 4, "", "", "3001:7||3002:1"},
         [](eng::UserDefault* d) {
             EXPECT_EQ(d->getIntegerForKey("3001", -1), 7);
             EXPECT_EQ(d->getIntegerForKey("3002", -1), -1);
         }},
        {"an overlong value is ignored",
         {2, 7, 4, "", "Discount:" + std::string(300, '9'), ""},
         [](eng::UserDefault* d) { EXPECT_EQ(d->getStringForKey("Discount", "0"), "0"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored defaults outlive a case, so the keys are removed first. The planted \"old\" shows
        // whether a refused limit list left the earlier value alone.
        for (const char* key :
             {"Discount", "OfficePack", "3001", "3002", "3003", "3004", "fb_email_key", "continu_key", "InviteLimit2"})
            defaults()->deleteValueForKey(key);
        defaults()->setStringForKey("HappyLimit", "old");
        defaults()->setStringForKey("qv_account_key", "kept");
        restartProgram();
        resetState();
        GameGlobalDataManager::getInstance()->setLoginFromType(1);
        // The reply of the case before has already led its login scene on to the loading scene, so
        // each case needs a login scene of its own.
        login = new LoginScene();
        ASSERT_TRUE(login->init());
        login->autorelease();
        runScene(login);
        deliver(profile(c.fields));
        c.check(defaults());
        // Odd settings are dropped one by one; they do not stop the log-on itself.
        EXPECT_NE(dynamic_cast<LoadingScene*>(director()->getNextScene()), nullptr);
    }
}

// Read without their sign, the char -1 would become 255, the char -2 would become 254 and the
// short -1 would become 65535.
TEST_F(ProfileReply, SmallNumbersAreSignExtendedAndThePreviousLogInIsReset) {
    UserData* user = UserData::getInstance();
    user->myGuild.guildId = 12;
    ZQDataManager::getInstance()->m_gameZone.ClearRoomsData();
    // Both flags start as true: the first makes the reply set has_phone_login_key, the second has
    // to be cleared by it.
    defaults()->setBoolForKey("is_phone_login_key", true);
    defaults()->setBoolForKey("ios_yinsi", true);
    deliver(profile({-1, -1, -2, "", "", ""}));
    EXPECT_EQ(user->getVipGrade(), -1);
    EXPECT_EQ(user->getLevel(), -1);
    EXPECT_EQ(user->getOfficeLevel(), -2);
    EXPECT_EQ(user->myGuild.guildId, -2);
    EXPECT_TRUE(defaults()->getBoolForKey("has_phone_login_key", false));
    EXPECT_FALSE(defaults()->getBoolForKey("ios_yinsi", true));
    EXPECT_FALSE(ZQNetWorkManager::getInstance()->getIsNotLogin());
    LoadingScene* next = dynamic_cast<LoadingScene*>(director()->getNextScene());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getKind(), 1);

    defaults()->setBoolForKey("is_phone_login_key", false);
    deliver(profile({}));
    EXPECT_TRUE(defaults()->getBoolForKey("has_phone_login_key", false)) << "never set back here";
}

TEST_F(ProfileReply, AProfileCutShortIsIgnored) {
    // The cut payload still holds the whole user ID, 515, as its first value. A parser that stored
    // values while reading would leave 515 here instead of 1.
    UserData::getInstance()->setUserID(1);
    PayloadWriter w;
    w.writeInt(515).writeChar(0).writeString("pw");
    deliver(w);
    EXPECT_EQ(director()->getNextScene(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getUserID(), 1);
    EXPECT_TRUE(consoleContains("LogonProfile dropped by LoginScene::parseProfile"));
}

}  // namespace
