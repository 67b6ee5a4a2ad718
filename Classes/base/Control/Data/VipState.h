#pragma once

// A player's VIP status as the records carry it: with any other value than Lapsed a VIP grade
// shows bright (the red name, the lit badge).
namespace VipState {
enum : int { Active = 0, Lapsed = 1 };
}
