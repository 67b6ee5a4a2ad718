#pragma once
#include <string>
#include <vector>

// The small decision rules of the table's seats and panels, kept apart from the nodes so that
// each is a plain function of its inputs.
namespace SeatRules {

// Positions of the three seats in a start message's player list.
struct SeatPositions {
    int own = 0;
    int left = 2;
    int right = 1;
};
// The own position is the first entry equal to the own user id (-1 when there is none); the left
// opponent sits at the previous position and the right one at the next, cyclically over three.
int ownPosition(const std::vector<int>& playerIds, int ownUserId);
SeatPositions seatsAround(int ownPosition);

// Private-room seat numbers 1..3: the right opponent holds the next number, the left the previous.
int inviteRightSeat(int ownSeat);
int inviteLeftSeat(int ownSeat);

// Points of matches and private rooms: the plain, the ten-thousands or the hundred-millions text.
std::string pointsText(long long value);

// "%02d:%02d:%02d" of hours, minutes and seconds.
std::string getTimeString(int seconds);

// Layout of an opponent's played cards by hand type and card count.
enum class OutLayout { Fan, Spread, Row };
OutLayout outLayoutFor(int handType, int count);

// The entry of a per-seat list, or the fallback when the list is too short.
template <class T>
T entryOr(const std::vector<T>& list, int index, T fallback) {
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : fallback;
}

}  // namespace SeatRules
