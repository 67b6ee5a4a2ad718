#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/AccountUtils.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "HostClasses.h"
#include "View/Login/LoginScene.h"
#include "View/Login/WriteLoginLayer.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"
#include "support/Toasts.h"
#include "ui/EditBox.h"

namespace {

using test::ClientFrame;
using test::MsgType;
using test::PayloadReader;
using Answer = std::map<std::string, std::string>;

// The login scene as another screen returns to it (log-in-from type 1): connection opened, nothing
// sent until a log-on starts.
class LoginExtras : public test::GameFixture {
protected:
    LoginExtras() { options().connect = false; }
    void SetUp() override {
        test::GameFixture::SetUp();
        writeTexts("<UserInfoLayer><string name=\"u_info_number_error\">手机号码有误</string></UserInfoLayer>");
        AccountUtils::getInstance()->init();
        GameGlobalDataManager::getInstance()->setLoginFromType(1);
        login = new LoginScene();
        ASSERT_TRUE(login->init());
        login->autorelease();
        runScene(login);
    }
    // The next log-on request on the server: account, password and kind.
    void expectLogon(const std::string& account, const std::string& password, int kind) {
        ClientFrame logon = server().expect(MsgType(2, 1, 1));
        PayloadReader r = logon.reader();
        EXPECT_EQ(r.readString(), account);
        EXPECT_EQ(r.readString(), password);
        EXPECT_EQ(r.readChar(), kind);
    }
    std::string newestAccount() {
        std::vector<std::string> all = AccountUtils::getInstance()->getAllAccountAry();
        return all.empty() ? std::string() : all.front();
    }

    LoginScene* login = nullptr;
};

TEST_F(LoginExtras, AnUnsuccessfulAuthorisationChangesNothing) {
    struct Case {
        const char* what;
        int status;
        Answer answer;
    };
    const std::vector<Case> cases = {
        {"started", 100, {{"uid", "u1"}, {"token", "secret-tk"}}},
        {"error", 0, {{"uid", "u1"}, {"token", "secret-tk"}}},
        {"cancelled", -1, {{"uid", "u1"}, {"token", "secret-tk"}}},
        {"no uid", 200, {{"token", "secret-tk"}}},
        {"empty token", 200, {{"uid", "u1"}, {"token", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoginScene::authCallbackWEIXIN(c.status, c.answer);
        LoginScene::authCallbackQQ(c.status, c.answer);
        EXPECT_TRUE(AccountUtils::getInstance()->getAllAccountAry().empty());
        EXPECT_FALSE(login->m_SendLogin);
        EXPECT_TRUE(login->m_msgFlag);
        EXPECT_NE(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr);
    }
    EXPECT_TRUE(server().expectNoFrame(20)) << "no log-on is sent";
    EXPECT_EQ(logCount("secret-tk"), 0);
}

TEST_F(LoginExtras, WeChatRemembersTheAccountAndLogsOnByKindFourOnAFreshConnection) {
    LoginScene::authCallbackWEIXIN(200, {{"uid", "wx77"}, {"token", "wx-secret"}});
    EXPECT_EQ(newestAccount(), "wxTOKENwx77");
    EXPECT_EQ(AccountUtils::getInstance()->getPwdByUserId("wxTOKENwx77"), "wx-secret");
    EXPECT_TRUE(login->m_SendLogin);
    EXPECT_FALSE(login->m_msgFlag);
    ASSERT_TRUE(server().waitFor([this] { return server().hasFrame(); }, 2000));
    server().expectHandshake();
    expectLogon("wx77", "wx-secret", 4);
    EXPECT_EQ(logCount("wx-secret"), 0);
}

TEST_F(LoginExtras, QQShowsTheLoggingInAnimationAndSendsKindFive) {
    LoginScene::authCallbackQQ(200, {{"uid", "qq9"}, {"token", "qq-secret"}});
    EXPECT_EQ(login->getChildByTag(LoginScene::kButtonHolderTag), nullptr);
    EXPECT_NE(login->getChildByTag(LoginScene::kLogonLabelTag), nullptr);
    EXPECT_NE(login->getChildByTag(LoginScene::kLogonAnimationTag), nullptr);
    EXPECT_TRUE(AccountUtils::getInstance()->getAllAccountAry().empty()) << "a QQ log-on is not remembered";
    EXPECT_EQ(logCount("qq-secret"), 0);
}

class QQOffTheLoginScreen : public test::GameFixture {};

TEST_F(QQOffTheLoginScreen, SendsKindFiveAtOnceOnTheCurrentConnection) {
    runScene(eng::Scene::create());
    LoginScene::authCallbackQQ(200, {{"uid", "qq9"}, {"token", "qq-secret"}});
    std::vector<ClientFrame> sent = requestsOf(MsgType(2, 1, 1).value());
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
    size_t children = login->getChildrenCount();
    login->delayCloseLogo(0);
    login->logonFail(nullptr);
    login->initTelephoneDialog();
    EXPECT_EQ(login->getChildrenCount(), children);
}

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
        window->removeFromParent();
    }
    EXPECT_TRUE(AccountUtils::getInstance()->getAllAccountAry().empty());
}

TEST_F(LoginExtras, WriteLoginRemembersTheAccountAndLogsOnByKindTwo) {
    WriteLoginLayer* window = openWriteLogin(login);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPasswordBox()->getInputFlag(), eng::ui::EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(window->getAccountBox()->getMaxLength(), 12);
    window->getAccountBox()->setText("654321");
    window->getPasswordBox()->setText("246810");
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
    EXPECT_EQ(logCount("246810"), 0);
}

}  // namespace
