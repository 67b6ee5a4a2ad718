#pragma once
#include <string>
#include "Control/Data/GameRoom.h"

// One game type offered for a new private room.
struct InviteRoomTypeStruct {
    int index = 0;  // place in arrival order
    int zoneId = 0;
    int playType = 0;  // RoomPlay::Classic or RoomPlay::Wildcard
    std::string playTypeName;
};
