#pragma once
#include <string>

// One game type offered for a new private room.
struct InviteRoomTypeStruct {
    int index = 0;  // place in arrival order
    int zoneId = 0;
    int playType = 0;  // RoomKind::Classic or RoomKind::Wildcard
    std::string playTypeName;
};
