/*
 * Turns the frames that start, resume or end a hand into game state and chooses where the hand is
 * shown. The two resume readers and the match start fill a local copy of the stored hand record
 * with shared helpers, and put it back only after the whole frame has passed its checks. They then
 * set the ids, the room type and the start type in the managers, and either hand the stored record
 * to the table logic or prepare the way to the table. The game-over reader uses an object of its
 * own and acts only in the lobby, on the player's own entry. Reads follow the order of the wire,
 * so moving one shifts all that come after it.
 */
#include <string>
#include <vector>
#include "Control/Net/MsgCodes.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Data/GameOverCommonData.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Console.h"
#include "Control/Data/GameRoom.h"

// The readers of a hand's start and end: the game resume, the match start and resume, and the
// common game over.

using namespace netrecv;

namespace {

template <class L>
void resizeList(L& list, int count) {
    // The cast would turn a negative count into a huge size, so the count must have passed
    // playerCountFits before any list is resized.
    list.resize(size_t(count));
}

// Every player brings at least a user id, a nickname and a few numbers; a negative number of players
// cannot size the lists and drops the frame like one that announces more than it carries.
constexpr long kPlayerMinBytes = 16;
bool playerCountFits(int count, const char* reader) {
    // Tested apart from the size check, because a negative count is a small number in any
    // comparison with the bytes left. For a positive one, 3 players need at least 3 * 16 = 48
    // bytes.
    if (count < 0) {
        FrameRead::drop(reader, "its player count is negative");
        return false;
    }
    return FrameRead::countFits(count, kPlayerMinBytes, reader, "the player list");
}

void readOfficeAndStats(GameStartData& rec, int count, const char* logFormat) {
    // The wire holds all players' levels first and then one block of ten fields per player. For
    // two players that is level, level, block, block, so the two loops cannot be merged. The lists
    // must already have been sized to count, and logFormat must take exactly one int.
    for (int j = 0; j < count; ++j) {
        int level = FrameRead::i8();
        rec.getOfficeLevel()[size_t(j)] = level;
        eng::log(logFormat, level);
    }
    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        rec.getMostKeepWin()[i] = FrameRead::i16();
        rec.getMaxFan()[i] = FrameRead::i32();
        rec.getDailyWinTop()[i] = FrameRead::i32();
        rec.getQuarterWinTop()[i] = FrameRead::i32();
        rec.getOfficeGradeTop()[i] = FrameRead::i32();
        rec.getWealthTop()[i] = FrameRead::i32();
        rec.getVIPTop()[i] = FrameRead::i32();
        rec.getCharmTop()[i] = FrameRead::i32();
        rec.getBackGround()[i] = FrameRead::text();
        rec.getIconShowPic()[i] = FrameRead::text();
    }
}

// The 31 per-player lists shared by the three readers (all but the zone win streaks).
void resizeSharedLists(GameStartData& r, int n) {
    // Resizing keeps the entries that were there, and the record starts as a copy of the previous
    // hand. A reader must therefore write or clear each list whose old entries must not carry
    // over.
    resizeList(r.getPlayerIds(), n);
    resizeList(r.getPlayerNickNames(), n);
    resizeList(r.getPlayerIcons(), n);
    resizeList(r.getpPlayerIconFrames(), n);
    resizeList(r.getPlayerVips(), n);
    resizeList(r.getPlayerCashs(), n);
    resizeList(r.getEnterCashs(), n);
    resizeList(r.getWinPercent(), n);
    resizeList(r.getTotalPlay(), n);
    resizeList(r.getTitle(), n);
    resizeList(r.getRegion(), n);
    resizeList(r.getQiangDizhus(), n);
    resizeList(r.getDoubleScoreFlag(), n);
    resizeList(r.getForbidTalk(), n);
    resizeList(r.getKeepWin(), n);
    resizeList(r.getCardNum(), n);
    resizeList(r.getFan(), n);
    resizeList(r.getMatchScore(), n);
    resizeList(r.getOfficeGrade(), n);
    resizeList(r.getOfficeLevel(), n);
    resizeList(r.getMostKeepWin(), n);
    resizeList(r.getMaxFan(), n);
    resizeList(r.getDailyWinTop(), n);
    resizeList(r.getQuarterWinTop(), n);
    resizeList(r.getOfficeGradeTop(), n);
    resizeList(r.getWealthTop(), n);
    resizeList(r.getVIPTop(), n);
    resizeList(r.getCharmTop(), n);
    resizeList(r.getBackGround(), n);
    resizeList(r.getIconShowPic(), n);
    resizeList(r.getVipStatus(), n);
}

// The resume header shared by Msg::ResumeGame and Msg::MatchResume up to the open hand.
void readResumeHeader(GameStartData& r) {
    // Nothing is checked between these sixteen reads. The values go into the caller's local copy,
    // and the checks that follow in the callers keep a short frame from reaching the stored
    // record.
    r.setGamePlayId(FrameRead::i32());
    r.setPlayTimeOut(FrameRead::i16());
    r.setNextPlayUserID(FrameRead::i32());
    r.setLordId(FrameRead::i32());
    r.setBasePokers(FrameRead::text());
    r.setBankScore(FrameRead::i8());
    r.setGameStatus(FrameRead::i8());
    r.setLastPlayerID(FrameRead::i32());
    r.setSoureLastCards(FrameRead::text());
    r.setLastPokers(FrameRead::text());
    r.setBoomCount(FrameRead::i8());
    r.setLaizi(FrameRead::i8());
    r.setTaskNum4Award(FrameRead::i16());
    r.setPlayedNum4Award(FrameRead::i16());
    // Only the value 1 counts as true; any other number gives false.
    r.setMingPai(FrameRead::i8() == 1);
    r.setRecordCardFlag(FrameRead::i8());
}

// The card-counter entries, the doubling time-out and the two card strings after them.
bool readResumeCards(GameStartData& r, const char* reader) {
    int n = FrameRead::i16();
    // Each entry is one byte, so a counter of 20 entries needs at least 20 bytes more. The check
    // comes before the loop, so an announced number that the frame cannot hold adds no entries.
    if (!FrameRead::countFits(n, 1, reader, "the card counter")) return false;
    std::vector<int> entries;
    for (int i = 0; i < n; ++i) entries.push_back(FrameRead::i8());
    r.setRecordCardData(entries);
    r.setDoubleTime(FrameRead::i16());
    r.setPlayerPoker(FrameRead::text());
    r.setDiscoverCard(FrameRead::text());
    // False makes the caller stop before it takes a player count from a frame that has already run
    // out.
    return !FrameRead::overrun();
}

// Identity rows 1 to 11 of every reader.
void readIdentityHead(GameStartData& r, size_t i) {
    // The two cash amounts and the win percentage travel as texts and are stored that way. Index i
    // must lie within lists already sized by resizeSharedLists.
    r.getPlayerIds()[i] = FrameRead::i32();
    r.getPlayerNickNames()[i] = FrameRead::text();
    r.getPlayerIcons()[i] = FrameRead::i32();
    r.getpPlayerIconFrames()[i] = FrameRead::i32();
    r.getPlayerVips()[i] = FrameRead::i8();
    r.getPlayerCashs()[i] = FrameRead::text();
    r.getEnterCashs()[i] = FrameRead::text();
    r.getWinPercent()[i] = FrameRead::text();
    r.getTotalPlay()[i] = FrameRead::i32();
    r.getTitle()[i] = FrameRead::text();
    r.getRegion()[i] = FrameRead::text();
}

// Identity rows 12 to 16 of the two resume readers.
void readIdentityResume(GameStartData& r, size_t i) {
    // These five fields are on the wire only for a resume. The match start has no such fields and
    // writes fixed values into the same lists instead.
    r.getQiangDizhus()[i] = FrameRead::i8() == 1;
    r.getDoubleScoreFlag()[i] = FrameRead::i8();
    r.getForbidTalk()[i] = FrameRead::i8() == 1;
    r.getKeepWin()[i] = FrameRead::i16();
    r.getCardNum()[i] = FrameRead::i16();
}

// A hand's record is read into a copy of the stored one (what the wire does not carry stays) and
// stored only when the frame was whole.
GameStartData& storedHand() { return ZQDataManager::getInstance()->m_startData; }
}  // namespace

void NetRecvExecute::parseResumeGame() {
    static const char* const kReader = "NetRecvExecute::parseResumeGame";
    ZQDataManager* data = ZQDataManager::getInstance();
    GameRoom& room = data->m_curGameRoom;
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    GameStartData rec = storedHand();
    rec.setResume(true);
    // This frame carries neither the game id nor the base, so both are taken from the current
    // room; the match start reads its own from the frame.
    rec.setGameId(room.getGameId());
    rec.setFortuneBase(room.getFortuneBase());

    readResumeHeader(rec);
    if (!readResumeCards(rec, kReader)) return;
    int count = FrameRead::i8();
    // The head is checked first, since a count read from a short frame means nothing, and only a
    // count that passes may size the lists.
    if (!FrameRead::whole(kReader, "the resume head") || !playerCountFits(count, kReader)) return;
    rec.setPlayerCount(count);
    resizeSharedLists(rec, count);
    // Sized separately because this is the one reader that gets the zone win streaks.
    resizeList(rec.getZoneKeepWin(), count);

    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(rec, i);
        readIdentityResume(rec, i);
        // The value is 32 bits wide here but 16 bits in both match readers, which is why it is
        // read outside the shared identity helpers.
        rec.getFan()[i] = FrameRead::i32();
        rec.getOfficeGrade()[i] = FrameRead::i32();
    }

    // The flag and the description concern other managers, so they wait in locals until the frame
    // has been read to its end.
    int privateFlag = FrameRead::i8();
    std::string desc = FrameRead::text();
    readOfficeAndStats(rec, count, "MsgGlobalFilter::parseResumeGame------officeLevel = %d");

    UserData* user = UserData::getInstance();
    std::vector<MagicUseInfo> used;
    int own = user->getUserID();
    for (int j = 0; j < count; ++j) {
        int k = FrameRead::i8();
        // One prop in use takes 4 + 4 + 1 + 1 = 10 bytes, so 3 props need 30. The number is
        // checked anew for every player.
        if (!FrameRead::countFits(k, 10, kReader, "a player's props in use")) return;
        for (int q = 0; q < k; ++q) {
            MagicUseInfo info;
            info.FID = FrameRead::i32();
            info.value1 = FrameRead::i32();
            info.value2 = FrameRead::i8();
            info.useCount = FrameRead::i8();
            // The props of all players must be read to keep the position in the frame, but only
            // the player's own are kept.
            if (rec.getPlayerIds()[size_t(j)] == own) used.push_back(info);
        }
    }
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = FrameRead::i8();
    for (int j = 0; j < count; ++j) rec.getZoneKeepWin()[size_t(j)] = FrameRead::i16();
    // Up to this point only locals have changed, so a return here leaves the stored hand and the
    // managers as they were.
    if (!FrameRead::whole(kReader, "the resumed hand")) return;
    // Only a server holding this session gives its hand back.
    ZQNetWorkManager::getInstance()->onSessionMessage();

    GameStartData& stored = storedHand();
    // From here on the stored record is used, not the local copy, which ends with this call while
    // the table logic is given a pointer.
    stored = rec;
    // Replaces the whole list; it becomes empty when the frame shows no props in use for the
    // player.
    user->magicUseVector = used;
    if (stored.getRecordCardFlag() == 1) logic->setpIsThisRoundResume(true);
    if (privateFlag != 0) {
        logic->setCurRoomType(RoomPlay::Private);
        logic->setCurRoomBase(room.getFortuneBase());
        std::vector<std::string> f = StringTool::split(desc, ",");
        size_t n = f.size();
        applyPrivateRoomHead(f);
        // Each field has its own length check, so a shorter description sets just what it
        // contains. With ten fields the play count, the turn and the type name are set, and the
        // two times keep their earlier values.
        if (n > 7) invite->setPlayCount(toInt(f[7]));
        if (n > 8) invite->setCurPlayTurn(toInt(f[8]));
        if (n > 9) invite->setPlayTypeName(f[9]);
        if (n > 10) invite->setInviteWaitTime(toInt(f[10]));
        if (n > 11) invite->setInviteLastTime(toInt(f[11]));
    } else {
        logic->setCurRoomType(room.getPlayType());
        logic->setCurRoomBase(room.getFortuneBase());
    }

    global->setCurGameId(stored.getGameId());
    global->setCurPlayId(stored.getGamePlayId());
    // Depends on the room type set just above. A private room takes its id from the invitation
    // data, so that data has to be filled first; an ordinary hand takes it from the current room.
    if (logic->getCurRoomType() == RoomPlay::Private) {
        global->setPlayRoomId(invite->getRoomId());
        stored.setGameType(HandRecord::Private);
    } else {
        global->setPlayRoomId(room.getGZID());
        stored.setGameType(HandRecord::Ordinary);
    }

    // At the table the hand is rebuilt at once from the stored record. From another scene the
    // start type is noted before the switch, so it is in place when the table comes up.
    if (sceneType() == SceneType::Table) {
        logic->ProcessResumeGame(&stored);
    } else {
        global->setStartGameType(StartGame::ResumeHand);
        switchToTable();
    }
}

void NetRecvExecute::parseIMatchAntilordStart() {
    static const char* const kReader = "NetRecvExecute::parseIMatchAntilordStart";
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    GameStartData rec = storedHand();
    rec.setGameType(HandRecord::Match);
    // A match start opens a new hand: what only a resume carries must not survive from an earlier
    // resume (the table restores doubling badges and grabs from these).
    rec.setResume(false);

    // Unlike the resume frames, this one carries the game id and, further down, the base of the
    // hand.
    rec.setGameId(FrameRead::i32());
    rec.setGamePlayId(FrameRead::i32());
    rec.setPlayTimeOut(FrameRead::i16());
    rec.setDoubleTime(FrameRead::i16());
    rec.setFirstPlayer(FrameRead::i32());
    rec.setData(FrameRead::text());
    rec.setTaskNum4Award(FrameRead::i16());
    rec.setPlayedNum4Award(FrameRead::i16());
    rec.setFortuneBase(FrameRead::i32());
    rec.setLaizi(FrameRead::i8());
    rec.setPlayerPoker(FrameRead::text());
    rec.setMatchScoreBase(FrameRead::i32());
    int count = FrameRead::i8();
    // As in the resume, the head must be whole before the count is judged, and the count must pass
    // before it sizes the lists.
    if (!FrameRead::whole(kReader, "the match hand's head") || !playerCountFits(count, kReader)) return;
    eng::log("NetRecvExecute::parseIMatchAntilordStart---------Laizi=%d", rec.getLaizi());
    rec.setPlayerCount(count);
    resizeSharedLists(rec, count);

    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(rec, i);
        rec.getFan()[i] = FrameRead::i16();
        rec.getMatchScore()[i] = FrameRead::i32();
        rec.getOfficeGrade()[i] = FrameRead::i32();
        // The frame has no values for these five lists. They are cleared for each player because
        // the resized copy may still hold entries from the hand before.
        rec.getQiangDizhus()[i] = false;
        rec.getDoubleScoreFlag()[i] = 0;
        rec.getForbidTalk()[i] = false;
        rec.getKeepWin()[i] = 0;
        rec.getCardNum()[i] = 0;
    }
    readOfficeAndStats(rec, count, "NetRecvExecute::parseIMatchAntilordStart------officeLevel = %d");
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = FrameRead::i8();
    std::string progress = FrameRead::text();
    // The progress text is still in a local here, so a frame that fails changes neither the stored
    // hand nor the shown progress.
    if (!FrameRead::whole(kReader, "the match hand")) return;

    GameStartData& stored = storedHand();
    stored = rec;
    global->setCurPlayId(stored.getGamePlayId());
    global->setCurGameId(stored.getGameId());
    logic->setCurJinDu(progress);
    eng::log("NetRecvExecute::parseIMatchAntilordStart------str_jinDu = %s", progress.c_str());

    if (sceneType() == SceneType::Table) {
        global->setStartGameType(StartGame::AtTable);
        logic->setCurRoomType(RoomPlay::Match);
        // The multiple starts from 1 and must be set before ProcessMatchStart is given the record.
        logic->setBaseMultiple(1);
        logic->ProcessMatchStart(&stored);
    } else {
        global->setStartGameType(StartGame::MatchStart);
        logic->setCurRoomType(RoomPlay::Match);
        logic->setCurRoomBase(stored.getMatchScoreBase());
        // The table is entered two seconds later through the lobby's scheduler. In a scene that is
        // neither table nor lobby only the values above are set, and no change of scene is started
        // from here.
        if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->scheduleOnce(&LobbyScene::enterMatch, 2.0f);
    }
}

void NetRecvExecute::parseImatchAntilordResume() {
    static const char* const kReader = "NetRecvExecute::parseImatchAntilordResume";
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();

    GameStartData rec = storedHand();
    rec.setGameType(HandRecord::Match);
    // The frame carries no game id, so the constant is used here and again for the global id
    // below.
    rec.setGameId(kGameId);
    rec.setResume(true);

    readResumeHeader(rec);
    if (!readResumeCards(rec, kReader)) return;
    // The score base stands between the cards and the player count, a field the ordinary resume
    // does not have at this place.
    rec.setMatchScoreBase(FrameRead::i32());
    int count = FrameRead::i8();
    if (!FrameRead::whole(kReader, "the match resume head") || !playerCountFits(count, kReader)) return;
    rec.setPlayerCount(count);
    resizeSharedLists(rec, count);

    int own = ownUserId();
    int ownFan = 0;
    // The flag tells a player whose value really is 0 from one who is not in the list at all;
    // ownFan is 0 in both cases.
    bool ownSeen = false;
    for (int j = 0; j < count; ++j) {
        size_t i = size_t(j);
        readIdentityHead(rec, i);
        readIdentityResume(rec, i);
        rec.getFan()[i] = FrameRead::i16();
        rec.getMatchScore()[i] = FrameRead::i32();
        rec.getOfficeGrade()[i] = FrameRead::i32();
        if (rec.getPlayerIds()[i] == own) {
            ownFan = rec.getFan()[i];
            ownSeen = true;
        }
    }
    readOfficeAndStats(rec, count, "NetRecvExecute::parseImatchAntilordResume------officeLevel = %d");
    for (int j = 0; j < count; ++j) rec.getVipStatus()[size_t(j)] = FrameRead::i8();
    std::string progress = FrameRead::text();
    // Nothing outside the local record has been touched before this check, the same rule as in the
    // other two readers.
    if (!FrameRead::whole(kReader, "the resumed match hand")) return;
    // Only a server holding this session gives its hand back.
    ZQNetWorkManager::getInstance()->onSessionMessage();

    GameStartData& stored = storedHand();
    stored = rec;
    global->setCurGameId(kGameId);
    global->setCurPlayId(stored.getGamePlayId());
    // Without an own entry the multiple is left as it was rather than set to 0.
    if (ownSeen) logic->setMultiple(ownFan);
    logic->setCurJinDu(progress);
    eng::log("NetRecvExecute::parseImatchAntilordResume------str_jinDu = %s", progress.c_str());

    if (sceneType() == SceneType::Table) {
        global->setStartGameType(StartGame::AtTable);
        logic->setCurRoomType(RoomPlay::Match);
        logic->setBaseMultiple(1);
        logic->ProcessMatchResume(&stored);
    } else {
        global->setStartGameType(StartGame::MatchResume);
        logic->setCurRoomType(RoomPlay::Match);
        logic->setCurRoomBase(stored.getMatchScoreBase());
        // A resumed match goes to the table at once, while a match start waits two seconds in the
        // lobby. The room type, the base and the start type are therefore set before this call.
        switchToTable();
    }
}

// ---------------------------------------------------------------------------------------------
// Common game over

namespace {
// The shortest entry, field by field as read: user id, two empty texts (their 2-byte lengths), four
// ints, two u16 and the level.
constexpr long kGameOverEntryMinBytes = 4 + 2 + 2 + 4 * 4 + 2 * 2 + 4;
// 4 + 2 + 2 + 16 + 4 + 4 = 32. Whoever adds or removes a field in the reading loop must change the
// sum and this number together, as the count check below rests on them.
static_assert(kGameOverEntryMinBytes == 32, "one game-over entry is at least 32 bytes");
}  // namespace

void NetRecvExecute::parseCommonGameOver() {
    static const char* const kReader = "NetRecvExecute::parseCommonGameOver";
    // The engine's autorelease pool owns the object, so the early returns need no clean-up. Code
    // that keeps it beyond the current frame would have to retain it.
    GameOverCommonData* over = eng::createAutoreleased<GameOverCommonData>();
    if (!over) return;
    over->setGameId(FrameRead::i32());
    over->setGamePlayId(FrameRead::i32());
    over->setBeanTax(FrameRead::i32());
    int count = FrameRead::u16();
    if (!FrameRead::whole(kReader, "the result's head")) return;
    // The unsigned 16-bit count cannot be negative but can reach 65535. The check comes before the
    // thirteen lists are sized; 3 players need at least 3 * 32 = 96 bytes.
    if (!FrameRead::countFits(count, kGameOverEntryMinBytes, kReader, "the players' results")) return;
    over->setPlayerCount(count);
    size_t n = size_t(count);
    over->getUserIds().resize(n);
    over->getFortunes().resize(n);
    over->getTFortunes().resize(n);
    over->getChips().resize(n);
    over->getTChips().resize(n);
    over->getGamePoints().resize(n);
    over->getTGamePoints().resize(n);
    over->getGamePointLevels().resize(n);
    over->getPlayResults().resize(n);
    over->getCurrLevel().resize(n);
    // The three experience lists are sized like the rest, but the frame carries no values for
    // them, so their entries are the defaults that the resize gives.
    over->getCurrExp().resize(n);
    over->getAddExp().resize(n);
    over->getLevelExp().resize(n);

    for (size_t j = 0; j < n; ++j) {
        over->getUserIds()[j] = FrameRead::i32();
        over->getFortunes()[j] = FrameRead::text();
        over->getTFortunes()[j] = FrameRead::text();
        over->getChips()[j] = FrameRead::i32();
        over->getTChips()[j] = FrameRead::i32();
        over->getGamePoints()[j] = FrameRead::i32();
        over->getTGamePoints()[j] = FrameRead::i32();
        over->getGamePointLevels()[j] = FrameRead::u16();
        over->getPlayResults()[j] = FrameRead::u16();
        over->getCurrLevel()[j] = FrameRead::i32();
    }
    if (!FrameRead::whole(kReader, "the players' results")) return;
    // The scene is tested only after the frame has been read and checked to its end. Outside the
    // lobby the result has no further effect here.
    if (sceneType() != SceneType::Lobby) return;

    int own = ownUserId();
    for (size_t j = 0; j < n; ++j) {
        // Only the player's own entry leads to any action. If the list does not hold the player,
        // no dialog is shown and no leave request is sent.
        if (over->getUserIds()[j] != own) continue;
        UserData* user = UserData::getInstance();
        // The second fortune text is the new total and replaces the gold as it stands. The message
        // shows both texts, the first fortune text before the total.
        user->setGameGold(over->getTFortunes()[j]);
        user->setpModifyUserUi(true);
        std::string button = zqText("sure", "ButtonTxt");
        std::string message = ZQXMLManager::getInstance()->formatZQString(
            "game_result_tip", "Other", over->getFortunes()[j], over->getTFortunes()[j]);
        addToRunning(CommDialog::creatOneBtnOneMessage(button, message), 1000);
        // Sent as soon as the dialog has been added, without waiting for the player to close it.
        MsgGameCommonRequest::sendLeaveGame();
    }
}
