// The table's readers of the private room's notices and of the players' information.
#include <string>
#include "BaseCore/FlashMsgLayer.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "Control/Data/EnterRoomNotifyStruct.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "base/Console.h"

namespace {

// The result can be null, so each parser using it tests it before the first read and leaves with
// nothing changed.
SocketClient* sock() { return ZQNetWorkManager::getInstance()->getCurSocket(); }

// Copies the text at once and turns null into an empty string, since building a std::string from a
// null pointer is undefined.
std::string readText(SocketClient* s) {
    const char* t = s->ReadString();
    return t ? std::string(t) : std::string();
}

}  // namespace

// Reads the whole notice into a local record and publishes it only after the frame has proved long
// enough. The fields are told apart by position alone, so the order and width of the reads must
// match the sender; one read left out shifts every field after it.
void GameBasicScene::parseEnterRoomNotify() {
    SocketClient* s = sock();
    if (!s) return;
    EnterRoomNotifyStruct r;
    r.GamezoneID = s->ReadInt();
    r.RoomID = s->ReadInt();
    r.SeatID = s->ReadChar();
    r.UserID = s->ReadInt();
    r.UserType = s->ReadChar();
    r.UserName = readText(s);
    r.Vip = s->ReadChar();
    r.IconID = s->ReadInt();
    r.IconFrameID = s->ReadInt();
    r.gamecash = readText(s);
    r.winPercent = readText(s);
    r.totalPlay = s->ReadInt();
    r.title = readText(s);
    r.region = readText(s);
    r.status = s->ReadChar();
    r.invitePoints = s->ReadInt();
    r.officeGrade = s->ReadShort();
    r.officeLevel = s->ReadChar();
    // Eight further numbers and a further text the table carries but does not use.
    s->ReadShort();
    // These values are dropped but must still be read, or backGround and iconShowPic would be
    // taken from the wrong place.
    for (int i = 0; i < 7; ++i) s->ReadInt();
    r.backGround = readText(s);
    r.iconShowPic = readText(s);
    // One test after the last read covers all fields. On an overrun the previous
    // m_lastEnterRoomNotify stays and the seats hear nothing.
    if (s->IsFrameOverrun()) {
        eng::log("GameBasicScene: enter-room notice shorter than its fields, dropped");
        return;
    }
    eng::log(
        "parseEnterRoomNotify zone %d room %d seat %d user %d type %d name %s vip %d icon %d frame %d cash %s "
        "win %s played %d title %s region %s status %d",
        r.GamezoneID, r.RoomID, r.SeatID, r.UserID, r.UserType, r.UserName.c_str(), r.Vip, r.IconID, r.IconFrameID,
        r.gamecash.c_str(), r.winPercent.c_str(), r.totalPlay, r.title.c_str(), r.region.c_str(), int(r.status));
    eng::log("parseEnterRoomNotify office grade %d level %d", r.officeGrade, r.officeLevel);
    // The record is kept even when no seat layer is registered to receive it.
    m_lastEnterRoomNotify = r;
    if (GamePlayerLayer* seats = GameLogicManager::getInstance()->getpUIGamePlayerLayer()) seats->onInviteUserEnter(r);
}

// All fields are read in wire order before the overrun test, so a short record is dropped whole;
// the values of a complete one end in the log line.
void GameBasicScene::parseGameUserGameInfo() {
    SocketClient* s = sock();
    if (!s) return;
    const int userId = s->ReadInt();
    const int gameId = s->ReadInt();
    const int playType = s->ReadShort();
    const int point = s->ReadInt();
    const std::string title = readText(s);
    const std::string winPercent = readText(s);
    const int totalWin = s->ReadInt();
    const int totalPlay = s->ReadInt();
    const std::string threePoint = readText(s);
    const std::string threeTitle = readText(s);
    if (s->IsFrameOverrun()) {
        eng::log("GameBasicScene: game record shorter than its fields, dropped");
        return;
    }
    // Nothing at the table shows this older record.
    eng::log(
        " LobbyScene::parseGameUserGameInfo---------UserID=%d, GameID=%d, PlayType=%d, Point=%d, Title=%s, "
        "WinPercent=%s, TotalWin=%d, TotalPlay=%d, ThreePoint=%s, ThreePoint=%s",
        userId, gameId, playType, point, title.c_str(), winPercent.c_str(), totalWin, totalPlay, threePoint.c_str(),
        threeTitle.c_str());
}

// Fills an autoreleased record straight from the frame and passes it to the profile window.
void GameBasicScene::parseGameUserGameInfoNew() {
    SocketClient* s = sock();
    if (!s) return;
    GameInfoData* info = eng::createAutoreleased<GameInfoData>();
    if (!info) return;
    // One read per statement fixes the order of the reads; as arguments of a single call their
    // order would be unspecified.
    info->setUserID(s->ReadInt());
    info->setGameID(s->ReadInt());
    info->setWinPercent(readText(s));
    info->setTotalWin(s->ReadInt());
    info->setTotalPlay(s->ReadInt());
    // The one short among the numbers of this record; reading it as an int would misplace
    // everything behind it.
    info->setKeepWin(s->ReadShort());
    info->setMaxFan(s->ReadInt());
    info->setMaxWinCash(readText(s));
    info->setCharm(s->ReadInt());
    info->setDailyWinTop(s->ReadInt());
    info->setQuarterWinTop(s->ReadInt());
    info->setOfficeGradeTop(s->ReadInt());
    info->setWealthTop(s->ReadInt());
    info->setVipTop(s->ReadInt());
    info->setCharmTop(s->ReadInt());
    // The half-filled record needs no delete on this path, because the autorelease pool releases
    // it.
    if (s->IsFrameOverrun()) {
        eng::log("GameBasicScene: game record shorter than its fields, dropped");
        return;
    }
    // The window is looked up when the reply arrives, as the player may not have it open; without
    // it the record is simply let go.
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(kTableUserInfo)) profile->refreshUserGameInfo(info);
}

void GameBasicScene::parseFlashMsg() { FlashMsgLayer::readFlashMsgList("2"); }
