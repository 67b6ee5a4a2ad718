/*
 * Turns plain values into seat positions, seat numbers, display texts and card layouts;
 * ownPosition's result is the input of seatsAround.
 */
#include "View/GameScene/Seats/SeatRules.h"
#include <cstdio>
#include <cstdlib>
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "View/GameScene/Cards/kWeightValue.h"

namespace SeatRules {

int ownPosition(const std::vector<int>& playerIds, int ownUserId) {
    for (size_t i = 0; i < playerIds.size(); ++i)
        if (playerIds[i] == ownUserId) return int(i);
    return -1;
}

SeatPositions seatsAround(int own) {
    SeatPositions p;
    p.own = own;
    // Own 0 gives left 2 and right 1, own 2 gives left 1 and right 0. The input has to be 0..2, so
    // a -1 from ownPosition must be ruled out first.
    p.left = own == 0 ? 2 : own - 1;
    p.right = own > 1 ? 0 : own + 1;
    return p;
}

int inviteRightSeat(int ownSeat) { return ownSeat >= 3 ? 1 : ownSeat + 1; }

int inviteLeftSeat(int ownSeat) { return ownSeat <= 1 ? 3 : ownSeat - 1; }

std::string pointsText(long long value) {
    // The magnitude only picks the text; the number shown keeps its sign and is cut toward zero,
    // so -250000 shows -25 in the ten-thousands text.
    const long long magnitude = value < 0 ? -value : value;
    ZQXMLManager* table = ZQXMLManager::getInstance();
    if (magnitude > 99999999)
        return table->formatZQString("Invite_Room_UserCash_Hundred_Million_Fmt", "Other", int(value / 100000000));
    if (magnitude > 99999)
        return table->formatZQString("Invite_Room_UserCash_Million_Fmt", "Other", int(value / 10000));
    return table->formatZQString("Invite_Room_UserCash_Fmt", "Other", int(value));
}

std::string getTimeString(int seconds) {
    char text[32];
    // 3725 gives 01:02:05. Hours do not wrap into days: 90000 gives 25:00:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

OutLayout outLayoutFor(int handType, int count) {
    switch (handType) {
        case HandType::Bomb:
        case HandType::SoftBomb:
        case HandType::WildcardBomb:
        case HandType::FourWithTwo:
        case HandType::FourWithTwoPairs:
            return OutLayout::Fan;
        case HandType::Three:
            return OutLayout::Spread;
        case HandType::ThreeWithOne:
            // 7 cards still spread, 8 go in a row.
            return count <= 7 ? OutLayout::Spread : OutLayout::Row;
        case HandType::ThreeWithPair:
            return count <= 9 ? OutLayout::Spread : OutLayout::Row;
        default:
            return OutLayout::Row;
    }
}

}  // namespace SeatRules
