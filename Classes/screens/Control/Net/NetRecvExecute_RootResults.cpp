/*
 * Acts on root results that need handling whichever scene is running. executeGlobleRootMsg packs
 * the message into a record, picks a handler by request type and tells its caller whether the
 * scene should still get the message. An enter-game answer goes through a second table, keyed by
 * its result code. The handler for a joined private room stores the room's data in the singleton
 * managers first and only then notifies the table or switches to it, so the scene finds the new
 * state in place.
 */
#include <string>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/GameRoom.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetKinds.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"

using namespace netrecv;

namespace {

// The button label comes first and the message second; both are strings, so swapped arguments
// would still compile.
void showOneButtonDialog(const std::string& button, const std::string& message) {
    addToRunning(CommDialog::creatOneBtnOneMessage(button, message), 1000);
}

// Logged in elsewhere.
void rootOtherLogin(NetRecvExecute&, RootCall& call) {
    // The result code is not looked at: a message of this type alone raises the flag and shows the
    // reason.
    ZQNetWorkManager::getInstance()->setIsOtherLogin(true);
    GlobalView::getInstance()->showOtherLogin(call.result.reason);
}

void enterRefused(NetRecvExecute&, RootCall& call) {
    GlobalView::getInstance()->showStartGameFailed(call.result.reason);
}

void enterBackToGame(NetRecvExecute&, RootCall& call) {
    showOneButtonDialog(zqText("sure", "ButtonTxt"), call.result.reason);
    // The start type is set before the request goes out, so code that runs because of the request
    // already sees BackToGame.
    GameGlobalDataManager::getInstance()->setStartGameType(StartGame::BackToGame);
    GameLogicManager::getInstance()->requestBackGame();
}

void enterBackToMatch(NetRecvExecute&, RootCall& call) {
    // The controller's table scene may be gone (the player is in the lobby): only a live one is
    // told.
    if (GameBasicScene* table = GameLogicManager::getInstance()->getpUIgameScene()) table->showNameOrKeepwin(true);
    showOneButtonDialog(zqText("sure", "ButtonTxt"), call.result.reason);
    MsgGameCommonRequest::enterGame(nullptr, "backmatch", false);
}

// Msg::EnterGame, whatever the result: the scene never sees it; another result does nothing.
void rootEnterGame(NetRecvExecute& receiver, RootCall& call) {
    NetRecvExecute::enterGameResults().tryRoute(receiver, call.result.result, call);
}

// Msg::ContinueGame: handled here and by the scene.
void rootContinueGame(NetRecvExecute&, RootCall& call) {
    GlobalView::getInstance()->showStartGameFailed(call.result.reason);
    if (GameBasicScene* table = runningAs<GameBasicScene>()) table->endContinueTimer();
    // Setting toScene makes executeGlobleRootMsg return false, which leaves the message for the
    // scene as well.
    call.toScene = true;
}

// The reason carries the room as comma-separated fields, each guarded by its own size check, so a
// short text fills what it has and leaves the other values as they were. For example, "3,2,500"
// sets play type 3, multiple 2 and base 500, and leaves play count, turn, password and type name
// untouched.
void joinedInviteRoom(const RootResult& r) {
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    GameLogicManager* logic = GameLogicManager::getInstance();
    std::vector<std::string> f = StringTool::split(r.reason, ",");
    if (f.size() > 0) logic->setCurInvitePlayType(toInt(f[0]));
    if (f.size() > 1) invite->setBaseMultiple(toInt(f[1]));
    if (f.size() > 2) {
        invite->setBaseFortone(toInt(f[2]));
        // The base is kept in two managers, so both setters must get the same field.
        logic->setCurRoomBase(toInt(f[2]));
    }
    if (f.size() > 3) invite->setPlayCount(toInt(f[3]));
    if (f.size() > 4) invite->setCurPlayTurn(toInt(f[4]));
    if (f.size() > 5) invite->setPassWordStr(f[5]);
    if (f.size() > 6) invite->setPlayTypeName(f[6]);
    logic->setCurRoomType(RoomPlay::Private);
    int scene = sceneType();
    if (scene == SceneType::Table) {
        if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onRecvJoinInviteFight();
    } else if (scene == SceneType::Lobby) {
        // The start type must be in place before the switch, since the table is entered as a
        // private-room guest and not through an ordinary start.
        GameGlobalDataManager::getInstance()->setStartGameType(StartGame::PrivateGuest);
        switchToTable();
    } else {
        // Neither table nor lobby is running, so no scene here can use the room and the invitation
        // data just stored is dropped.
        invite->clearCurInviteData();
    }
}

// The two accept flags tell where the player took the invitation. The table or the lobby dialog
// reports the refusal only if the matching flag is set; any other combination falls back to a
// toast.
void joinInviteRoomRefused(const RootResult& r) {
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    int scene = sceneType();
    if (scene == SceneType::Table && invite->getIsAcceptInvitedAtRoom()) {
        if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onRecvJoinInviteFailed(r.reason);
    } else if (scene == SceneType::Lobby && invite->getIsAcceptInvitedAtLobby()) {
        showOneButtonDialog("确定", r.reason);
    } else {
        ZQToast::makeText(r.reason, 4);
    }
    // Both flags are cleared whichever branch ran, so a later refusal is not taken for the answer
    // to this invitation.
    invite->setIsAcceptInvitedAtRoom(false);
    invite->setIsAcceptInvitedAtLobby(false);
}

// Msg::JoinInviteRoom: handled here and by the scene.
void rootJoinInviteRoom(NetRecvExecute&, RootCall& call) {
    // A result that is neither Joined nor Refused changes nothing here but still goes on to the
    // scene.
    if (call.result.result == JoinRoomResult::Joined)
        joinedInviteRoom(call.result);
    else if (call.result.result == JoinRoomResult::Refused)
        joinInviteRoomRefused(call.result);
    call.toScene = true;
}

}  // namespace

// The root results handled whatever scene runs, by the type of the request answered; a type
// without a row is the scene's alone.
const NetRecvExecute::RootRoutes& NetRecvExecute::rootRoutes() {
    // The table is a function-local static: it is built once, on the first call, and the returned
    // reference stays valid for later calls.
    static const RootRoutes routes("the global root results", {
                                                                  {Msg::RootResult, rootOtherLogin},
                                                                  {Msg::EnterGame, rootEnterGame},
                                                                  {Msg::ContinueGame, rootContinueGame},
                                                                  {Msg::JoinInviteRoom, rootJoinInviteRoom},
                                                              });
    return routes;
}

// Four refusal codes share one handler because they differ only in the reason text. The lambda
// words a result code as text, so 9 becomes "enter-game result 9".
const NetRecvExecute::RootRoutes& NetRecvExecute::enterGameResults() {
    static const RootRoutes routes("the enter-game results",
                                   {
                                       {EnterGameResult::Refused, enterRefused},
                                       {EnterGameResult::RefusedFull, enterRefused},
                                       {EnterGameResult::RefusedClosed, enterRefused},
                                       {EnterGameResult::RefusedOther, enterRefused},
                                       {EnterGameResult::StillPlaying, enterBackToGame},
                                       {EnterGameResult::MatchRunning, enterBackToMatch},
                                   },
                                   [](int result) { return "enter-game result " + std::to_string(result); });
    return routes;
}

// Returns true when the message is finished here and false when the scene should get it: either no
// row matches the type, or the handler set toScene.
bool NetRecvExecute::executeGlobleRootMsg(int type, int userId, int result, std::string reason, int reasonType) {
    const RootResult r{type, userId, result, reason, reasonType};
    RootCall call{r};
    if (!rootRoutes().tryRoute(*this, type, call)) return false;
    return !call.toScene;
}
