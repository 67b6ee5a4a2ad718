#pragma once
#include <map>
#include <vector>
#include "Control/Data/GameRoom.h"
#include "Control/Data/MatchRoom.h"

// The room store: the latest room list of every room kind and the latest match lists. It owns
// every stored list and every entry in them; pointers handed out stay valid until the list of
// that key is replaced or the store is cleared.
class GameZone {
public:
    GameZone() = default;
    GameZone(const GameZone&) = delete;  // owns its lists
    GameZone& operator=(const GameZone&) = delete;
    virtual ~GameZone();

    std::vector<GameRoom*>* getGameRooms(int key) const;
    std::vector<MatchRoom*>* getMatchRooms(int key) const;

    GameRoom* getGameRoom(int key, int multiple) const;
    GameRoom* getRoomByGameZoonID(int key, int gzid) const;
    MatchRoom* getMatchRoomByID(int key, int matchId) const;

    // Takes ownership of the list and of every entry in it; the list it replaces goes with its
    // entries. A null list only drops the key.
    void setGameRooms(int key, std::vector<GameRoom*>* list);
    void setMatchRooms(int key, std::vector<MatchRoom*>* list);

    void ClearRoomsData();

private:
    std::map<int, std::vector<GameRoom*>*> m_gameRooms;
    std::map<int, std::vector<MatchRoom*>*> m_matchRooms;
};
