#pragma once
#include <string>

class GameRoom;
class RoomListLayer;
class InviteFightLayer;

// The lobby's readers and openers of the room, match and private-room messages: the lobby hub
// calls them by message type (LobbyScene's operations of the same names hand on to them), and they
// read the message being dispatched, store what it carries and open, refresh or feed the windows
// of this folder. The windows live on the running lobby scene (room chooser, tag 1031) and on its
// main view (match chooser 1003, private-room window 1004).
class RoomLobbyReaders {
public:
    // Msg::RoomList: the room lists into the room store. A block of exactly one room starts the game in
    // it at once; reading ends there, so no later block reaches the lobby that is being left.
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

    // The lobby's start of a game in a room (the one-room block).
    static void LobbyStartGame(GameRoom* room);

    // The main view's openers.
    static void openRoomListNomal(int playType);
    static void openMatchRoomList(bool request, int count);
    static InviteFightLayer* openInviteFight();
    // Refreshes the open match chooser (and with it an open match dialog) after the player's data
    // or a match changed.
    static void updateRoomList();

    // Msg::MatchDetail and Msg::PageText go to the match chooser, Msg::InviteRoomInfo and
    // Msg::EnterRoomNotify to the private-room window; false when the type is none of these.
    static bool onDataReceiver(int type);
    // Root results: Msg::HallRequest, Msg::InviteRoomInfo, Msg::InviteRoomCreated and Msg::JoinInviteRoom go
    // to the private-room window; a refused Msg::MatchSignup (reason type 9, "matchId|message") closes that
    // match's dialog and shows the message. False when the type is none of these.
    static bool onRootDataReceiver(int type, int userId, int result, const std::string& reason, int reasonType);

    // The windows, when open.
    static RoomListLayer* roomChooser();
    static RoomListLayer* matchChooser();
    static InviteFightLayer* inviteWindow();

    static constexpr int kMatchChooserTag = 1003;
    static constexpr int kInviteWindowTag = 1004;
};
