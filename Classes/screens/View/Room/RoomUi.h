#pragma once
#include "BaseCore/UiBuild.h"

// The room, match and private-room windows' section of the text table.
namespace RoomUi {
constexpr const char* kSection = "RoomListLayer";
}  // namespace RoomUi
