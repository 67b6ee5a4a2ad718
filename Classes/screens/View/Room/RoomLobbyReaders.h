#pragma once
#include <string>

class RoomListLayer;
class InviteFightLayer;

// The lobby's readers of the room, match and private-room messages: the lobby hub calls them by
// message type (LobbyScene's operations of the same names hand on to them), and they read the
// message being dispatched, store what it carries and open, refresh or feed the windows of this
// folder through the lobby's own openers (its start of a game, the main view's and the office
// window's). The windows live on the running lobby scene (room chooser, tag 1031) and on its
// main view (match chooser 1003, private-room window 1004).
class RoomLobbyReaders {
public:
    // Msg::RoomList: the room lists into the room store. A block of exactly one room starts the game in
    // it at once (LobbyScene::LobbyStartGame); reading ends there, so no later block reaches the
    // lobby that is being left.
    static void parseRoomListData();
    // Msg::MatchList: the match lists of both kinds.
    static void parseIMatchListResp();
    // Msg::MatchSignupResult, Msg::MatchBegin, Msg::MatchSignupCount, Msg::MatchLastWinners.
    static void parseIMatchSignupResp();
    static void parseIMatchBeginNotify();
    static void parseIMatchSignupNotify();
    static void parseIMatchLastWinList();
    // Msg::RoomPlayList: the private-room score record, shown in a record window on the running scene.
    static void parseRoomPlayList();

    // The windows, when open.
    static RoomListLayer* roomChooser();
    static RoomListLayer* matchChooser();
    static InviteFightLayer* inviteWindow();

    static constexpr int kMatchChooserTag = 1003;
    static constexpr int kInviteWindowTag = 1004;
};
