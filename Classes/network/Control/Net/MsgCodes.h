#pragma once
#include <string>

// The numbers carried inside messages that say what a message is about: the sub-codes of the
// generic request, the guild command and its result, the common-event kinds, the new-items kinds
// and the game id. Each is sent or read as a field of a type in MsgTypes.h; naming them here keeps
// every sender and every router on one value.

// The one game this client plays, sent in many requests.
constexpr int kGameId = 1001;

// The type code of the generic information request (Msg::RequestInfo). The id sent is the own
// user id unless a comment says otherwise.
namespace InfoCode {
enum : int {
    PhoneLogInCode = 1,     // a log-in code by text message; the id is the full phone number
    PhoneBindCode = 2,      // a code to bind the typed phone number (the id)
    PhoneConfirm = 3,       // the phone number (the id) confirmed with its code
    ProfileNickname = 5,    // the profile's nickname button; the shown player's id
    BroadcastOffer = 6,     // the paid broadcast offer
    ProfileAward = 7,       // the profile's award frame; the shown player's id
    HonourClaim = 8,        // an honour's reward
    RightCards = 10,        // the privilege cards
    RightCardClaim = 11,    // the daily reward of a privilege card
    DailyTaskList = 12,     // the daily tasks
    DailyTaskClaim = 13,    // the award of a daily task
    OfficeGiftList = 14,    // the office gift list
    GiftItemDetails = 15,   // the details of a gift item
    ProfileBasicInfo = 56,  // the shown player's basic information
    GameRecords = 58,       // the game records; the shown player's id
    SignInInfo = 65,        // the sign-in information
    SignInToday = 66,       // sign in today
    SignInMakeUp = 67,      // make up a missed day
    ItemDetails = 68,       // an item's details: the game id and the item id (the pressed picture's tag)
    HotPointRefresh = 69,   // the lobby's red dots
    FirstSignIn = 70,       // the lobby's first sign-in check
    OfficeSalary = 71,      // the office salary
    OfficeVipPage = 72,     // the office's VIP pages
    PrivilegePage = 73,     // the office's privilege pages
    OfficeTask = 74,        // the office tasks: 0 the list, 1 act on a task
    OfficeUpClosed = 75,    // the office level-up pop-up closed
    VipOpen = 76,           // the VIP window opened
    VipLevel = 77,          // the details of a VIP level
    ItemInfo = 78,          // an item's information pop-up
    OfficeLadderPage = 79,  // the office ladder's privilege pages
    VipButton = 80,         // the VIP window's button
    FundInfo = 81,          // the fund information of a kind
    FundAction = 82,        // a fund action
    FundItem = 83,          // an item of a fund
    FundGift = 84,          // the fund and office gift windows' button
    BackpackSpecialUse = 85,  // the use of item 10011301 from the backpack
    GuildHallFirst = 86,      // the new-items window while the guild hall is new
    AdReward = 89,            // the rewarded-video notices
    FacebookBind = 90,        // the Facebook binding: the text is the account and its token
    CurrencyLog = 91,         // the charge centre's gold or diamond log (Msg::CurrencyLog answers)
};
}  // namespace InfoCode

// The record kind of the user-information save (Msg::SaveUserInfo), its first number.
namespace SaveInfoKind {
enum : int {
    Location = 1,  // province, city, country and its code
    Head = 3,      // the head picture, the head frame and a third text
    Facebook = 5,  // the Facebook e-mail
};
}  // namespace SaveInfoKind

// The friend operation (Msg::FriendOperation) whose text is a private room's password: the
// invitation to the room.
constexpr int kFriendInvitationOp = 10;

// The kind of the task-list request (Msg::TaskListRequest).
namespace TaskListKind {
enum : int {
    Tasks = 2,  // asked by the table, its chat panel and the office windows' task pages
    Lobby = 3,  // asked by the lobby's bottom bar and by the backpack after an item use
};
}  // namespace TaskListKind

// The kind of the table chat request (Msg::GameChat).
namespace ChatKind {
enum : int { Phrase = 0 };  // a quick-chat phrase
}

// The sub-command of the guild command (Msg::GuildCommand).
namespace GuildOp {
enum : int {
    ListPage = 1,       // a page of the guild list
    Found = 2,          // found a guild
    Search = 3,         // search the guilds
    Rename = 4,         // rename the own guild
    Notice = 5,         // change the notice
    MemberPage = 7,     // a page of a member list
    Apply = 8,          // apply to join a guild
    Leave = 9,          // leave the own guild
    JoinPage = 10,      // a page of the join applications
    AnswerJoin = 11,    // accept (1) or refuse (2) an application
    RemoveMember = 12,  // remove a member, or leave, from the member card
    RecordPage = 13,    // a page of the daily record
    DeputyRank = 14,    // a member's deputy rank
    LevelUp = 15,       // raise the guild level
    HandOver = 16,      // hand the leadership to a member
    Benefit = 17,       // the benefit
    Contribute = 18,    // contribute
    OwnInfo = 19,       // the own guild's information
    ContribList = 20,   // the contribution list
    Mute = 21,          // mute or unmute a member: 1 when it can talk, else 2
    Bonus = 22,         // the bonus
};
}  // namespace GuildOp

// The kind of a guild management result (Msg::GuildManage): what it answers.
namespace GuildResult {
enum : int {
    Renamed = 1,
    NoticeChanged = 2,
    Applied = 3,
    Left = 4,
    JoinAnswered = 5,
    Removed = 6,
    DeputyRank = 7,
    LeveledUp = 8,
    HandedOver = 9,
    Notice10 = 10,  // answers nothing the client sent: a toast and a fresh information
    Contributed = 11,
    Muted = 12,
    Notice13 = 13,  // answers nothing the client sent: a toast and a fresh information
};
}  // namespace GuildResult

// The kind of a common event (Msg::CommonEvent).
namespace EventKind {
enum : int {
    RoomUnlocked = 1,
    Gold = 2,
    Diamonds = 3,
    Toast4 = 4,
    FriendAdded = 5,
    FriendApplied = 6,
    FriendApplication = 7,
    FriendListChanged = 8,
    BestWin = 9,
    BroadcastInvitation = 10,  // carries a private room's password
    InvitationSent = 11,
    Toast3 = 12,
    InvitedPlayerResumed = 13,
    PrivateRoomResume = 14,  // carries a private room's password
    MatchNotice = 15,
    Toast6 = 16,
    Promotion = 17,
    RoomLimits = 19,
    ActivityNotice = 20,
    OfficeSalary = 21,
    OfficePromotable = 22,
    NickPrice = 23,
    PaidBroadcast = 24,
    OfficeCardReward = 25,
    QuitReward = 26,
    ReliefGrant = 27,
    BottomCardShown = 28,
    VipTop = 29,
    VipBottom = 30,
    VipHelp = 31,
    VipTip = 32,
    AwardWaiting = 33,
    GoToAppStore = 34,
    VipAward = 35,
    VipStatus = 37,
    FundNotice = 38,
    FundAward = 39,
    FundHelp = 40,
    PrivilegeCard = 41,
    InGameAward = 42,
    FundOwned = 43,
    DailyTasksDone = 45,
    CardDialog = 46,
    Toast2 = 47,
    AdTexts = 52,
    NoticeWithAdSwitch = 53,
    FacebookBinding = 54,
};
}  // namespace EventKind

// The kind of the new-items message (Msg::NewItems) and the pop-up kinds of the reward pop-up.
namespace NewItemKind {
enum : int {
    QuitReward = 100,       // pop-up: the reward for staying
    OfficeUp = 101,         // pop-up: the office level-up (task-list form)
    ActivityNotice = 105,   // pop-up: an activity notice
    Received = 1001,        // items received: both lists credited
    CurrencyGains = 1002,   // gold and diamonds gained: toasts
    TableItemNotice = 1110, // an item notice at the card table
    DailyGiftOffice = 1114, // the daily gift by office grade
    DailyGiftVip = 1115,    // the daily gift by VIP level
    HonourReward = 1116,    // an honour's reward
    DailyTaskReward = 1117, // a daily task's reward
    OfficePack = 1118,      // an office gift pack's contents
    WinStreakAward = 1119,  // the win-streak award box at the card table
};
}  // namespace NewItemKind

// The operation of a notice-and-mail request (Msg::NoticeRequest's first value).
namespace NoticeOp {
enum : int {
    NoticeList = 1,
    Notice = 2,      // one notice's content, by id
    MailPage = 3,
    MailDetail = 4,  // one mail, by id
    ClaimMail = 5,   // a mail's attachments, by id
};
}  // namespace NoticeOp

// The operation of an activity request.
namespace ActivityOp {
enum : int { List = 0, Detail = 1, Claim = 2 };
}  // namespace ActivityOp

// The kind of a hall request: the quick start into a zone.
namespace HallKind {
enum : int { QuickStart = 2 };
}  // namespace HallKind

// The result of a root result (Msg::RootResult): done, or refused (its reason says why).
namespace RootOutcome {
enum : int { Done = 0, Refused = 1 };
}  // namespace RootOutcome

// The reason type of a match sign-up's root result that refuses it: the reason names the match.
constexpr int kSignupRefusedReason = 9;

// The reason type of a root result that answers the generic request (Msg::RequestInfo): which
// answer it is.
namespace InfoReply {
enum : int {
    Notice = 0,            // a notice on the plain toast
    CodeSent = -1,         // the log-in code went out (login screen)
    CodeRefused = -2,      // the log-in code was refused (login screen)
    FramedNotice = 2,      // a notice on the framed toast, whatever the result
    PhoneBound = 3,        // the answer to a phone binding
    NoticeOnSuccess = -4,  // a notice on the framed toast, shown only for a success
    BindCodeRefused = -5,  // the binding code was refused: the profile's countdown stops
};
// How an unrouted line names a reason type.
inline std::string name(int reasonType) { return "generic result " + std::to_string(reasonType); }
}  // namespace InfoReply
