#pragma once
#include "View/Room/LobbyInviteRecordLayer.h"

// The older form of the private room's score record: the same record and rows as the lobby's
// window on the office dialog's picture, with a text title, its own columns and colours, and the
// room description taken from the private-room state.
// It derives from the lobby's window, itself a ZQFrameBase, to share its builder.
class InviteRecordLayer : public LobbyInviteRecordLayer {
public:
    static InviteRecordLayer* createWithData(RoomPlayListStruct record);

private:
    InviteRecordLayer();
};
