#pragma once
#include <map>
#include <string>
#include <vector>
#include "Control/Data/FriendData.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/MatchRoom.h"
#include "Control/Data/PropCanSaleListStruct.h"
#include "Control/Data/RankInfoListCell.h"
#include "View/Room/InviteRoomLevelStruct.h"
#include "View/Room/InviteRoomTypeStruct.h"
#include "View/Room/PlayBoxStruct.h"
#include "View/Room/RoomPlayListStruct.h"
#include "base/RefVector.h"

class RoomListLayer;
class InviteFightLayer;

// The lobby's readers of the room, match and private-room messages: the lobby hub calls them by
// message type (LobbyScene's operations of the same names hand on to them), and they read the
// message being dispatched, store what it carries and open, refresh or feed the windows of this
// folder through the lobby's own openers (its start of a game, the main view's and the office
// window's). The windows live on the running lobby scene (room chooser, tag 1031) and on its
// main view (match chooser 1003, private-room window 1004).
//
// Every reply of the rooms is read first, whole, into a plain record by one of the record readers
// below; each returns false, with the frame dropped and its one log line, when the frame is cut
// short or announces more entries than it carries. Only a record read whole is acted on.
class RoomLobbyReaders {
public:
    // Msg::RoomList: the room lists into the room store. A block of exactly one room starts the game in
    // it at once (LobbyScene::LobbyStartGame) and is not stored.
    static void parseRoomListData();
    // Msg::MatchList: the match lists of both kinds.
    static void parseIMatchListResp();
    // Msg::MatchSignupResult, Msg::MatchBegin, Msg::MatchSignupCount, Msg::MatchLastWinners.
    static void parseIMatchSignupResp();
    static void parseIMatchBeginNotify();
    static void parseIMatchSignupNotify();
    static void parseIMatchLastWinList();
    // Msg::RoomPlayList: refills the lobby's private-room score record and shows a copy of it in a
    // further record window on the running scene. A list cut short leaves the record as it was.
    static void parseRoomPlayList(RoomPlayListStruct& held);

    // The windows, when open.
    static RoomListLayer* roomChooser();
    static RoomListLayer* matchChooser();
    static InviteFightLayer* inviteWindow();

    static constexpr int kMatchChooserTag = 1003;
    static constexpr int kInviteWindowTag = 1004;

    // ---- the records and their readers

    // Msg::RoomList: the blocks up to the first without rooms (which ends the reply).
    struct RoomBlock {
        int gameId = 0;
        std::vector<GameRoom> rooms;
    };
    static bool roomList(std::vector<RoomBlock>& blocks);

    // Msg::MatchList: the entries by kind (begin type 1; begin types 2 to 4); others are let go.
    struct MatchListReply {
        int count = 0;  // as announced; 0 for a negative count
        std::vector<MatchRoom> kind1, kind2;
    };
    static bool matchList(MatchListReply& reply);

    // Msg::MatchSignupResult.
    struct SignupReply {
        int matchId = 0, action = 0, result = 0;
        long long wait = 0;
    };
    static bool signupResult(SignupReply& reply);
    // Msg::MatchBegin: the notice shown to the player.
    static bool matchBegin(std::string& message);
    // Msg::MatchSignupCount.
    static bool signupCount(int& matchId, int& signedUp);
    // Msg::MatchLastWinners: the winners' texts (nothing of them is kept).
    static bool lastWinners(std::vector<std::string>& names);

    // Msg::RoomPlayList, the players and each hand's entries in seat order (own player first, the
    // right-hand neighbour second, the left-hand one last), as the lobby and the table show it.
    static bool roomPlayList(RoomPlayListStruct& record, const char* reader);

    // Msg::MatchDetail.
    struct MatchDetailReply {
        int matchId = 0;
        std::string name, matchTime, signupTerm;
        int beginPlayer = 0, signupPlayer = 0, matchtype = 0, beginType = 0, partCount = 0, signupFlag = 0;
        long long waitTime = 0;
        int gradeLimit = 0, gradeHalf = 0;
        std::vector<int> awardFrom, awardTo;
        std::vector<std::string> awardText;
    };
    static bool matchDetail(MatchDetailReply& reply);
    // Msg::PageText: the page's kind (2 the rules) and its parts in order.
    struct PageTextReply {
        int type = 0;
        std::vector<std::string> contents;
    };
    static bool pageText(PageTextReply& reply);

    // Msg::ChestList, Msg::ChestOpened.
    static bool chestList(std::vector<PlayBoxStruct>& chests);
    struct ChestOpenedReply {
        int remaining = 0;
        std::vector<PropCanSaleListStruct> items;
    };
    static bool chestOpened(ChestOpenedReply& reply);

    // Msg::TopForRoom: each room's leaders by room id (the first list of a room stands) and the
    // room marked for the guide (-1: none).
    struct RoomLeadersReply {
        std::map<int, std::vector<RankInfoListCell>> leaders;
        int flaggedRoom = -1;
    };
    static bool topForRoom(RoomLeadersReply& reply);

    // Msg::InviteRoomInfo: the private-room types and levels on offer, in arrival order.
    struct InviteRoomOffer {
        std::vector<InviteRoomTypeStruct> types;
        std::vector<InviteRoomLevelStruct> levels;
    };
    static bool inviteRoomInfo(InviteRoomOffer& offer);
    // Msg::EnterRoomNotify outside the table: its first sixteen fields, read and let go.
    static bool enterRoomNotice();

    // Msg::FriendPage of the friends who can be invited into the room (list kind 9); a page of
    // another kind is read no further than its kind. The count as announced: 0 says there is
    // nobody to invite, a negative one reads as no entries.
    struct FriendPageReply {
        int kind = 0, total = 0, count = 0;
        eng::Vector<FriendData*> friends;
    };
    static bool invitableFriends(FriendPageReply& reply);
};
