#pragma once
#include <string>

// Requests of the lobby's services: player information and profile, props and backpack, notices
// and mail, activities, office tasks, the hall, broadcasts, the lottery wheel, leaderboards, the
// guild, and the generic information request (Msg::RequestInfo).
class MsgCommonRequest {
public:
    virtual ~MsgCommonRequest() = default;

    // Player information and profile.
    static void sendRequestInfo(long long id, int code, int p1, int p2, const std::string& text);  // Msg::RequestInfo
    // The generic request with the own user id as its id (InfoCode), as most windows send it.
    static void sendOwnRequestInfo(int code, int p1 = 0, int p2 = 0, const std::string& text = std::string());
    static void sendRequestInfoSigin(long long id, int code, int p1, int p2,
                                     const std::string& text);     // Msg::RequestInfo
    static void sendRequestMediaURL(int a, int id, int c, int d);  // Msg::MediaUrlRequest
    static void sendRequestNickName(const std::string& nickname);  // Msg::UserInfoUpdate
    static void sendRequestGender(int gender);                     // Msg::UserInfoUpdate
    static void sendSaveLocation(const char* province, const char* city, const char* country,
                                 const char* countryCode);  // Msg::SaveUserInfo kind 1
    static void sendRequestHeadInfoSave(const std::string& head, const std::string& frame,
                                        const std::string& third);                   // Msg::SaveUserInfo kind 3
    static void sendSaveFBInfo(const std::string& text, const std::string& second);  // Msg::SaveUserInfo kind 5
    static void sendRequestIconList(int kind);                                       // Msg::IconListRequest
    static void sendBuddyInfoReq(int operation, int a, int b, int c, const std::string& text);  // Msg::FriendOperation
    static void sendBigHorn(int kind, const std::string& text);                                 // Msg::BigHorn
    static void sendUserLevelUp(int a);                                                         // Msg::LevelUp
    static void sendOfficeInfoList();                          // Msg::OfficeInfoRequest
    static void sendGameTaskList(int a, int kind);             // Msg::TaskListRequest
    static void sendRequestChestList(int a, int kind, int c);  // Msg::ChestRequest

    // Props, backpack and wheel.
    static void sendMagicStoreReq(int store);                                         // Msg::PropStoreRequest
    static void sendBuyMagicReq(int a, int b, int c, int d);                          // Msg::BuyProp
    static void sendUsedMagic(int a, int b);                                          // Msg::UseTableScene
    static void sendSaleAllPropReq();                                                 // Msg::SellAll
    static void sendBackpackList(int store, const std::string& text);                 // Msg::BackpackRequest
    static void sendBackpackItemSaleReq(int item, int count);                         // Msg::SellItem
    static void sendBackpackUseInfo();                                                // Msg::ActivePropsRequest
    static void sendItemUseReq(int item);                                             // Msg::UseItem
    static void sendItemUseReq2(int item, int b, const std::string& text);            // Msg::UseItem
    static void sendTurnplateReq(int operation, int value, const std::string& text);  // Msg::TurnplateRequest

    // Notices, activities, hall and leaderboards.
    static void sendNoticeList(int action, int id, int start, int count);  // Msg::NoticeRequest
    static void sendRequestActivity(int operation, int a, int b, int c, int d,
                                    const std::string& text);                                   // Msg::ActivityRequest
    static void sendHallReq(int kind, int zone);                                                // Msg::HallRequest
    static void sendTopScoreList(int kind, int board, int start, int count);                    // Msg::TopScoreRequest
    static void sendGuildCommand(char subCommand, int a, int b, int value, std::string& text);  // Msg::GuildCommand

    // A guild command awaits its reply; the next one waits up to 7 s for it.
    static bool m_IsOnSendGuildCommnad;
    // Whole seconds (monotonic) of the last guild command sent.
    static long long m_SendGuildCommnadTick;
};
