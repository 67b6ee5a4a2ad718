#pragma once
#include <string>

// Private-room requests.
class MsgInviteGameRequest {
public:
    virtual ~MsgInviteGameRequest() = default;

    static void sendHallReq(int a, int b);                                                // 6.1.16
    static void sendEnterInviteRoom(const std::string& password);                         // 6.1.51
    static void sendCreateInviteRoom(int a, int b, int c);                                // 6.1.52
    static void sendRoomUserAction(int zone, int room, int user, int action, int extra);  // 6.1.55
    static void sendGetBuddyListReq();                                                    // 1.1.70
};
