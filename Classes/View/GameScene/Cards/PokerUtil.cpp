/*
 * Turns received card bytes into heap-allocated cards and frees such lists again.
 */
#include "View/GameScene/Cards/PokerUtil.h"
#include <cstddef>
#include "View/GameScene/Cards/PokerObject.h"

std::vector<PokerObject*>* PokerUtil::getSeverData(char* bytes, int length) {
    auto* list = new std::vector<PokerObject*>();
    if (!bytes || length < 1) return list;
    list->reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if ((b >> 4) == 5) {
            if ((b & 0x0F) == 1) b = 0x5E;
            else if ((b & 0x0F) == 2) b = 0x5F;
            bytes[i] = static_cast<char>(b);
        }
        // The card compares itself with the wildcard rank at this point, so that rank must already
        // be set.
        list->push_back(new PokerObject(b, true));
    }
    return list;
}

void PokerUtil::DeletePokerVectory(std::vector<PokerObject*>** list) {
    if (!list || !*list) return;
    // The vector holds plain pointers, so the cards are deleted before it.
    for (PokerObject* card : **list) delete card;
    delete *list;
    *list = nullptr;
}
