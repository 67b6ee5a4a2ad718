#pragma once
#include <string>
#include <vector>

// The score record of a private room, read from one room play list: the players with their
// totals and, per hand, each player's score. The player lists and each hand's lists are in seat
// order (own player, right-hand neighbour, left-hand neighbour), the lists of one level parallel.
struct RoomPlayListStruct {
    int GamezoneID = 0;
    int RoomID = 0;
    std::string TimeStr;
    std::string RoomInfoStr;  // "play-type name,base fortune,hands"
    int UserCount = 0;
    std::vector<int> UserID;
    std::vector<std::string> NickName;
    std::vector<int> TScore;
    int PlayCount = 0;
    std::vector<int> PlayId;
    std::vector<int> FirstPlayerID;
    std::vector<int> count;
    std::vector<std::vector<int>> UserId2;
    std::vector<std::vector<int>> Score;

    // Where an entry of this user goes in a list of user ids already placed: the own player at the
    // front; the right-hand neighbour at the front when the list is empty or holds only the
    // left-hand neighbour, else second; anyone else at the end.
    static size_t seatPosition(const std::vector<int>& placed, int userId, int ownId, int rightId, int leftId) {
        if (userId == ownId) return 0;
        if (userId == rightId) {
            return placed.empty() || (placed.size() == 1 && placed[0] == leftId) ? 0 : 1;
        }
        return placed.size();
    }
};
