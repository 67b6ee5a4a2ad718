#pragma once

// The room list.
class MsgLobbyRequest {
public:
    virtual ~MsgLobbyRequest() = default;

    // Msg::RoomListRequest; the landlord game's id 1001 is written whatever the first argument.
    static void requestRoomDatas(int game, int roomType);
};
