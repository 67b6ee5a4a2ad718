/*
 * Turns common events about private rooms and the card table into manager state, scene calls or
 * toasts. Room descriptions arrive as comma-separated text in Parameter2; their fields are stored
 * in the invite and logic managers before the running scene is told, because the scene calls carry
 * no room data themselves. Invitation and resume events then branch on the scene type, and outside
 * table and lobby the stored invite data is cleared again.
 */
#include <string>
#include <vector>
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/NetKinds.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Console.h"
#include "Control/Data/GameRoom.h"

// The common-event kinds of private-room invitations and of the card table.

namespace netrecv {

namespace {
GameInviteDataManager* invite() { return GameInviteDataManager::getInstance(); }
GameLogicManager* logic() { return GameLogicManager::getInstance(); }
}  // namespace

// Each field is applied only if present, so a short description keeps the older values. With
// "2,15,1001,abcd" the zone becomes 2, the room 15 and the password "abcd"; the host flag is
// raised only if the own user id is 1001, and cash type, cash and play type stay unchanged.
void applyPrivateRoomHead(const std::vector<std::string>& f) {
    GameInviteDataManager* room = invite();
    size_t n = f.size();
    if (n > 0) room->setGameZoneId(toInt(f[0]));
    if (n > 1) room->setRoomId(toInt(f[1]));
    if (n > 2 && toInt(f[2]) == ownUserId()) room->setIsHost(true);
    if (n > 3) room->setPassWordStr(f[3]);
    if (n > 4) room->setRoomCashType(toInt(f[4]));
    if (n > 5) room->setRoomCash(toInt(f[5]));
    if (n > 6) logic()->setCurInvitePlayType(toInt(f[6]));
}

// Reading starts at the third field; the first two are skipped. These setters hold the invitation
// on offer, apart from the password and play type name of the room the player is in.
void eventBroadcastInvitation(NetRecvExecute&, const CommonEvent& e) {
    std::vector<std::string> f = StringTool::split(e.Parameter2, ",");
    if (f.size() > 2) invite()->setInvitedPlayCount(toInt(f[2]));
    if (f.size() > 3) invite()->setInvitePassWordStr(f[3]);
    if (f.size() > 4) invite()->setInvitePlayTypeName(f[4]);
    if (f.size() > 5) invite()->setInviteUserName(f[5]);
    int scene = sceneType();
    if (scene == SceneType::Table) {
        if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onRecvBroadInvitedMsg();
    } else if (scene == SceneType::Lobby) {
        if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->onRecvBroadInvitedMsg();
    } else {
        invite()->clearCurInviteData();
    }
}

void eventInvitationSent(NetRecvExecute&, const CommonEvent& e) {
    // Any other flag means Parameter2 is a text for the player, shown in whatever scene runs;
    // success is reported to the table alone.
    if (e.Parameter1 != EventFlag::InvitationSent) {
        ZQToast::makeText(e.Parameter2, 2.5f);
        return;
    }
    if (sceneType() != SceneType::Table) return;
    if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onSendInvitedSuccess();
}

void eventInvitedPlayerResumed(NetRecvExecute&, const CommonEvent& e) {
    // Parameter1 must match the current play id, so an event about another game is ignored.
    if (sceneType() == SceneType::Table && GameGlobalDataManager::getInstance()->getCurPlayId() == e.Parameter1)
        logic()->onInvitePlayerResume(e.userID);
}

void eventPrivateRoomResume(NetRecvExecute&, const CommonEvent& e) {
    GameInviteDataManager* room = invite();
    std::vector<std::string> f = StringTool::split(e.Parameter2, ",");
    size_t n = f.size();
    // The shared head takes fields 0 to 6 and the lines below take 7 to 13, so a change in the
    // head's length shifts every index here. A ten-field text ends with the play count and leaves
    // turn, name and both times as they were.
    applyPrivateRoomHead(f);
    if (n > 7) room->setBaseMultiple(toInt(f[7]));
    if (n > 8) room->setBaseFortone(toInt(f[8]));
    if (n > 9) room->setPlayCount(toInt(f[9]));
    if (n > 10) room->setCurPlayTurn(toInt(f[10]));
    if (n > 11) room->setPlayTypeName(f[11]);
    if (n > 12) room->setInviteWaitTime(toInt(f[12]));
    if (n > 13) room->setInviteLastTime(toInt(f[13]));
    // The resume flag and room type are set before the branch, so they already hold when the table
    // is resumed or entered.
    room->setIsResume(true);
    logic()->setCurRoomType(RoomPlay::Private);
    int scene = sceneType();
    if (scene == SceneType::Table) {
        logic()->onInviteResumeNotPlay();
    } else if (scene == SceneType::Lobby) {
        GameGlobalDataManager::getInstance()->setStartGameType(StartGame::PrivateRestored);
        switchToTable();
    } else {
        room->clearCurInviteData();
    }
}

void eventMatchNotice(NetRecvExecute&, const CommonEvent& e) {
    if (sceneType() == SceneType::Table && logic()->getCurRoomType() == RoomPlay::Match && !e.Parameter2.empty()) ZQToast::makeText(e.Parameter2, 7);
}

// Only a live table, and only one of the three bottom-card slots.
void eventBottomCardShown(NetRecvExecute&, const CommonEvent& e) {
    MyCardsLayer* hand = logic()->getpUIMyCardLayer();
    // The hand layer comes from the logic manager, not from the running scene, so both are checked
    // before a card is drawn.
    if (!hand || !runningAs<GameBasicScene>()) return;
    if (e.Parameter1 < 0 || e.Parameter1 > 2) {
        eng::log("NetRecvExecute: bottom card index %d out of range, ignored", e.Parameter1);
        return;
    }
    hand->showPerCard(e.Parameter1, e.Parameters3);
}

void eventInGameAward(NetRecvExecute&, const CommonEvent& e) {
    // The argument order is reversed against the record: the text goes first, then the number.
    if (GameBasicScene* table = runningAs<GameBasicScene>()) table->showInGameAward(e.Parameter2, e.Parameter1);
}

}  // namespace netrecv
