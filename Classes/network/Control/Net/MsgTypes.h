#pragma once

// Every message type the client sends or reads, by name. A type is three bytes on the wire,
// major (the service), minor and command, and is compared as one 24-bit number: 7.1.3 is
// 0x070103. Where a request and its reply share a type, they share the name. Adding a message
// starts here: one line, in order of value, in its service's group.
#define DDZ_MESSAGE_TYPES(X)                                                                                     \
    /* Service 0: the frames every receiver knows. */                                                            \
    X(RootResult, 0x000000)  /* 0.0.0 a request's result: its type, user id, result, reason, reason type; */     \
                             /* as the answered type, logged in elsewhere */                                     \
    X(CommonEvent, 0x000007) /* 0.0.7 an event the server pushes: its kind and parameters */                     \
    /* Service 1: the player, profile, friends, office ranks, tasks and broadcasts. */                           \
    X(RequestInfo, 0x010101)         /* 1.1.1 the generic request: id, type code, two parameters, a text */      \
    X(UserInfoUpdate, 0x010104)      /* 1.1.4 the user-information update: nickname or gender */                 \
    X(MediaUrlRequest, 0x010106)     /* 1.1.6 the request for a media address */                                 \
    X(MediaUrl, 0x010107)            /* 1.1.7 a media address, opens the first-purchase offer */                 \
    X(UserResult, 0x010108)          /* 1.1.8 the user result: awards and the wealth they change */              \
    X(UserHonors, 0x010127)          /* 1.1.39 the honours of a profile */                                       \
    X(SaveUserInfo, 0x01012E)        /* 1.1.46 a kind, then what it saves: location, head and frame, Facebook */ \
    X(BigHorn, 0x010131)             /* 1.1.49 the paid broadcast: kind and text */                              \
    X(UserBasicInfo, 0x010134)       /* 1.1.52 a player's basic information */                                   \
    X(UserGameInfo, 0x010136)        /* 1.1.54 a player's game records of one play type */                       \
    X(NewItems, 0x010137)            /* 1.1.55 the items the player has just received */                         \
    X(ChestRequest, 0x01013C)        /* 1.1.60 the room chests: list them or open one */                         \
    X(ChestOpened, 0x01013D)         /* 1.1.61 the contents of an opened chest */                                \
    X(ChestList, 0x01013E)           /* 1.1.62 the room chests and their counts */                               \
    X(FriendPage, 0x01013F)          /* 1.1.63 a page of the friend list */                                      \
    X(FriendOperation, 0x010140)     /* 1.1.64 a friend operation: add, remove, gifts, invitations */            \
    X(IconListRequest, 0x010141)     /* 1.1.65 the request for the head pictures, frames or figures */           \
    X(HeadShop, 0x010142)            /* 1.1.66 the head pictures, frames or figures for sale */                  \
    X(FriendApplications, 0x010143)  /* 1.1.67 the friend applications */                                        \
    X(SignInInfo, 0x010144)          /* 1.1.68 the sign-in days and their rewards */                             \
    X(HotPoint, 0x010145)            /* 1.1.69 the red dots of the lobby's bottom bar */                         \
    X(InvitableFriends, 0x010146)    /* 1.1.70 the ids of the friends that can be invited */                     \
    X(LevelUp, 0x010148)             /* 1.1.72 the promotion request */                                          \
    X(TaskList, 0x010149)            /* 1.1.73 the office tasks and the upgrade cost */                          \
    X(OfficeInfo, 0x01014A)          /* 1.1.74 the office information: grades and salaries */                    \
    X(OfficeInfoRequest, 0x01014B)   /* 1.1.75 the request for the office information */                         \
    X(TaskListRequest, 0x01014C)     /* 1.1.76 the request for the task list of a room and kind */               \
    X(VipDesc, 0x01014D)             /* 1.1.77 the VIP descriptions */                                           \
    X(OfficePrivilegeDesc, 0x01014E) /* 1.1.78 the office privilege description */                               \
    X(ActivityNotice, 0x01014F)      /* 1.1.79 an activity notice with its rewards */                            \
    X(UserGameInfoNew, 0x010150)     /* 1.1.80 a player's game records, the newer form */                        \
    X(OfficePrivileges, 0x010151)    /* 1.1.81 the office window's privilege pages */                            \
    X(FundList, 0x010152)            /* 1.1.82 the fund list */                                                  \
    X(RightCardInfo, 0x010153)       /* 1.1.83 the privilege cards */                                            \
    X(RightCardAward, 0x010154)      /* 1.1.84 a privilege card's reward */                                      \
    X(DailyTasks, 0x010155)          /* 1.1.85 the daily tasks */                                                \
    X(OfficePacks, 0x010156)         /* 1.1.86 the office gift packs */                                          \
    X(CurrencyLog, 0x010158)         /* 1.1.88 the currency log */                                               \
    X(Broadcasts, 0x010209)          /* 1.2.9 the broadcast list the server pushes */                            \
    /* Service 2: log-on. */                                                                                     \
    X(Logon, 0x020101)        /* 2.1.1 the log-on: account, password, kind, device */                            \
    X(LogonProfile, 0x020102) /* 2.1.2 the signed-in player's profile */                                         \
    X(Logout, 0x020103)       /* 2.1.3 the log-out */                                                            \
    /* Service 3: leaderboards and the guild. */                                                                 \
    X(TopScoreRequest, 0x030101)  /* 3.1.1 the request for a leaderboard page */                                 \
    X(TopScore, 0x030102)         /* 3.1.2 a leaderboard page */                                                 \
    X(TopAward, 0x030103)         /* 3.1.3 a leaderboard's award table */                                        \
    X(TopForRoom, 0x030104)       /* 3.1.4 the leaders of every room */                                          \
    X(GuildCommand, 0x03011C)     /* 3.1.28 a guild command: sub-command and its values */                       \
    X(GuildManage, 0x03011D)      /* 3.1.29 the result of a guild command */                                     \
    X(GuildInfoList, 0x03011E)    /* 3.1.30 a list of guilds */                                                  \
    X(GuildInfo, 0x03011F)        /* 3.1.31 the own guild's information */                                       \
    X(GuildMembers, 0x030120)     /* 3.1.32 the guild's members */                                               \
    X(GuildDaily, 0x030123)       /* 3.1.35 the guild's daily record */                                          \
    X(GuildJoinList, 0x030124)    /* 3.1.36 the applications to join the guild */                                \
    X(GuildContribList, 0x030125) /* 3.1.37 the guild's contributions */                                         \
    /* Service 4: maintenance, notices and mail. */                                                              \
    X(Maintenance, 0x040000)   /* 4.0.0 the server goes into maintenance */                                      \
    X(NoticeRequest, 0x040101) /* 4.1.1 the request for notices or a mail page */                                \
    X(NoticeList, 0x040102)    /* 4.1.2 the notice list */                                                       \
    X(MailPage, 0x040103)      /* 4.1.3 a mail page */                                                           \
    X(NoticeContent, 0x040104) /* 4.1.4 a notice's content or a mail's detail */                                 \
    /* Service 6: rooms, private rooms and matches. */                                                           \
    X(LeaveGame, 0x060102)          /* 6.1.2 the player leaves the table */                                      \
    X(EnterGame, 0x060104)          /* 6.1.4 the entry into a room: room, mode, guided flag */                   \
    X(QuickStart, 0x060106)         /* 6.1.6 the quick start */                                                  \
    X(ContinueGame, 0x06010B)       /* 6.1.11 another hand at the same table */                                  \
    X(GameChat, 0x06010E)           /* 6.1.14 a table chat: kind, phrase, sender */                              \
    X(Substitute, 0x06010F)         /* 6.1.15 auto-play on or off for a seat */                                  \
    X(HallRequest, 0x060110)        /* 6.1.16 the private-room hall request */                                   \
    X(CommonGameOver, 0x060117)     /* 6.1.23 the result of a hand for every player of the table */              \
    X(RoomListRequest, 0x060123)    /* 6.1.35 the request for the rooms of a room kind */                        \
    X(RoomList, 0x060124)           /* 6.1.36 the rooms of a room kind */                                        \
    X(InviteRoomInfo, 0x060131)     /* 6.1.49 the private-room offer that fills the create form */               \
    X(InviteRoomCreated, 0x060132)  /* 6.1.50 a private room was created (a root result with its password) */    \
    X(JoinInviteRoom, 0x060133)     /* 6.1.51 the entry into a private room by its password */                   \
    X(CreateInviteRoom, 0x060134)   /* 6.1.52 the creation of a private room */                                  \
    X(RoomUserAction, 0x060137)     /* 6.1.55 a player's action in a private room */                             \
    X(RoomPlayList, 0x060138)       /* 6.1.56 the private room's hand history */                                 \
    X(EnterRoomNotify, 0x060139)    /* 6.1.57 a player entered the private room */                               \
    X(RecoveryGameNotify, 0x06013A) /* 6.1.58 the room of a game to be resumed */                                \
    X(MatchPerformance, 0x060203)   /* 6.2.3 the final result of the player's match */                           \
    X(MatchListRequest, 0x060228)   /* 6.2.40 the request for the match list */                                  \
    X(MatchList, 0x060229)          /* 6.2.41 the matches of both kinds */                                       \
    X(MatchInfoRequest, 0x06022A)   /* 6.2.42 the request for a match's detail */                                \
    X(MatchDetail, 0x06022B)        /* 6.2.43 a match's detail */                                                \
    X(MatchSignup, 0x06022C)        /* 6.2.44 the sign-up for a match, or its quit */                            \
    X(MatchLastWinners, 0x06022D)   /* 6.2.45 the last winners of a match */                                     \
    X(MatchSignupCount, 0x06022E)   /* 6.2.46 a match whose sign-up count changed */                             \
    X(MatchPlayerStatus, 0x06022F)  /* 6.2.47 the player's status in a match */                                  \
    X(MatchChampions, 0x060230)     /* 6.2.48 a match's champions */                                             \
    X(MatchGameOver, 0x060231)      /* 6.2.49 the result of a match hand */                                      \
    X(MatchBye, 0x060232)           /* 6.2.50 the player has a bye in the match */                               \
    X(MatchSignupResult, 0x060234)  /* 6.2.52 the result of a sign-up or quit */                                 \
    X(MatchBegin, 0x060235)         /* 6.2.53 a match the player signed up for begins */                         \
    /* Service 7: the landlord table. */                                                                         \
    X(GameStart, 0x070101)       /* 7.1.1 the start of a hand: seats, cards, the first caller */                 \
    X(PlayCards, 0x070103)       /* 7.1.3 cards played, or a pass */                                             \
    X(GameOver, 0x070104)        /* 7.1.4 the result of a hand */                                                \
    X(CallLord, 0x07010D)        /* 7.1.13 a call for the landlord, or its refusal */                            \
    X(GrabLord, 0x07010E)        /* 7.1.14 a grab of the landlord, or its refusal */                             \
    X(OpenHand, 0x07010F)        /* 7.1.15 a hand shown open */                                                  \
    X(DeclineOpenHand, 0x070111) /* 7.1.17 the open-hand offer refused */                                        \
    X(Doubling, 0x070112)        /* 7.1.18 a doubling, or its refusal */                                         \
    X(MatchStart, 0x070115)      /* 7.1.21 the start of a match hand */                                          \
    X(MatchResume, 0x070116)     /* 7.1.22 the resumption of a match hand */                                     \
    X(ResumeGame, 0x070117)      /* 7.1.23 the resumption of a hand */                                           \
    /* Service 8: activities. */                                                                                 \
    X(ActivityRequest, 0x080101) /* 8.1.1 an activity request: operation and its values */                       \
    X(ActivityList, 0x080102)    /* 8.1.2 the activity list */                                                   \
    X(ActivityDetail, 0x080103)  /* 8.1.3 an activity's detail */                                                \
    X(ActivityResult, 0x080104)  /* 8.1.4 the result of a claim */                                               \
    X(ActivityUpdate, 0x080105)  /* 8.1.5 the progress of the activities */                                      \
    /* Service 17: props, backpack, exchange texts, the lottery wheel and the prop store. */                     \
    X(BuyProp, 0x110301)            /* 17.3.1 the purchase of a prop */                                          \
    X(BuyPropResult, 0x110302)      /* 17.3.2 the result of a purchase */                                        \
    X(PropUseInfo, 0x110305)        /* 17.3.5 a prop thrown at the table: sender, receiver */                    \
    X(BackpackRequest, 0x110306)    /* 17.3.6 the request for the items of a store */                            \
    X(BackpackList, 0x110307)       /* 17.3.7 the items of a store */                                            \
    X(SellItem, 0x110308)           /* 17.3.8 the sale of backpack items */                                      \
    X(SellItemResult, 0x110309)     /* 17.3.9 the result of a sale */                                            \
    X(UseItem, 0x11030A)            /* 17.3.10 the use of an item */                                             \
    X(UseItemResult, 0x11030B)      /* 17.3.11 the result of an item's use */                                    \
    X(ActivePropsRequest, 0x11030C) /* 17.3.12 the request for the props in use */                               \
    X(ActiveProps, 0x11030D)        /* 17.3.13 the props in use and their remaining time */                      \
    X(UseTableScene, 0x11030E)      /* 17.3.14 the use of a table scene from the prop shop */                    \
    X(TablePropInfo, 0x11030F)      /* 17.3.15 the props of the table */                                         \
    X(GiftPackInfo, 0x110310)       /* 17.3.16 the contents of a gift pack */                                    \
    X(PageText, 0x110903)           /* 17.9.3 an exchange or page text */                                        \
    X(TurnplateRequest, 0x110A01)   /* 17.10.1 a lottery-wheel request: operation and value */                   \
    X(TurnplateResult, 0x110A02)    /* 17.10.2 the result of a spin */                                           \
    X(Turnplate, 0x110A03)          /* 17.10.3 the wheel's prizes */                                             \
    X(TurnplateHistory, 0x110A04)   /* 17.10.4 the past spins */                                                 \
    X(PropStoreRequest, 0x110B01)   /* 17.11.1 the request for a prop store's list */                            \
    X(PropStoreList, 0x110B02)      /* 17.11.2 a prop store's list */                                            \
    X(SellAll, 0x110B05)            /* 17.11.5 the sale of every sellable prop */                                \
    X(SellAllResult, 0x110B06)      /* 17.11.6 the result of selling all */                                      \
    X(SellableList, 0x110B07)       /* 17.11.7 the props that can be sold */                                     \
    /* Service 18: the connection. */                                                                            \
    X(Handshake, 0x120000) /* 18.0.0 the handshake and its reply with the channel id */                          \
    X(Heartbeat, 0x120201) /* 18.2.1 the client's heartbeat, no payload */                                       \
    /* Service 46: the hundred-player game. */                                                                   \
    X(WanRenEnter, 0x2E0101)       /* 46.1.1 the entry request */                                                \
    X(WanRenAction, 0x2E0102)      /* 46.1.2 an action: leave, history, sit down, players, jackpot */            \
    X(WanRenEnterResult, 0x2E0103) /* 46.1.3 the entry reply with the enter state */                             \
    X(WanRenSettle, 0x2E0104)      /* 46.1.4 a settlement notice, read past */                                   \
    X(WanRenSeat, 0x2E0105)        /* 46.1.5 a player sat down or stood up */                                    \
    X(WanRenAreaBets, 0x2E0106)    /* 46.1.6 the area totals and the bets that fly */                            \
    X(WanRenRoundResult, 0x2E0107) /* 46.1.7 the round result: hands, gold, jackpot */                           \
    X(WanRenBetStart, 0x2E010D)    /* 46.1.13 betting opens */                                                   \
    X(WanRenChatLine, 0x2E010E)    /* 46.1.14 a chat line of the table */                                        \
    X(WanRenBetResult, 0x2E010F)   /* 46.1.15 the reply to an own bet */                                         \
    X(WanRenBet, 0x2E0110)         /* 46.1.16 a bet: area and chip */                                            \
    X(WanRenTrend, 0x2E0111)       /* 46.1.17 the results of the last rounds */                                  \
    X(WanRenNoSeatList, 0x2E0113)  /* 46.1.19 the players without a seat */                                      \
    X(WanRenUserInfo, 0x2E0114)    /* 46.1.20 the request for a player's information */                          \
    X(WanRenUserInfoResult, 0x2E0115) /* 46.1.21 a player's information */                                      \
    X(WanRenChat, 0x2E0117)        /* 46.1.23 a chat text */                                                     \
    X(WanRenJackpotInfo, 0x2E0118) /* 46.1.24 the last jackpot winner */                                         \
    /* Service 100: charging. */                                                                                 \
    X(ChargeMenuRequest, 0x640101) /* 100.1.1 the request for a charge menu or the quick-charge menu */          \
    X(ChargeResult, 0x640103)      /* 100.1.3 the result of a charge */                                          \
    X(ChargeAddList, 0x640104)     /* 100.1.4 the older charge add list */                                       \
    X(PurchaseHistory, 0x640105)   /* 100.1.5 the purchase history */                                            \
    X(QuickChargeMenu, 0x640110)   /* 100.1.16 the quick-charge menu */                                          \
    X(ChargeOrder, 0x640112)       /* 100.1.18 a payment order, its pay report or an exchange */                 \
    X(ChargeMenu, 0x640115)        /* 100.1.21 a charge menu: its items and pay data */                          \
    /* Service 127: the server's keep-alive. */                                                                  \
    X(KeepAlive, 0x7F7F7F) /* 127.127.127 the server's keep-alive, nothing to read */

namespace Msg {

enum Type : int {
#define DDZ_MSG_ENUM(name, value) name = value,
    DDZ_MESSAGE_TYPES(DDZ_MSG_ENUM)
#undef DDZ_MSG_ENUM
};

// The catalogue name of a type ("PlayCards"), or "0x070103" style text for a type not in it.
const char* name(int type);
// Whether the type is in the catalogue.
bool isKnown(int type);

// The three bytes of a type.
constexpr int majorOf(int type) { return (type >> 16) & 0xFF; }
constexpr int minorOf(int type) { return (type >> 8) & 0xFF; }
constexpr int commandOf(int type) { return type & 0xFF; }
// The type of three bytes as they stand on the wire.
constexpr int make(int majorByte, int minorByte, int commandByte) {
    return ((majorByte & 0xFF) << 16) | ((minorByte & 0xFF) << 8) | (commandByte & 0xFF);
}

// Which messages carry a secret (a password, a verification code, a token, a payment order) that
// the log masks. A payload is the frame after its type.
enum class Way { Sent, Received };
bool carriesSecret(int type, Way way, const unsigned char* payload, long length);
// Whether the result (RootResult) of a request of this type carries that request's secret.
bool secretInResult(int answeredType);
// Whether a common event of this kind carries a secret in its text.
bool secretInEvent(int kind);

}  // namespace Msg
