#include "View/Room/RoomChestLayer.h"
