#pragma once

class BaiRenInfos;
class SocketClient;

// The player records that several hundred-player messages carry in the same layout.
namespace bairenread {

// A seated player: id, name, grade (i16), head, gold, seat (i8), office level (i8).
BaiRenInfos* readSeated(SocketClient& s);
// A jackpot winner: id, name, head, winnings, grade (i16), office level (i8).
BaiRenInfos* readWinner(SocketClient& s);

}  // namespace bairenread
