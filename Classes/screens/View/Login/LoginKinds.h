#pragma once

// The numbers the login screen keeps to say how it was reached.

// How the login screen was reached (GameGlobalDataManager's log-in-from type): first, which may
// log on by itself, or back from a game or a log-out, which waits for a press.
namespace LoginFrom {
enum : int { First = 0, Returned = 1 };
}
