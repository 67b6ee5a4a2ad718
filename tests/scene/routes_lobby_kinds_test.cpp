// The walk over the rows the lobby and the login screen route inside a message: the generic
// request's results by reason type and the charge result by what it bought. Each row's sample, cut
// anywhere or over-counted, changes nothing and leaves one drop line; whole, it acts.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "BaseCore/GlobalView.h"
#include "RoomsPayloads.h"
#include "ShopPayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Login/LoginScene.h"
#include "support/GameFixture.h"
#include "support/RouteWalk.h"

namespace {

using test::Bytes;
using test::RouteSample;

constexpr int kOwn = 900;

const char* const kLobbyResults = "the lobby's generic results";
const char* const kLoginResults = "the login scene's generic results";
const char* const kPurchases = "the lobby's purchase kinds";

const char* const kInLobby = "lobby";
const char* const kLogonPending = "login, a log-on sent";

// Each result's text is a toast or a notice, told apart by the text, the toast's frame and how long
// it stays.
const char* const kPlainFrame = " [res/Images/Common/toastbg.png]";
const char* const kToastFrame = " [CommonToastBg.png]";

RouteSample genericResult(const char* table, int reasonType, int result, const char* state,
                          std::vector<std::string> shows, float seconds) {
    const std::string reason = "reason " + std::to_string(reasonType) + " result " + std::to_string(result);
    shows.insert(shows.begin(), "\"" + reason + "\"");
    return {table,
            reasonType,
            Msg::RootResult,
            roomstest::root(Msg::RequestInfo, kOwn, result, reason, reasonType).bytes(),
            {},
            state,
            0,
            true,
            shows,
            seconds};
}

RouteSample purchase(int kind) {
    return {kPurchases, kind, Msg::ChargeResult, shoptest::chargeResult(1, kind, "900").bytes(),
            {shoptest::chargeResult(1, kind, "900", 2, 1).bytes()}, kInLobby};
}

const std::vector<RouteSample>& kindSamples() {
    static const std::vector<RouteSample> kSamples = {
        genericResult(kLobbyResults, 0, 0, kInLobby, {kPlainFrame}, 4.8f),
        // Refused: only the framed notice shows whatever the result.
        genericResult(kLobbyResults, 2, 1, kInLobby, {kToastFrame}, 4.8f),
        genericResult(kLobbyResults, -4, 0, kInLobby, {kToastFrame}, 4.8f),
        // Bound: the toast of four seconds, and the Facebook button is no longer offered.
        genericResult(kLobbyResults, 3, 0, kInLobby,
                      {"<entry key=\"show_fbBtn_key\" type=\"bool\" value=\"false\"/>"}, 4),
        genericResult(kLobbyResults, 3, 1, kInLobby, {"CommDialog #-1 "}, 0),
        genericResult(kLobbyResults, -5, 1, kInLobby, {kToastFrame}, 4.8f),
        genericResult(kLoginResults, -1, 0, kLogonPending, {kToastFrame}, 4.8f),
        genericResult(kLoginResults, -2, 1, kLogonPending, {kToastFrame}, 4.8f),
        purchase(1),
        purchase(2),
        purchase(3),
    };
    return kSamples;
}

const bool kKindRows = test::addRouteSamples(kindSamples());

class LobbyKindsWalk : public test::GameFixture, public ::testing::WithParamInterface<RouteSample> {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        if (HasFatalFailure()) return;
        UserData::getInstance()->setUserID(kOwn);
        UserData::getInstance()->setGameGold("6000");
        UserData::getInstance()->setGameDiamond("50");
    }

    void enterState(const std::string& state) {
        if (state == kLogonPending) {
            GameGlobalDataManager::getInstance()->setLoginFromType(1);
            LoginScene* login = new LoginScene();
            ASSERT_TRUE(login->init());
            login->autorelease();
            runScene(login);
            step();
            // The screen polls the connection only once a log-on is sent.
            login->sendLogonByAcount("1001", "pw");
            step();
            GlobalView::getInstance()->closeLoading();
            step();
            return;
        }
        ASSERT_EQ(state, kInLobby);
        LobbyScene* lobby = LobbyScene::create();
        ASSERT_TRUE(lobby);
        GameGlobalDataManager::getInstance()->setCurSceneType(SceneType::Lobby);
        runScene(lobby);
        network()->m_IsNotLogin = false;
        step(2);
    }
};

TEST_P(LobbyKindsWalk, ACutFrameChangesNothing) {
    enterState(GetParam().state);
    if (HasFatalFailure()) return;
    walkRoute(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, LobbyKindsWalk, ::testing::ValuesIn(kindSamples()), test::routeSampleName);

}  // namespace
