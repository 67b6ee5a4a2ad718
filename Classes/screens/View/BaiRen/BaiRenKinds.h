#pragma once

// The numbers the hundred-player mode's messages carry to say what they are about. Naming them
// keeps the senders, the readers and the routers on one value; no byte sent changes.

// The mode byte of the entry request and its reply: the hundred-player mode. The lobby ignores
// the other mode the server knows.
namespace WanRenMode {
enum : int { Hundred = 1, Other = 2 };
}

// The play type the mode stores on an accepted entry and finds again in a bet reply.
constexpr int kWanRenPlayType = 11;

// The last value of the mode's quick-charge request.
constexpr int kWanRenQuickChargeTail = 2;

// The result byte of the entry reply.
namespace WanRenEnter {
enum : int {
    Entered = 1,       // the table's state follows
    GoldShort = 9,     // not enough gold to enter
    WaitLastGame = 10, // the last round still runs
    Full = 11,         // the room is full
};
}

// The action code of the mode's logic action (Msg::WanRenLogicAction).
namespace WanRenAction {
enum : int {
    Leave = 1,         // leave the mode
    Results = 2,       // the results history
    SitDown = 3,       // sit on the seat the parameter names
    NoSeatList = 8,    // the players without a seat
    JackpotInfo = 9,   // the jackpot's information
    AfterCharge = 10,  // sent after every charge result
};
}

// The sit-down or stand-up reply: its action and its result.
namespace WanRenSeat {
enum : int { SitDownAction = 1 };
enum : int { Done = 1, HasBet = 8, GoldShort = 9 };
}

// The answer of a list or bet reply that carries something: accepted.
constexpr int kWanRenAccepted = 1;

// The jackpot kind of the round result: the jackpot opened in this round.
constexpr int kJackpotOpened = 2;

// The jackpot mode of the settlement pop-up.
namespace JackpotMode {
enum : int {
    Ordinary = 0,  // an ordinary settlement
    NoShare = 1,   // a jackpot settlement the own player won nothing from
    Share = 2,     // a jackpot settlement the own player won from
};
}

// The own outcome of a round, as the settlement pop-up shows it.
namespace RoundOutcome {
enum : int { Draw = 0, Win = 1, Lose = 2 };
}

// The mode's wait flag: while it waits for the last round, the table's messages stay unread.
namespace WanRenWait {
enum : int { None = 0, LastGame = 2 };
}

// The mode's state: whether the table's state has been read since entering.
namespace WanRenState {
enum : int { NotEntered = 0, Entered = 1 };
}
