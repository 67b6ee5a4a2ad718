#pragma once

// How a private room's price is paid; any other value is coins.
namespace CashType {
enum : int { Free = 0, OpenRoomPrice = 1, Diamonds = 2 };
}

// One length and price offered for a new private room.
struct InviteRoomLevelStruct {
    int index = 0;     // place in arrival order
    int cashType = 0;  // 0 free, 1 open-room price, 2 diamonds, other coins
    int cashAmount = 0;
    int levelCode = 0;  // sent back with the create request
    int handCount = 0;
};
