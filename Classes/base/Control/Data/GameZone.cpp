/*
 * Keeps the room lists and match lists of a zone by key and owns both the lists and their entries.
 * Lists may share entries, and keys may share a list, so storing and clearing both work out what
 * is still held before deleting. The lookups return pointers into this storage, which stop being
 * valid once their list is replaced or the zone is cleared.
 */
#include "Control/Data/GameZone.h"
#include <set>

namespace {

template <class T>
using ListMap = std::map<int, std::vector<T*>*>;

// Deletes a dropped list and those of its entries that no kept list still holds, each once.
template <class T>
void dropList(std::vector<T*>* old, const ListMap<T>& kept, const std::vector<T*>* incoming) {
    if (!old) return;
    std::set<T*> stillHeld;
    for (const auto& kv : kept) {
        if (kv.second && kv.second != old) stillHeld.insert(kv.second->begin(), kv.second->end());
    }
    // Entries carried over into the new list survive: replacing {A, B} with {B, C} deletes only A.
    if (incoming) stillHeld.insert(incoming->begin(), incoming->end());
    std::set<T*> deleted;
    for (T* entry : *old) {
        // Skips nulls and held entries, and the failed insert catches an entry listed twice, which
        // would otherwise be deleted twice.
        if (!entry || stillHeld.count(entry) || !deleted.insert(entry).second) continue;
        delete entry;
    }
    delete old;
}

template <class T>
void storeList(ListMap<T>& map, int key, std::vector<T*>* list) {
    auto it = map.find(key);
    if (it != map.end()) {
        // Storing the same list again must change nothing, or the list being stored would be
        // freed.
        if (it->second == list) return;
        std::vector<T*>* old = it->second;
        // Erased before the search below, which would otherwise find old under its own key, take
        // it as shared and never free it.
        map.erase(it);
        // Another key holding the very same list keeps it.
        bool shared = false;
        for (const auto& kv : map) shared = shared || kv.second == old;
        if (!shared) dropList<T>(old, map, list);
    }
    // A null list therefore just removes the key.
    if (list) map[key] = list;
}

template <class T>
void clearAll(ListMap<T>& map) {
    // Sets make each shared list or entry appear once, so nothing is deleted twice.
    std::set<std::vector<T*>*> lists;
    std::set<T*> entries;
    for (const auto& kv : map) {
        if (!kv.second) continue;
        lists.insert(kv.second);
        for (T* entry : *kv.second) {
            if (entry) entries.insert(entry);
        }
    }
    map.clear();
    for (T* entry : entries) delete entry;
    for (auto* list : lists) delete list;
}

template <class T>
std::vector<T*>* findList(const ListMap<T>& map, int key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

template <class T, class Pred>
T* findFirst(const ListMap<T>& map, int key, Pred pred) {
    std::vector<T*>* list = findList(map, key);
    if (!list) return nullptr;
    for (T* entry : *list) {
        // The first match in list order wins when several entries fit.
        if (entry && pred(entry)) return entry;
    }
    return nullptr;
}

}  // namespace

GameZone::~GameZone() { ClearRoomsData(); }

std::vector<GameRoom*>* GameZone::getGameRooms(int key) const { return findList(m_gameRooms, key); }

std::vector<MatchRoom*>* GameZone::getMatchRooms(int key) const { return findList(m_matchRooms, key); }

GameRoom* GameZone::getGameRoom(int key, int multiple) const {
    return findFirst(m_gameRooms, key, [multiple](GameRoom* r) { return r->getMultiple() == multiple; });
}

GameRoom* GameZone::getRoomByGameZoonID(int key, int gzid) const {
    return findFirst(m_gameRooms, key, [gzid](GameRoom* r) { return r->getGZID() == gzid; });
}

MatchRoom* GameZone::getMatchRoomByID(int key, int matchId) const {
    return findFirst(m_matchRooms, key, [matchId](MatchRoom* m) { return m->getMatchID() == matchId; });
}

void GameZone::setGameRooms(int key, std::vector<GameRoom*>* list) { storeList(m_gameRooms, key, list); }

void GameZone::setMatchRooms(int key, std::vector<MatchRoom*>* list) { storeList(m_matchRooms, key, list); }

void GameZone::ClearRoomsData() {
    clearAll(m_gameRooms);
    clearAll(m_matchRooms);
}
