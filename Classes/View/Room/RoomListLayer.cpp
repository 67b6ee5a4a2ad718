#include "View/Room/RoomListLayer.h"
