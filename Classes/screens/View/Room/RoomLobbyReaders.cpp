/*
 * Turns the lobby's network replies about rooms, matches, chests and private rooms into records,
 * and applies several of them to stored data and windows. The record readers pull fields one after
 * another through the FrameRead calls, which share one read position, so every field must be read
 * in wire order even when its value is dropped. Each reader reports with a bool whether its reply
 * could be read. The parse functions further down call a reader first and leave at once on false;
 * otherwise they update the game zone held by ZQDataManager, then the views, which may be absent.
 */
#include "View/Room/RoomLobbyReaders.h"
#include "View/Room/RoomKinds.h"
#include <memory>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgMatchRequest.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Social/FriendRow.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "View/Room/RoomListLayer.h"
#include "View/Room/RoomUi.h"
#include "base/Console.h"

using namespace FrameRead;

namespace {

// Gives null whenever the running scene is not the lobby, so callers test the result before use
// and a reply arriving in another scene simply skips the view work.
MainViewLayer* mainView() {
    LobbyScene* lobby = runningAs<LobbyScene>();
    return lobby ? lobby->getpMainView() : nullptr;
}

// A stored room list opens or refreshes the chooser: through the office window when it is open
// (it asked), else through the lobby's main view.
void openRoomList(int playType) {
    // Both office classes are looked up under the same tag, so the type asked for tells them
    // apart. Only the first one found is told; with neither window nor main view present, nothing
    // opens and the stored list stays as it is.
    if (auto* older = findWindow<OfficeLayer>(LobbyTag::Office))
        older->openRoomListNomal(playType);
    else if (auto* newer = findWindow<OfficeLayerNew>(LobbyTag::Office))
        newer->openRoomListNomal(playType);
    else if (MainViewLayer* view = mainView())
        view->openRoomListNomal(playType);
}

// One room of a Msg::RoomList block, in wire order.
GameRoom readRoom(int gameId) {
    GameRoom room;
    GameRoom* r = &room;
    r->setGameId(gameId);
    // Each read sits in its own statement because the order of the calls is the wire order.
    // Putting several reads into the arguments of one call would leave their order to the
    // compiler. The office level is not set here: its byte comes after the last room of the block,
    // so roomList fills it in.
    r->setGZID(i32());
    r->setName(text());
    r->setZoneWin(i8());
    r->setStatus(i8());
    r->setDescription(text());
    r->setAcount(u16());
    r->setPlayerCount(u16());
    r->setPlayType(u16());
    r->setMultiple(u16());
    r->setEnterFortune(i32());
    r->setZoneType(u16());
    r->setInvite(i8());
    r->setFortuneBase(i32());
    i32();  // the point base: never filled by this reply, the record keeps 0
    r->setLevelMinLimit(i32());
    r->setLevelMaxLimit(i32());
    r->setPresentBean(i8());
    r->setPlayedCount(u16());
    r->setTableFee(i32());
    r->setRecordCardFalg(i8());
    r->setAntiCheatFlag(i8());
    r->setLockFlag(i8());
    r->setRoomMaxFortune(i32());
    r->setRoomAwardInfo(text());
    return room;
}

// The least bytes of an entry of each list, to bound a count before its entries are read.
constexpr long kBlockBytes = 10;
// A text counts as 2 bytes, the least it can take. The fields of readRoom add up to 57 that way,
// and the office-level byte that follows the block's rooms makes 58. Adding or removing a field in
// a reader means changing its constant too; one set too high would turn down valid short entries.
constexpr long kRoomBytes = 58;  // with its half-grade byte
// Covers the fixed part of an entry only. The win-type byte is left out because it is sent just
// for the entries that are kept, not for each one.
constexpr long kMatchBytes = 43;
constexpr long kWinnerBytes = 2;
constexpr long kPlayerBytes = 10;
constexpr long kHandBytes = 10;
constexpr long kScoreBytes = 8;
constexpr long kAwardBytes = 6;
constexpr long kPagePartBytes = 4;
constexpr long kChestBytes = 11;
constexpr long kChestItemBytes = 17;
// 4 for the id, 2 for a text and 2 for the leader count. The id and mark pair that each room also
// has after the whole list is not included.
constexpr long kLeaderRoomBytes = 8;
constexpr long kLeaderBytes = 20;
constexpr long kRoomTypeBytes = 7;
constexpr long kRoomLevelBytes = 8;
constexpr long kFriendBytes = 18;

// Copies each entry into its own heap object, so the list outlives the local reply it was made
// from. The vector and its elements are all made with new and nothing here frees them: whoever
// takes the returned pointer takes on both. An empty input still gives a valid, empty list.
template <class T>
std::vector<T*>* heapCopies(const std::vector<T>& entries) {
    auto* list = new std::vector<T*>();
    list->reserve(entries.size());
    for (const T& e : entries) list->push_back(new T(e));
    return list;
}

// Looks among the People matches first and the Time matches second, and stops at the first hit.
// The kind is written only when a match is found, so a caller must give it a starting value.
MatchRoom* findMatch(int matchId, int* kind = nullptr) {
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    if (MatchRoom* m = zone.getMatchRoomByID(MatchKind::People, matchId)) {
        if (kind) *kind = MatchKind::People;
        return m;
    }
    if (MatchRoom* m = zone.getMatchRoomByID(MatchKind::Time, matchId)) {
        if (kind) *kind = MatchKind::Time;
        return m;
    }
    return nullptr;
}

}  // namespace

RoomListLayer* RoomLobbyReaders::roomChooser() { return findWindow<RoomListLayer>(LobbyTag::RoomList); }

// Unlike the room chooser, this window is sought as a direct child of the main view. The cast
// gives null both when no child has the tag and when the child is of another type.
RoomListLayer* RoomLobbyReaders::matchChooser() {
    MainViewLayer* view = mainView();
    return view ? dynamic_cast<RoomListLayer*>(view->getChildByTag(kMatchChooserTag)) : nullptr;
}

InviteFightLayer* RoomLobbyReaders::inviteWindow() {
    MainViewLayer* view = mainView();
    return view ? dynamic_cast<InviteFightLayer*>(view->getChildByTag(kInviteWindowTag)) : nullptr;
}


// ---------------------------------------------------------------------------------------------
// The record readers

bool RoomLobbyReaders::roomList(std::vector<RoomBlock>& blocks) {
    // On false the list may still hold the blocks read before the failure, so a caller must not
    // use it then.
    const char* const kReader = "LobbyScene::parseRoomListData";
    blocks.clear();
    const int count = u16();
    if (!countFits(count, kBlockBytes, kReader, "the room list")) return false;
    for (int b = 0; b < count; ++b) {
        RoomBlock block;
        block.gameId = i32();
        i32();
        const int rooms = u16();
        // Checked before the room count is acted on, so that a zero coming from a failed read is
        // not taken for the empty block that ends the list.
        if (!whole(kReader, "a block of the room list")) return false;
        // A block without rooms ends the reply: the blocks before it stand.
        if (rooms == 0) break;
        if (!countFits(rooms, kRoomBytes, kReader, "a block of the room list")) return false;
        block.rooms.reserve(size_t(rooms));
        for (int i = 0; i < rooms; ++i) block.rooms.push_back(readRoom(block.gameId));
        // The office levels come as a run of bytes after all rooms of the block, one per room in
        // the same order, hence a second loop instead of a read inside readRoom.
        for (GameRoom& r : block.rooms) r.setOfficeLevl(i8());
        if (!whole(kReader, "a block of the room list")) return false;
        blocks.push_back(std::move(block));
    }
    return true;
}

bool RoomLobbyReaders::matchList(MatchListReply& r) {
    const char* const kReader = "LobbyScene::parseIMatchListResp";
    r = MatchListReply();
    const int gameId = i32();
    const std::string curTime = text();
    const int count = i16();
    if (!countFits(count, kMatchBytes, kReader, "the match list")) return false;
    // Counts the entries sent, including those that land in neither list below, so it can exceed
    // the two list sizes together. A negative count runs no loop and is reported as 0.
    r.count = count > 0 ? count : 0;
    for (int i = 0; i < count; ++i) {
        MatchRoom m;
        m.setGameId(gameId);
        m.setCurTime(curTime);
        m.setMatchID(i32());
        m.setMatchtype(i8());
        m.setBeginType(i8());
        m.setMatchPartCount(i8());
        m.setMatchName(text());
        m.setHot(i8());
        m.setMatchTime(text());
        m.setSignupTerm(text());
        m.setSignupPlayer(i32());
        m.setSignupFlag(i8());
        m.setWaitTime(StringTool::stringToLongLong(text()));
        m.setIntervalTime(i32());
        m.setTicketFID(i32());
        m.setCurPlayingPlayer(i32());
        m.setTableFee(i32());
        m.setEntryFortune(i32());
        m.setBaseFan(i16());
        // The match type decides the list; the begin type is only carried, and where the two
        // disagree the match type holds.
        const int type = m.getMatchtype();
        // An entry of any other type goes into neither list, yet it has been read in full, which
        // keeps the next entry aligned. With types People, timed, other, People, the lists get two
        // and one entries, and three win-type bytes follow.
        if (type == MatchType::People)
            r.kind1.push_back(m);
        else if (type >= MatchType::FirstTimed && type <= MatchType::LastTimed)
            r.kind2.push_back(m);
    }
    // One win-type byte per kept entry, grouped by kind.
    for (MatchRoom& m : r.kind1) m.setWinType(i8());
    // The People bytes must be used up before these. Swapping the loops, or changing which types
    // are kept above, would give matches the wrong win type.
    for (MatchRoom& m : r.kind2) m.setWinType(i8());
    return whole(kReader, "the match list");
}

bool RoomLobbyReaders::signupResult(SignupReply& r) {
    r.matchId = i32();
    r.action = i8();
    r.result = i8();
    r.wait = StringTool::stringToLongLong(text());
    return whole("LobbyScene::parseIMatchSignupResp", "the sign-up result");
}

// Only the fifth field is wanted. The four before it are read to reach it, and the one after it so
// that the final check covers the entire notice.
bool RoomLobbyReaders::matchBegin(std::string& message) {
    i8();
    i32();
    text();
    i32();
    message = text();
    i32();
    return whole("LobbyScene::parseIMatchBeginNotify", "the match-begin notice");
}

bool RoomLobbyReaders::signupCount(int& matchId, int& signedUp) {
    matchId = i32();
    signedUp = i32();
    return whole("LobbyScene::parseIMatchSignupNotify", "the sign-up count");
}

bool RoomLobbyReaders::lastWinners(std::vector<std::string>& names) {
    const char* const kReader = "LobbyScene::parseIMatchLastWinList";
    names.clear();
    const int count = i16();
    if (!countFits(count, kWinnerBytes, kReader, "the last winners")) return false;
    for (int i = 0; i < count; ++i) names.push_back(text());
    return whole(kReader, "the last winners");
}

bool RoomLobbyReaders::roomPlayList(RoomPlayListStruct& record, const char* reader) {
    // Starts from an empty record because the loops below append. On a false return it may be
    // partly filled, which is why parseRoomPlayList reads into a local one.
    record = RoomPlayListStruct();
    record.GamezoneID = i32();
    record.RoomID = i32();
    record.TimeStr = text();
    record.RoomInfoStr = text();
    const int users = i16();
    if (!countFits(users, kPlayerBytes, reader, "the room's players")) return false;
    const int own = UserData::getInstance()->getUserID();
    const int right = GameLogicManager::getInstance()->getRightUserId();
    const int left = GameLogicManager::getInstance()->getLeftUserId();
    for (int i = 0; i < users; ++i) {
        const int id = i32();
        std::string nick = text();
        const int total = i32();
        // The position is worked out from the ids placed so far, before this one goes in, and then
        // used for all three vectors so that one index means one player throughout. With ids 10
        // and 20 in place and position 1 returned for 30, the ids become 10, 30, 20, and name and
        // total go in at 1 as well.
        const size_t at = RoomPlayListStruct::seatPosition(record.UserID, id, own, right, left);
        record.UserID.insert(record.UserID.begin() + long(at), id);
        record.NickName.insert(record.NickName.begin() + long(at), nick);
        record.TScore.insert(record.TScore.begin() + long(at), total);
    }
    record.UserCount = int(record.UserID.size());
    const int hands = i16();
    if (!countFits(hands, kHandBytes, reader, "the room's hands")) return false;
    for (int h = 0; h < hands; ++h) {
        // PlayId, FirstPlayerID, count, UserId2 and Score each gain one element per hand, so the
        // same index reads the same hand in all of them. A hand without scores still adds its
        // empty lists.
        record.PlayId.push_back(i32());
        record.FirstPlayerID.push_back(i32());
        const int n = i16();
        if (!countFits(n, kScoreBytes, reader, "a hand's scores")) return false;
        record.count.push_back(n > 0 ? n : 0);
        std::vector<int> ids, scores;
        for (int k = 0; k < n; ++k) {
            const int id = i32();
            const int score = i32();
            // Seats are ordered anew from this hand's own ids, by the same rule as the totals,
            // since the scores may arrive in a different player order.
            const size_t at = RoomPlayListStruct::seatPosition(ids, id, own, right, left);
            ids.insert(ids.begin() + long(at), id);
            scores.insert(scores.begin() + long(at), score);
        }
        record.UserId2.push_back(ids);
        record.Score.push_back(scores);
    }
    record.PlayCount = int(record.PlayId.size());
    return whole(reader, "the room's score record");
}

bool RoomLobbyReaders::matchDetail(MatchDetailReply& r) {
    const char* const kReader = "MatchInfoDialog::parseIMatchInfoResp";
    r = MatchDetailReply();
    r.matchId = i32();
    r.name = text();
    r.matchTime = text();
    r.signupTerm = text();
    r.beginPlayer = i32();
    r.signupPlayer = i32();
    r.matchtype = i8();
    r.beginType = i8();
    r.partCount = i8();
    r.signupFlag = i8();
    r.waitTime = StringTool::stringToLongLong(text());
    r.gradeLimit = i32();
    const int awards = i16();
    if (!countFits(awards, kAwardBytes, kReader, "the match's awards")) return false;
    for (int i = 0; i < awards; ++i) {
        // The three award vectors grow together: index i holds the first place, last place and
        // text of one award.
        r.awardFrom.push_back(i16());
        r.awardTo.push_back(i16());
        r.awardText.push_back(text());
    }
    // These three values are not kept, but they stand before the last byte and must be read to
    // reach it.
    i32();
    text();
    text();
    r.gradeHalf = i8();
    return whole(kReader, "the match detail");
}

bool RoomLobbyReaders::pageText(PageTextReply& r) {
    const char* const kReader = "MatchInfoDialog::parseExchangeTextInfo";
    r = PageTextReply();
    r.type = i8();
    text();
    const int parts = i16();
    if (!countFits(parts, kPagePartBytes, kReader, "the page")) return false;
    for (int i = 0; i < parts; ++i) {
        // Each part is a pair of texts, and only the second goes into the page.
        text();
        r.contents.push_back(text());
    }
    return whole(kReader, "the page");
}

bool RoomLobbyReaders::chestList(std::vector<PlayBoxStruct>& chests) {
    const char* const kReader = "RoomChestLayer::onDataReciver";
    chests.clear();
    i32();
    i32();
    const int n = i16();
    if (!countFits(n, kChestBytes, kReader, "the chest list")) return false;
    for (int i = 0; i < n; ++i) {
        PlayBoxStruct c;
        c.kind = i32();
        c.flag = i8();
        c.text = text();
        c.count = i32();
        chests.push_back(c);
    }
    return whole(kReader, "the chest list");
}

bool RoomLobbyReaders::chestOpened(ChestOpenedReply& r) {
    const char* const kReader = "RoomChestLayer::onOpenChestReciver";
    r = ChestOpenedReply();
    i32();
    i16();
    text();
    // Set before the prize count is checked, so it can be filled in even when the prizes fail to
    // read.
    r.remaining = i16();
    const int n = i16();
    if (!countFits(n, kChestItemBytes, kReader, "the chest's prizes")) return false;
    for (int i = 0; i < n; ++i) {
        PropCanSaleListStruct item;
        item.extraText1 = text();
        item.itemId = i32();
        item.itemCount = i32();
        item.extraNumber1 = i32();
        i8();
        item.itemPic = text();
        r.items.push_back(item);
    }
    return whole(kReader, "the chest's prizes");
}

bool RoomLobbyReaders::topForRoom(RoomLeadersReply& r) {
    const char* const kReader = "RoomListLayer::parseTopForRoom";
    r = RoomLeadersReply();
    i32();
    const int rooms = i16();
    if (!countFits(rooms, kLeaderRoomBytes, kReader, "the rooms' leaders")) return false;
    std::vector<int> ids;
    for (int i = 0; i < rooms; ++i) {
        const int gzid = i32();
        text();
        const int leaders = i16();
        if (!countFits(leaders, kLeaderBytes, kReader, "a room's leaders")) return false;
        std::vector<RankInfoListCell> rows;
        for (int k = 0; k < leaders; ++k) {
            RankInfoListCell c;
            c.no = i32();
            c.userID = i32();
            c.nickName = text();
            c.iconShow = text();
            c.iconID = i32();
            c.vip = i8();
            c.vipLapsed = i8();
            c.iconFramePic = text();
            rows.push_back(c);
        }
        // Every room sent is noted here, repeats included, because the pairs below come one per
        // room sent. For a repeated id the rows of its first appearance are kept.
        ids.push_back(gzid);
        if (!r.leaders.count(gzid)) r.leaders[gzid] = rows;
    }
    // The second part of the reply has one id and mark per room, with the id taken from the wire
    // again. The last room with a mark above 0 wins: pairs (7, 0), (8, 1), (9, 2) leave 9. With no
    // such mark the field keeps its initial value.
    for (size_t i = 0; i < ids.size(); ++i) {
        const int gzid = i32();
        const int mark = i32();
        if (mark > 0) r.flaggedRoom = gzid;
    }
    return whole(kReader, "the rooms' leaders");
}

bool RoomLobbyReaders::inviteRoomInfo(InviteRoomOffer& offer) {
    const char* const kReader = "InviteFightLayer::parseInviteRoomInfo";
    offer = InviteRoomOffer();
    const int types = i16();
    if (!countFits(types, kRoomTypeBytes, kReader, "the room types")) return false;
    for (int i = 0; i < types; ++i) {
        InviteRoomTypeStruct t;
        // The index is the entry's position in the reply, not a value sent with it.
        t.index = i;
        t.zoneId = i32();
        t.playType = i8();
        t.playTypeName = text();
        offer.types.push_back(t);
    }
    const int levels = i16();
    if (!countFits(levels, kRoomLevelBytes, kReader, "the room levels")) return false;
    for (int i = 0; i < levels; ++i) {
        InviteRoomLevelStruct l;
        l.index = i;
        l.cashType = i8();
        l.cashAmount = i32();
        l.levelCode = i8();
        l.handCount = i16();
        offer.levels.push_back(l);
    }
    return whole(kReader, "the private-room offer");
}

// Keeps none of the fields; the result tells only whether the notice could be read to its end.
bool RoomLobbyReaders::enterRoomNotice() {
    i32();
    i32();
    i8();
    i32();
    i8();
    text();
    i8();
    i32();
    i32();
    text();
    text();
    i32();
    text();
    text();
    i8();
    i32();
    return whole("InviteFightLayer::parseEnterRoomNotify", "the enter-room notice");
}

bool RoomLobbyReaders::invitableFriends(FriendPageReply& r) {
    const char* const kReader = "InviteFriendLayer::onDataReceiver";
    r.kind = i8();
    r.total = i16();
    i16();
    // Count and friends are cleared before any return, so a reused reply never shows the friends
    // of an earlier page.
    r.count = 0;
    r.friends.clear();
    if (!whole(kReader, "the friend page")) return false;
    // A page of another kind counts as success with no friends, and the rest of it stays unread.
    // Callers have to look at the kind, not just the result, before treating the page as an empty
    // friend list.
    if (r.kind != kInvitableFriendsKind) return true;
    const int count = i16();
    if (!countFits(count, kFriendBytes, kReader, "the friend page")) return false;
    r.count = count;
    for (int i = 0; i < count; ++i) r.friends.pushBack(FriendRow::readPlayer(true));
    // The office levels follow all the friend entries, one byte each, in the same order.
    for (FriendData* f : r.friends) f->setmOfficeLevel(i8());
    return whole(kReader, "the friend page");
}

// ---------------------------------------------------------------------------------------------
// Room list

void RoomLobbyReaders::parseRoomListData() {
    std::vector<RoomBlock> blocks;
    // A failure in any block drops the whole reply, including blocks that were read well, so no
    // room is started or stored from it.
    if (!roomList(blocks)) return;
    for (const RoomBlock& block : blocks) {
        if (block.rooms.size() == 1) {
            // A one-room block starts that room at once and is not stored; the blocks after it
            // are still stored.
            GameRoom room = block.rooms.front();
            // LobbyStartGame takes a pointer to a room it may change, while the block is const
            // here, so it is handed a local copy.
            if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->LobbyStartGame(&room);
            continue;
        }
        // The whole block is stored under the play type of its last room. Storing comes before
        // opening because openRoomList passes on only the play type, not the rooms.
        const int playType = block.rooms.back().getPlayType();
        ZQDataManager::getInstance()->m_gameZone.setGameRooms(playType, heapCopies(block.rooms));
        openRoomList(playType);
    }
}

// ---------------------------------------------------------------------------------------------
// Match list and match replies

void RoomLobbyReaders::parseIMatchListResp() {
    MatchListReply reply;
    if (!matchList(reply)) return;
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    // Both lists are replaced even when one came back empty, so matches of an earlier reply do not
    // linger. This happens before the view opens, and also when there is no main view.
    zone.setMatchRooms(MatchKind::People, heapCopies(reply.kind1));
    zone.setMatchRooms(MatchKind::Time, heapCopies(reply.kind2));
    if (MainViewLayer* view = mainView()) view->openMatchRoomList(false, reply.count);
}

void RoomLobbyReaders::parseIMatchSignupResp() {
    SignupReply r;
    if (!signupResult(r)) return;
    eng::log("LobbyScene parseIMatchSignupResp----->> matchId = %d,action = %d,result = %d", r.matchId, r.action,
             r.result);
    if (r.result == Signup::Done) {
        int kind = 0;
        // The stored match is updated before the view is fetched, so its sign-up flag is right
        // even if the lobby is not showing. A match id found in neither list changes no record,
        // but the view below is still told.
        if (MatchRoom* m = findMatch(r.matchId, &kind)) {
            if (r.action == Signup::SignUpAction) {
                m->setSignupFlag(1);
                // Only Time matches take over the wait from the reply; a People match keeps the
                // value it had.
                if (kind == MatchKind::Time) m->setWaitTime(r.wait);
            } else {
                m->setSignupFlag(0);
            }
        }
        MainViewLayer* view = mainView();
        if (!view) return;
        if (r.action == Signup::SignUpAction)
            view->onMatchReqCallBack(r.matchId);
        else
            ZQToast::makeText(zqText("room_quitSuccess", RoomUi::kSection), 0.8f);
        view->updateRoomList();
        return;
    }
    // From here on the request has failed. A failed withdrawal gets one general message whatever
    // the code; only sign-ups go on to the messages by code.
    if (r.action != Signup::SignUpAction) {
        ZQToast::makeText(zqText("room_quitFail", RoomUi::kSection), 0.8f);
        return;
    }
    // The result codes with a message of their own. Result 7 gives the key room_requestFail_code7,
    // while 6 is not listed and keeps room_requestFail. A code added here needs a text under the
    // matching key.
    static const int kListed[] = {1, 4, 5, 7, 9, 10, 11, 12, 13};
    std::string key = "room_requestFail";
    for (int code : kListed)
        if (code == r.result) key = "room_requestFail_code" + std::to_string(code);
    ZQToast::makeText(zqText(key, RoomUi::kSection), 0.8f);
    if (r.result == Signup::ListOutdated) MsgMatchRequest::sendIMatchListReq(MatchList::Kind, MatchList::From);
}

void RoomLobbyReaders::parseIMatchBeginNotify() {
    std::string message;
    if (matchBegin(message)) ZQToast::makeText(message, 5.0f);
}

void RoomLobbyReaders::parseIMatchSignupNotify() {
    int matchId = 0, signedUp = 0;
    if (!signupCount(matchId, signedUp)) return;
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    // Both kinds are tried, unlike in findMatch, so an id present in both lists has its count
    // updated in each.
    if (MatchRoom* m = zone.getMatchRoomByID(MatchKind::People, matchId)) m->setSignupPlayer(signedUp);
    if (MatchRoom* m = zone.getMatchRoomByID(MatchKind::Time, matchId)) m->setSignupPlayer(signedUp);
    if (MainViewLayer* view = mainView()) view->updateRoomList();
}

void RoomLobbyReaders::parseIMatchLastWinList() {
    std::vector<std::string> names;
    lastWinners(names);
}

// ---------------------------------------------------------------------------------------------
// Private rooms

void RoomLobbyReaders::parseRoomPlayList(RoomPlayListStruct& held) {
    RoomPlayListStruct record;
    // The held record is overwritten only after a complete read; a failed reply leaves the
    // previous one in place and opens no window.
    if (!roomPlayList(record, "LobbyScene::parseRoomPlayList")) return;
    held = record;
    // Each record opens a further window above any open one.
    if (LobbyInviteRecordLayer* window = LobbyInviteRecordLayer::createWithData(held)) {
        window->setPosition(eng::Vec2::ZERO);
        addToRunning(window, 1000);
    }
}
