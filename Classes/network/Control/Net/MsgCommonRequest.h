#pragma once
#include <string>

// Requests of the lobby's services: player information and profile, props and backpack, notices
// and mail, activities, office tasks, the hall, broadcasts, the lottery wheel, leaderboards, the
// guild, and the generic information request 1.1.1.
class MsgCommonRequest {
public:
    virtual ~MsgCommonRequest() = default;

    // Player information and profile.
    static void sendRequestInfo(long long id, int code, int p1, int p2, const std::string& text);       // 1.1.1
    static void sendRequestInfoSigin(long long id, int code, int p1, int p2, const std::string& text);  // 1.1.1
    static void sendRequestMediaURL(int a, int id, int c, int d);                                       // 1.1.6
    static void sendRequestNickName(const std::string& nickname);                                       // 1.1.4
    static void sendRequestGender(int gender);                                                          // 1.1.4
    static void sendSaveLocation(const char* province, const char* city, const char* country,
                                 const char* countryCode);  // 1.1.46 kind 1
    static void sendRequestHeadInfoSave(const std::string& head, const std::string& frame,
                                        const std::string& third);                              // 1.1.46 kind 3
    static void sendSaveFBInfo(const std::string& text, const std::string& second);             // 1.1.46 kind 5
    static void sendRequestIconList(int kind);                                                  // 1.1.65
    static void sendBuddyInfoReq(int operation, int a, int b, int c, const std::string& text);  // 1.1.64
    static void sendBigHorn(int kind, const std::string& text);                                 // 1.1.49
    static void sendUserLevelUp(int a);                                                         // 1.1.72
    static void sendOfficeInfoList();                                                           // 1.1.75
    static void sendGameTaskList(int a, int kind);                                              // 1.1.76
    static void sendRequestChestList(int a, int kind, int c);                                   // 1.1.60

    // Props, backpack and wheel.
    static void sendMagicStoreReq(int store);                                         // 17.11.1
    static void sendBuyMagicReq(int a, int b, int c, int d);                          // 17.3.1
    static void sendUsedMagic(int a, int b);                                          // 17.3.14
    static void sendSaleAllPropReq();                                                 // 17.11.5
    static void sendBackpackList(int store, const std::string& text);                 // 17.3.6
    static void sendBackpackItemSaleReq(int item, int count);                         // 17.3.8
    static void sendBackpackUseInfo();                                                // 17.3.12
    static void sendItemUseReq(int item);                                             // 17.3.10
    static void sendItemUseReq2(int item, int b, const std::string& text);            // 17.3.10
    static void sendTurnplateReq(int operation, int value, const std::string& text);  // 17.10.1

    // Notices, activities, hall and leaderboards.
    static void sendNoticeList(int action, int id, int start, int count);                                 // 4.1.1
    static void sendRequestActivity(int operation, int a, int b, int c, int d, const std::string& text);  // 8.1.1
    static void sendHallReq(int kind, int zone);                                                          // 6.1.16
    static void sendTopScoreList(int kind, int board, int start, int count);                              // 3.1.1
    static void sendGuildCommand(char subCommand, int a, int b, int value, std::string& text);            // 3.1.28

    // A guild command awaits its reply; the next one waits up to 7 s for it.
    static bool m_IsOnSendGuildCommnad;
    // Whole seconds (monotonic) of the last guild command sent.
    static long long m_SendGuildCommnadTick;
};
