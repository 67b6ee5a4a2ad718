/*
 * Declares the static senders for private rooms: the hall query, joining by password, creating a
 * room, acting on a user in a room and fetching the friends list. The class holds no state, so no
 * instance is needed.
 */
#pragma once
#include <string>

// Private-room requests.
class MsgInviteGameRequest {
public:
    virtual ~MsgInviteGameRequest() = default;

    static void sendHallReq(int a, int b);                                                // Msg::HallRequest
    static void sendEnterInviteRoom(const std::string& password);                         // Msg::JoinInviteRoom
    static void sendCreateInviteRoom(int a, int b, int c);                                // Msg::CreateInviteRoom
    static void sendRoomUserAction(int zone, int room, int user, int action, int extra);  // Msg::RoomUserAction
    static void sendGetBuddyListReq();                                                    // Msg::InvitableFriends
};
