// The table's readers of the private room's notices and of the players' information.
#include <string>
#include <vector>
#include "BaseCore/FlashMsgLayer.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/Data/EnterRoomNotifyStruct.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/UserData.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Net/FrameRead.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/Profile/ProfileRead.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "base/Console.h"

namespace {

const char* const kPlayListReader = "GameBasicScene::parseRoomPlayList";

}  // namespace

// Each read takes the next bytes of the message, so order and width of the reads are the message's
// layout: moving one or changing i8 to i32 would shift every field after it.
void GameBasicScene::parseEnterRoomNotify() {
    EnterRoomNotifyStruct r;
    r.GamezoneID = FrameRead::i32();
    r.RoomID = FrameRead::i32();
    r.SeatID = FrameRead::i8();
    r.UserID = FrameRead::i32();
    r.UserType = FrameRead::i8();
    r.UserName = FrameRead::text();
    r.Vip = FrameRead::i8();
    r.IconID = FrameRead::i32();
    r.IconFrameID = FrameRead::i32();
    r.gamecash = FrameRead::text();
    r.winPercent = FrameRead::text();
    r.totalPlay = FrameRead::i32();
    r.title = FrameRead::text();
    r.region = FrameRead::text();
    r.status = FrameRead::i8();
    r.invitePoints = FrameRead::i32();
    r.officeGrade = FrameRead::i16();
    r.officeLevel = FrameRead::i8();
    // Eight further numbers and a further text the table keeps but does not use.
    r.furtherNumbers[0] = FrameRead::i16();
    for (size_t i = 1; i < r.furtherNumbers.size(); ++i) r.furtherNumbers[i] = FrameRead::i32();
    r.backGround = FrameRead::text();
    r.iconShowPic = FrameRead::text();
    // Checked after the last read and before anything is stored, so a damaged notice leaves the
    // previous one in place.
    if (!FrameRead::whole("GameBasicScene::parseEnterRoomNotify", "enter-room notice")) return;
    eng::log(
        "parseEnterRoomNotify zone %d room %d seat %d user %d type %d name %s vip %d icon %d frame %d cash %s "
        "win %s played %d title %s region %s status %d",
        r.GamezoneID, r.RoomID, r.SeatID, r.UserID, r.UserType, r.UserName.c_str(), r.Vip, r.IconID, r.IconFrameID,
        r.gamecash.c_str(), r.winPercent.c_str(), r.totalPlay, r.title.c_str(), r.region.c_str(), int(r.status));
    eng::log("parseEnterRoomNotify office grade %d level %d", r.officeGrade, r.officeLevel);
    // The notice is kept even when there is no seat layer to receive it.
    m_lastEnterRoomNotify = r;
    if (GamePlayerLayer* seats = GameLogicManager::getInstance()->getpUIGamePlayerLayer()) seats->onInviteUserEnter(r);
}

void GameBasicScene::parseGameUserGameInfo() {
    eng::RefPtr<GameInfoData> info(eng::createAutoreleased<GameInfoData>());
    if (!info || !ProfileRead::gameInfo(*info)) return;
    // Nothing at the table shows this older record.
    eng::log(
        " LobbyScene::parseGameUserGameInfo---------UserID=%d, GameID=%d, PlayType=%d, Point=%d, Title=%s, "
        "WinPercent=%s, TotalWin=%d, TotalPlay=%d, ThreePoint=%s, ThreePoint=%s",
        info->getUserID(), info->getGameID(), info->getPlayType(), info->getPoint(), info->getTitle().c_str(),
        info->getWinPercent().c_str(), info->getTotalWin(), info->getTotalPlay(), info->getThreePoint().c_str(),
        info->getThreeTitle().c_str());
}

// The record is read in full whether or not the profile window is open; without the window it is
// dropped. It is autoreleased, so nothing here has to free it.
void GameBasicScene::parseGameUserGameInfoNew() {
    GameInfoData* info = eng::createAutoreleased<GameInfoData>();
    if (!info || !ProfileRead::gameInfoNew(*info)) return;
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(kTableUserInfo)) profile->refreshUserGameInfo(info);
}

void GameBasicScene::parseFlashMsg() {
    // The shared reader keeps the messages for the table; the table's own lines come first and last.
    FlashMsgLayer::readFlashMsgListLogged("2");
}

// The hand history of the private room, players and each hand's entries in seat order (own,
// right, left). While the series runs it opens at once; after its end it waits for the result's
// hand-history button.
void GameBasicScene::parseRoomPlayList() {
    // The three user ids are fetched first, because seatPosition needs them to place every player
    // and every hand entry.
    GameLogicManager* lm = GameLogicManager::getInstance();
    const int own = UserData::getInstance()->getUserID();
    const int right = lm->getRightUserId();
    const int left = lm->getLeftUserId();
    RoomPlayListStruct r;
    r.GamezoneID = FrameRead::i32();
    r.RoomID = FrameRead::i32();
    r.TimeStr = FrameRead::text();
    r.RoomInfoStr = FrameRead::text();
    const int users = FrameRead::i16();
    eng::log("parseRoomPlayList zone %d room %d time %s users %d", r.GamezoneID, r.RoomID, r.TimeStr.c_str(), users);
    // An entry of a player is at least an id, an empty name and a total; of a hand two ids and a count.
    if (!FrameRead::countFits(users, 10, kPlayListReader, "the player list")) return;
    for (int i = 0; i < users; ++i) {
        const int id = FrameRead::i32();
        const std::string nick = FrameRead::text();
        const int total = FrameRead::i32();
        eng::log("parseRoomPlayList user %d total %d", id, total);
        // The place is worked out once, before any insert, and used for all three lists, so one
        // index means the same player in each. With own 7, right 9 and left 5, players arriving as
        // 5, 7, 9 end up as 7, 9, 5.
        const long at = long(RoomPlayListStruct::seatPosition(r.UserID, id, own, right, left));
        r.UserID.insert(r.UserID.begin() + at, id);
        r.NickName.insert(r.NickName.begin() + at, nick);
        r.TScore.insert(r.TScore.begin() + at, total);
    }
    // Taken from the list and not from the message, so a negative number of users gives 0.
    r.UserCount = int(r.UserID.size());
    const int hands = FrameRead::i16();
    eng::log("parseRoomPlayList hands %d", hands);
    // Two 32-bit ids and a 16-bit count make the 10 bytes a hand needs at least.
    if (!FrameRead::countFits(hands, 10, kPlayListReader, "the hand list")) return;
    for (int h = 0; h < hands; ++h) {
        r.PlayId.push_back(FrameRead::i32());
        r.FirstPlayerID.push_back(FrameRead::i32());
        const int entries = FrameRead::i16();
        eng::log("parseRoomPlayList hand %d first %d entries %d", r.PlayId.back(), r.FirstPlayerID.back(), entries);
        // An entry is an id and a score, 4 + 4 = 8 bytes. Leaving here discards the hands read so
        // far, since r is still local.
        if (!FrameRead::countFits(entries, 8, kPlayListReader, "a hand's entry list")) return;
        const int n = entries > 0 ? entries : 0;
        // Every hand adds one element to PlayId, FirstPlayerID, count, UserId2 and Score, also
        // when it has no entries; the same index must reach the same hand in all five.
        r.count.push_back(n);
        std::vector<int> ids, scores;
        for (int k = 0; k < n; ++k) {
            const int id = FrameRead::i32();
            const int score = FrameRead::i32();
            eng::log("parseRoomPlayList entry %d score %d", id, score);
            // The place is sought among this hand's own ids, because its entries may come in
            // another order than the player list.
            const long at = long(RoomPlayListStruct::seatPosition(ids, id, own, right, left));
            ids.insert(ids.begin() + at, id);
            scores.insert(scores.begin() + at, score);
        }
        r.UserId2.push_back(ids);
        r.Score.push_back(scores);
    }
    r.PlayCount = int(r.PlayId.size());
    // Only a message read to its end replaces m_roomPlayList, so the history shown later is never
    // a partial one.
    if (!FrameRead::whole(kPlayListReader, "hand history")) return;
    m_roomPlayList = r;
    if (!lm->getIsInviteFightOver()) showInviteRecordView();
}

// Opens the window from the stored history, so it takes no data and can be called after
// parseRoomPlayList has returned. The front window is closed first, and stays closed if the new
// one cannot be made.
void GameBasicScene::showInviteRecordView() {
    GameLogicManager* lm = GameLogicManager::getInstance();
    lm->closeFrontGlobalUI();
    LobbyInviteRecordLayer* window = LobbyInviteRecordLayer::createWithData(m_roomPlayList);
    if (!window) return;
    openGlobalUI(window, kPopupInviteRecord);
    // The tag given here is the one the window was opened with; the two must stay the same.
    lm->setpGlobelTag(kPopupInviteRecord);
}
