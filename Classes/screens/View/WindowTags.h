#pragma once
#include "BaseCore/WidgetTags.h"

// Tags of the screens' windows that receivers find by tag. Each space is its own: the same number means
// different windows on the lobby scene, on the table scene and on the table's popup layer.

// Windows of the lobby hub and the global handlers, children of the running scene.
namespace LobbyTag {
constexpr int PropShop = 1001;         // PropShopLayer
constexpr int Friends = 1002;          // FriendLayer
constexpr int Backpack = 1003;         // BackpackLayer; on the main view: the room chooser's match list
constexpr int SignIn = 1004;           // SignInLayer
constexpr int Profile = 1005;          // UserInfoLayer2
constexpr int Notices = 1007;          // NoticeLayer
constexpr int ChargeCentre = 1008;     // ChargeLayer
constexpr int Mail = 1009;             // MailLayer
constexpr int RoomChest = 1010;        // RoomChestLayer
constexpr int Guild = 1011;            // GuildLayer
constexpr int GuildMember = 1012;      // GuildMemberLayer
constexpr int GuildNameEdit = 1013;    // GuildNameEditLayer
constexpr int GuildNoticeEdit = 1014;  // GuildNoticeEditLayer
constexpr int GuildContrib = 1015;     // GuildContribListLayer
constexpr int GuildLevelUp = 1016;     // GuildLevelUpLayer
constexpr int GuildDailyRecord = 1017; // GuildDailyRecordLayer
constexpr int Activities = 1018;       // ActivityLayer
constexpr int Office = 1019;           // OfficeLayerNew, or the older OfficeLayer
constexpr int RewardPopup = 1020;      // NewMagicLayer
constexpr int Leaderboards = 1021;     // RankLayer
constexpr int Fund = 1022;             // FundLayer
constexpr int OfficeGiftPacks = 1023;  // OfficeGiftLayer
constexpr int GiftPacks = 1024;        // GiftBagLayer
constexpr int Vip = 1025;              // VipLayer
constexpr int PrivilegeCards = 1029;   // TequanLayer
constexpr int FirstCharge = 1030;      // FirstChargeLayer
constexpr int RoomList = 1031;         // RoomListLayer
constexpr int PrizeWheel = 1032;       // TurnplateLayer, draw order 300, named "turnplateLayer"
constexpr int FastCharge = 1033;       // GameFastChargeLayer
constexpr int PrivateInvite = 29;      // the private-room invitation on the lobby scene
constexpr int MainView = 101;          // MainViewLayer, the lobby scene's landscape
constexpr int ReliefGrant = 10101011;  // BrokeHelpLayer, added by the common event in any scene
}  // namespace LobbyTag

// Children of the table scene.
enum TableChildTag : int {
    kTableShareButton = 3,         // share button beside the private-room password notice
    kTableBackground = 150,        // GameBgLayer
    kTableDialog = 151,            // one-button dialog (root result, big win)
    kTableChatButton = 152,        // ChatLayer
    kTableLaiziChooser = 153,      // LaiziCardsTable
    kTableMatchPromotion = 154,    // match promotion mark
    kTableMatchNotice = 155,       // match notice
    kTableMatchNotice2 = 156,      // one-line match notice
    kTableMatchTipsToast = 157,    // match tips toast
    kTableMatchRanking = 158,      // match ranking panel
    kTableInvitePassword = 164,    // private-room password notice
    kTableInviteEnd = 165,         // private-room end, removal or join-failure notice
    kTableInviteWindow = 167,      // InviteFightLayer
    kTableNoFriendNotice = 168,    // no friend joined
    kTableInviteBar = 169,         // voice bar of a private room
    kTableOfficeTaskPanel = 178,   // OfficeTaskLayer
    kTableRoomInfo = 183,          // RoomInfo
    kTableWaitAnimation = 200,     // shuffle animation before a hand
    kTableChatBubble = 1000,       // TalkDialog of an opponent
    kTableFriends = 1002,          // FriendLayer
    kTableUserInfo = 1005,         // UserInfoLayer2
    kTableOffice = 1019,           // OfficeLayer (on the running scene)
    kTableReliefGrant = 10101011,  // relief-grant window (on the running scene)
};

// Buttons of the table's charge windows, on the window's background, that the table's press
// handlers tell apart by tag.
enum TableButtonTag : int {
    kButtonQuickChargeClose = 175,    // close button of the quick-charge menu
    kButtonChargeChooserClose = 176,  // close button of the table's own charge-menu chooser
    kButtonChargePay = 10086,         // pay button of the charge-menu chooser
    kButtonVoice = 170,               // voice button of a private room's voice bar
};

// Children of the table's popup layer.
enum TablePopupTag : int {
    kPopupToast = 0,            // the controller's toast, animations, remaining cards
    kPopupSettings = 150,       // GameSetLayer
    kPopupLeave = 151,          // leave confirmation
    kPopupHandResult = 152,     // GameOverLayer
    kPopupMatchResult = 153,    // MatchResultLayer
    kPopupPlayerInfo = 154,     // GamePlayerInfo
    kPopupInviteFriends = 156,  // InviteFriendLayer
    kPopupInviteRecord = 157,   // private-room hand history
    kPopupKnockOut = 158,       // confirmation to remove a player
    kPopupInvitation = 166,     // invitation received while playing
    kPopupGuide = 184,          // choice of the first-game guide
};
