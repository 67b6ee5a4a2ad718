/*
 * Drives the login scene and its phone and account windows by calling their handlers directly,
 * then checks the frames sent, the remembered accounts, the toasts and the log. Most tests start
 * from a running login scene that has sent nothing. A log-on from there goes out on a new
 * connection, so a test waits for a frame, takes the handshake and only then reads the request.
 * Away from the login scene the same handlers send at once on the current connection. Texts must
 * be written before the window that shows them is opened.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "HostClasses.h"
#include "View/Login/LoginScene.h"
#include "View/Login/PhoneLoginLayer.h"
#include "View/Login/WriteLoginLayer.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"
#include "support/Toasts.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"

namespace {

using test::ClientFrame;
using test::MsgType;
using test::PayloadReader;
using Answer = std::map<std::string, std::string>;

// The login scene as another screen returns to it (log-in-from type 1): connection opened, nothing
// sent until a log-on starts.
class LoginExtras : public test::GameFixture {
protected:
    // Set in the constructor, so that it is in place when the base SetUp runs.
    LoginExtras() { options().connect = false; }
    void SetUp() override {
        test::GameFixture::SetUp();
        // The wording is compared later: the account window shows it as a toast for a number that
        // is too short.
        writeTexts("<UserInfoLayer><string name=\"u_info_number_error\">手机号码有误</string></UserInfoLayer>");
        AccountUtils::getInstance()->init();
        // Set before the scene is created, so that it already starts in this mode.
        GameGlobalDataManager::getInstance()->setLoginFromType(1);
        login = new LoginScene();
        ASSERT_TRUE(login->init());
        login->autorelease();
        runScene(login);
    }
    // The next log-on request on the server: account, password and kind.
    void expectLogon(const std::string& account, const std::string& password, int kind) {
        // Takes the next frame, so the handshake of a new connection must have been read before.
        // The kinds used here are 2 for a typed account, 3 for a phone code, 4 for WeChat and 5
        // for QQ.
        ClientFrame logon = server().expect(MsgType(2, 1, 1));
        PayloadReader r = logon.reader();
        EXPECT_EQ(r.readString(), account);
        EXPECT_EQ(r.readString(), password);
        EXPECT_EQ(r.readChar(), kind);
    }
    // The phone button's press on the game's country list (the test's texts): the window it opens.
    PhoneLoginLayer* pressPhoneButton();
    // Gives an empty string when nothing is remembered, so a comparison fails instead of reading
    // the front of an empty list.
    std::string newestAccount() {
        std::vector<std::string> all = AccountUtils::getInstance()->getAllAccountAry();
        return all.empty() ? std::string() : all.front();
    }

    // Borrowed: autoreleased in SetUp and kept alive by running as the scene, so tests do not
    // release it.
    LoginScene* login = nullptr;
};

TEST_F(LoginExtras, AnUnsuccessfulAuthorisationChangesNothing) {
    struct Case {
        const char* what;
        int status;
        Answer answer;
    };
    // Only status 200 with both a uid and a non-empty token counts as success. The first three
    // cases carry a complete answer, so it is the status alone that stops them.
    const std::vector<Case> cases = {
        {"started", 100, {{"uid", "u1"}, {"token", "secret-tk"}}},
        {"error", 0, {{"uid", "u1"}, {"token", "secret-tk"}}},
        {"cancelled", -1, {{"uid", "u1"}, {"token", "secret-tk"}}},
        {"no uid", 200, {{"token", "secret-tk"}}},
        {"empty token", 200, {{"uid", "u1"}, {"token", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both callbacks get the same answer, and the scene is shared by all cases, so a change
        // made by one would also show in those after it.
        LoginScene::authCallbackWEIXIN(c.status, c.answer);
        LoginScene::authCallbackQQ(c.status, c.answer);
        EXPECT_TRUE(AccountUtils::getInstance()->getAllAccountAry().empty());
        EXPECT_FALSE(login->m_SendLogin);
        EXPECT_TRUE(login->m_msgFlag);
        EXPECT_NE(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr);
    }
    // One check after the loop covers all ten calls.
    EXPECT_TRUE(server().expectNoFrame(20)) << "no log-on is sent";
    EXPECT_EQ(logCount("secret-tk"), 0);
}

TEST_F(LoginExtras, WeChatRemembersTheAccountAndLogsOnByKindFourOnAFreshConnection) {
    LoginScene::authCallbackWEIXIN(200, {{"uid", "wx77"}, {"token", "wx-secret"}});
    // The account is remembered under the uid with a "wxTOKEN" prefix, but the log-on below sends
    // the bare uid "wx77".
    EXPECT_EQ(newestAccount(), "wxTOKENwx77");
    EXPECT_EQ(AccountUtils::getInstance()->getPwdByUserId("wxTOKENwx77"), "wx-secret");
    EXPECT_TRUE(login->m_SendLogin);
    EXPECT_FALSE(login->m_msgFlag);
    // The connection is made in the background, so the first frame has to be waited for.
    ASSERT_TRUE(server().waitFor([this] { return server().hasFrame(); }, 2000));
    server().expectHandshake();
    expectLogon("wx77", "wx-secret", 4);
    // The token must not reach the log on the successful path either.
    EXPECT_EQ(logCount("wx-secret"), 0);
}

TEST_F(LoginExtras, QQShowsTheLoggingInAnimationAndSendsKindFive) {
    LoginScene::authCallbackQQ(200, {{"uid", "qq9"}, {"token", "qq-secret"}});
    // The buttons are gone as soon as the callback returns, replaced by the label and the
    // animation.
    EXPECT_EQ(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr);
    EXPECT_NE(login->getChildByTag(LoginScene::kLogonLabelTag), nullptr);
    EXPECT_NE(login->getChildByTag(LoginScene::kLogonAnimationTag), nullptr);
    EXPECT_TRUE(AccountUtils::getInstance()->getAllAccountAry().empty()) << "a QQ log-on is not remembered";
    EXPECT_EQ(logCount("qq-secret"), 0);
}

// Uses the default options, unlike the login fixture, and puts a plain scene on the screen.
class QQOffTheLoginScreen : public test::GameFixture {};

TEST_F(QQOffTheLoginScreen, SendsKindFiveAtOnceOnTheCurrentConnection) {
    runScene(eng::Scene::create());
    LoginScene::authCallbackQQ(200, {{"uid", "qq9"}, {"token", "qq-secret"}});
    std::vector<ClientFrame> sent = requestsOf(MsgType(2, 1, 1).value());
    // Exactly one log-on, with no handshake to read first.
    ASSERT_EQ(sent.size(), 1u);
    PayloadReader r = sent[0].reader();
    EXPECT_EQ(r.readString(), "qq9");
    EXPECT_EQ(r.readString(), "qq-secret");
    EXPECT_EQ(r.readChar(), 5);
}

TEST_F(LoginExtras, ShowAdAsksTheHostForAnInterstitialAndTheEmptyHooksLeaveTheScreen) {
    fakeHost().clearCalls();
    login->showAD(0);
    EXPECT_EQ(fakeHost().countOf(host::kAdmobHelperClass, "showInterstitialAd"), 1u);
    // Counted after the ad request, so that only the three hooks are compared.
    size_t children = login->getChildrenCount();
    login->delayCloseLogo(0);
    login->logonFail(nullptr);
    login->initTelephoneDialog();
    EXPECT_EQ(login->getChildrenCount(), children);
}

// The country list as the game's texts give it.
constexpr const char* kPhoneTexts =
    "<UserInfoLayer><string name=\"u_info_number_error\">手机号码有误</string></UserInfoLayer>"
    "<LoginScene><string name=\"country_code_data\">中国:86|中国香港:852|中国台湾:886|马来西亚:60|新加坡:65|泰国:66</string>"
    "</LoginScene>";

// A fresh phone window on the parent in place of any earlier one, as the phone button opens it.
PhoneLoginLayer* newPhoneWindow(eng::Node* parent) {
    // Several cases in a row open a window on the same parent; an old one left there would share
    // the tag with the new one.
    parent->removeChildByTag(LoginScene::kPhoneWindowTag);
    PhoneLoginLayer* window = new PhoneLoginLayer();
    // A window whose init() failed has not been autoreleased yet, so it is deleted by hand. After
    // a success the parent holds it and the returned pointer is borrowed.
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    parent->addChild(window, 100, LoginScene::kPhoneWindowTag);
    return window;
}

// Chooses the third country and types a number with a leading zero.
void fillPhoneWindow(PhoneLoginLayer* window) {
    window->getCountryListCallBack(nullptr);
    // Only carries a tag to the handler, which takes the country from it. Index 2 counts from 0
    // and so means the entry with code 886.
    eng::Node taiwan;
    taiwan.setTag(PhoneLoginLayer::kCountryTagBase + 2);
    window->getSelectedCodeCallBack(&taiwan);
    window->getNumberBox()->setText("0912345678");
}

// Writes the country list before the press, since the window is built from it. Returns null if no
// phone window appeared, so callers assert on the result.
PhoneLoginLayer* LoginExtras::pressPhoneButton() {
    writeTexts(kPhoneTexts);
    eng::Node* buttons = test::found(login->getChildByTag(LoginScene::kButtonHolderTag), "the login buttons");
    login->onTouchSpriteDepress(test::found(buttons->getChildByTag(LoginScene::kPhoneBtnTag), "the phone button"));
    return dynamic_cast<PhoneLoginLayer*>(login->getChildByTag(LoginScene::kPhoneWindowTag));
}

TEST_F(LoginExtras, ThePhoneWindowAsksForTheCodeAndLogsOnByKindThreeWithTheFullNumber) {
    PhoneLoginLayer* window = pressPhoneButton();
    ASSERT_NE(window, nullptr);
    fillPhoneWindow(window);
    EXPECT_EQ(window->getChosenCode(), "886");

    window->getLoginCodeCallBack(nullptr);
    ASSERT_TRUE(server().waitFor([this] { return server().hasFrame(); }, 2000));
    server().expectHandshake();
    ClientFrame ask = server().expect(MsgType(1, 1, 1));
    PayloadReader a = ask.reader();
    // 0912345678 loses its zero and gets 886 in front, giving 886912345678, which is too large for
    // 32 bits.
    EXPECT_EQ(a.readLongLong(), 886912345678LL) << "the dialling code, then the number without its zero";
    EXPECT_EQ(a.readChar(), 1) << "a log-in code by text message";
    EXPECT_EQ(a.readInt(), 0);
    EXPECT_EQ(a.readInt(), 0);
    EXPECT_EQ(a.readString(), "");
    // Nothing may follow the unused fields.
    EXPECT_TRUE(a.atEnd());

    window->getCodeBox()->setText("246810");
    // The window removes itself inside the callback, which could free it; the extra reference
    // keeps the getParent() check below valid.
    window->retain();
    window->loginByTelCallBack(nullptr);
    EXPECT_EQ(window->getParent(), nullptr) << "the window closes itself";
    window->release();
    ASSERT_TRUE(server().waitFor([this] { return server().hasFrame(); }, 2000));
    // The log-on opens another connection after the one that asked for the code, so a second
    // handshake comes first.
    server().expectHandshake();
    // The number goes out as text with its dialling code, and the typed code takes the place of
    // the password.
    expectLogon("886912345678", "246810", 3);
    EXPECT_TRUE(UserData::getInstance()->getpIsTelLogin());
    EXPECT_EQ(UserData::getInstance()->getpLoginTelNum(), "886912345678");
    EXPECT_EQ(logCount("246810"), 0);
}

TEST_F(LoginExtras, TheCodeRepliesToastOnlyTheirOwnOutcomeAndARefusalResetsTheCodeButton) {
    // The reason type names the kind of reply, -1 for code sent and -2 for code refused, and the
    // result tells success (0) from refusal (1). A toast appears only when the two agree.
    struct Case {
        const char* what;
        int result;
        int reasonType;
        bool toast;
        bool reset;
    };
    const Case cases[] = {
        {"code sent", 0, -1, true, false},
        {"code-sent kind with a refusal", 1, -1, false, false},
        {"code refused", 1, -2, true, true},
        {"code-refused kind with success", 0, -2, false, false},
    };
    writeTexts(kPhoneTexts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhoneLoginLayer* window = newPhoneWindow(login);
        ASSERT_NE(window, nullptr);
        fillPhoneWindow(window);
        window->getLoginCodeCallBack(nullptr);
        // Slightly over a second, so that exactly one tick of the countdown has passed.
        stepSeconds(1.05f);
        ASSERT_EQ(window->getCountdown(), PhoneLoginLayer::kCountdownSeconds - 1);
        // Toasts of earlier cases are still listed, so only the growth is checked.
        size_t toasts = test::toastTexts().size();
        // The reply is given straight to the scene's handler and does not pass through the server.
        login->onRootMsgRecv(0x010101, 0, c.result, "reply-" + std::string(c.what), c.reasonType);
        step();
        std::vector<std::string> now = test::toastTexts();
        EXPECT_EQ(now.size(), toasts + (c.toast ? 1 : 0));
        if (c.toast && !now.empty()) {
            EXPECT_EQ(now.back(), "reply-" + std::string(c.what));
        }
        // 2.1 seconds in all: a countdown still running has lost 2, one reset by the refusal stays
        // at its full value.
        stepSeconds(1.05f);
        EXPECT_EQ(window->getCountdown(),
                  c.reset ? PhoneLoginLayer::kCountdownSeconds : PhoneLoginLayer::kCountdownSeconds - 2)
            << "a refusal stops the countdown";
    }
}

TEST_F(LoginExtras, TheCodeButtonWantsThreeDigitsAndWhenEditingEndsAnIdleCountdown) {
    struct Case {
        const char* what;
        const char* text;
        bool editingEnded;  // else a change of the text
        bool countingDown;
        bool enabled;
    };
    // The last case has enough digits but stays disabled, because a running countdown outweighs
    // the length of the number.
    const Case cases[] = {
        {"two typed", "12", false, false, false},
        {"three typed", "123", false, false, true},
        {"editing ends on two", "12", true, false, false},
        {"editing ends on three", "123", true, false, true},
        {"editing ends on three during the countdown", "123", true, true, false},
    };
    writeTexts(kPhoneTexts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhoneLoginLayer* window = newPhoneWindow(login);
        ASSERT_NE(window, nullptr);
        // Asking for a code needs a complete number and starts the countdown; the short test text
        // replaces the number afterwards.
        if (c.countingDown) {
            fillPhoneWindow(window);
            window->getLoginCodeCallBack(nullptr);
            stepSeconds(1.05f);
            ASSERT_LT(window->getCountdown(), PhoneLoginLayer::kCountdownSeconds);
        }
        eng::ui::EditBox* box = window->getNumberBox();
        box->setText(c.text);
        if (c.editingEnded)
            window->editBoxEditingDidEnd(box);
        else
            window->editBoxTextChanged(box, c.text);
        EXPECT_EQ(window->getCodeButton()->isEnabled(), c.enabled);
    }
}

TEST_F(LoginExtras, TheCountryListHoldsFourCountriesARowAndEachPressChoosesItsOwnCode) {
    PhoneLoginLayer* window = pressPhoneButton();
    ASSERT_NE(window, nullptr);
    window->getCountryListCallBack(nullptr);
    ASSERT_NE(window->getCountryDialog(), nullptr);
    eng::ui::ListView* list = nullptr;
    // The list is looked up by its type among the children of the dialog's background.
    for (eng::Node* child : window->getCountryDialog()->getpBg()->getChildren())
        if (auto* l = dynamic_cast<eng::ui::ListView*>(child)) list = l;
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> names = {"中国", "中国香港", "中国台湾", "马来西亚", "新加坡", "泰国"};
    // Six countries at four a row fill one row and leave two for the second.
    const std::vector<size_t> perRow = {4, 2};
    ASSERT_EQ(list->getItemsCount(), perRow.size());
    ZQTouchSprite* last = nullptr;
    // Runs on across the rows: the first button of the second row is number 4 and has the tag base
    // plus 4.
    size_t next = 0;
    for (size_t row = 0; row < perRow.size(); ++row) {
        SCOPED_TRACE(row);
        std::vector<ZQTouchSprite*> buttons;
        // Other children of a row are skipped, so only buttons are counted.
        for (eng::Node* child : list->getItem(ssize_t(row))->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(child)) buttons.push_back(b);
        ASSERT_EQ(buttons.size(), perRow[row]);
        for (ZQTouchSprite* b : buttons) {
            EXPECT_EQ(b->getTag(), PhoneLoginLayer::kCountryTagBase + int(next));
            EXPECT_TRUE(test::showsText(b, names[next])) << names[next];
            ++next;
            last = b;
        }
    }
    // The press closes the list, so the buttons collected above are not used after it.
    window->getSelectedCodeCallBack(last);
    EXPECT_EQ(window->getChosenCode(), "66") << "the last country of the last row";
    EXPECT_EQ(window->getCountryDialog(), nullptr) << "the list closes";
    EXPECT_TRUE(test::showsText(window, "+66"));
}

// The phone window away from the login scene, where it binds a number to the account instead of
// logging on.
class PhoneBinding : public test::GameFixture {};

TEST_F(PhoneBinding, OffTheLoginScreenTheConfirmBindsTheNumberWithoutItsDiallingCode) {
    writeTexts(kPhoneTexts);
    runScene(eng::Scene::create());
    // Tells the window that it is not on the login screen; with the login scene current, the same
    // confirm logs on.
    GameGlobalDataManager::getInstance()->setCurSceneType(SceneType::Lobby);
    PhoneLoginLayer* window = newPhoneWindow(scene());
    ASSERT_NE(window, nullptr);
    fillPhoneWindow(window);
    EXPECT_EQ(window->getChosenCode(), "886");
    window->getCodeBox()->setText("246810");
    window->loginByTelCallBack(nullptr);
    EXPECT_EQ(scene()->getChildByTag(LoginScene::kPhoneWindowTag), nullptr) << "the window closes";
    EXPECT_TRUE(requestsOf(MsgType(2, 1, 1).value()).empty()) << "no log-on";
    // The same message type that asks for a code; the kind after the number tells them apart, 1
    // for asking and 3 for confirming.
    std::vector<ClientFrame> sent = requestsOf(MsgType(1, 1, 1).value());
    ASSERT_EQ(sent.size(), 1u);
    PayloadReader r = sent[0].reader();
    // Only the leading zero is dropped here, with no 886 in front, unlike the number sent for a
    // log-on.
    EXPECT_EQ(r.readLongLong(), 912345678LL);
    EXPECT_EQ(r.readChar(), 3) << "the number confirmed with its code";
    // The code travels as an integer here but as a string in a log-on.
    EXPECT_EQ(r.readInt(), 246810);
    EXPECT_EQ(r.readInt(), 0);
    EXPECT_EQ(r.readString(), "");
}

// The login scene owns the added window, so the returned pointer is borrowed; it is null if the
// window could not be created.
WriteLoginLayer* openWriteLogin(LoginScene* login) {
    WriteLoginLayer* window = WriteLoginLayer::create();
    if (window) login->addChild(window, 100);
    return window;
}

TEST_F(LoginExtras, WriteLoginChecksTheAccountAndThePasswordInOrder) {
    struct Case {
        const char* account;
        const char* password;
        const char* toast;
        const char* accountAfter;
    };
    // The first fault found decides the toast. An empty account comes before the password, a
    // missing password leaves the account in its box, and the five-digit account is rejected and
    // its box cleared.
    const std::vector<Case> cases = {
        {"", "123456", "请输入账号", ""},
        {"1234567", "", "请输入密码", "1234567"},
        {"12345", "999", "手机号码有误", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        WriteLoginLayer* window = openWriteLogin(login);
        ASSERT_NE(window, nullptr);
        window->getAccountBox()->setText(c.account);
        window->getPasswordBox()->setText(c.password);
        window->loginCallBack(nullptr);
        ASSERT_FALSE(test::toastTexts().empty());
        EXPECT_EQ(test::toastTexts().back(), c.toast);
        EXPECT_EQ(window->getAccountBox()->getString(), c.accountAfter);
        EXPECT_EQ(window->getParent(), login) << "the window stays open";
        EXPECT_FALSE(login->m_SendLogin);
        // Closed by hand, because a rejected log-on leaves the window open and the next case opens
        // its own.
        window->removeFromParent();
    }
    // None of the rejected entries may have been remembered.
    EXPECT_TRUE(AccountUtils::getInstance()->getAllAccountAry().empty());
}

TEST_F(LoginExtras, WriteLoginRemembersTheAccountAndLogsOnByKindTwo) {
    WriteLoginLayer* window = openWriteLogin(login);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPasswordBox()->getInputFlag(), eng::ui::EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(window->getAccountBox()->getMaxLength(), 12);
    // Six digits are enough here, where the five of "12345" are refused.
    window->getAccountBox()->setText("654321");
    window->getPasswordBox()->setText("246810");
    // As with the phone window, keeps the object valid after it has closed itself.
    window->retain();
    window->loginCallBack(nullptr);
    EXPECT_EQ(window->getParent(), nullptr) << "the window closes itself";
    window->release();
    EXPECT_EQ(newestAccount(), "654321");
    EXPECT_EQ(AccountUtils::getInstance()->getPwdByUserId("654321"), "246810");
    EXPECT_TRUE(login->m_SendLogin);
    EXPECT_FALSE(login->m_msgFlag);
    ASSERT_TRUE(server().waitFor([this] { return server().hasFrame(); }, 2000));
    server().expectHandshake();
    expectLogon("654321", "246810", 2);
    // The password was typed, stored and sent, but must not be logged.
    EXPECT_EQ(logCount("246810"), 0);
}

}  // namespace
