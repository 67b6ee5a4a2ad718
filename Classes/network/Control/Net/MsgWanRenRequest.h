#pragma once
#include <string>

// Hundred-player mode requests.
class MsgWanRenRequest {
public:
    virtual ~MsgWanRenRequest() = default;

    // Msg::WanRenEnter; "game.sp" goes as decimal text before the text.
    static void enterWanRen(int user, int a, int b, const std::string& text);
    static void WanRenLogicAction(int room, int a, int c, int action, const std::string& text);  // Msg::WanRenAction
    static void WanRenBetReq(int gameid, int playtype, int userid, int seatid,
                             const std::string& chip);                           // Msg::WanRenBet
    static void WanRenUserInfoReq(int gameid, int senduserid, int targeuserid);  // Msg::WanRenUserInfo
    static void WanRenSendChatReq(int a, int b, const std::string& text);        // Msg::WanRenChat
};
