#pragma once

// Card notation for the card-rule tests and benchmark.
//   "3 3 4 5h Qs 10 SJ BJ W"
// Ranks 3..10 J Q K A 2, SJ and BJ for the jokers, W for a card of the current wildcard rank.
// An optional suit letter (s h c d, also after W); without one each rank hands out spade, heart, club, diamond
// in turn, so a text never repeats a card.

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "View/GameScene/Cards/PokerUtil.h"

inline void PrintTo(const kWeightValue& w, std::ostream* os) {
    *os << "{" << w.type << ", " << w.value << ", " << w.count << "}";
}

namespace cardtest {

inline int rankOf(const std::string& t) {
    static const char* names[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    for (int i = 0; i < 13; ++i)
        if (t == names[i]) return i + 1;
    if (t == "SJ") return 14;
    if (t == "BJ") return 15;
    throw std::invalid_argument("bad rank " + t);
}

inline std::string rankName(int r) {
    static const char* names[] = {"?", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "SJ", "BJ"};
    return (r >= 0 && r <= 15) ? names[r] : "?";
}

// Card bytes of a text, with the wildcard rank in force now.
inline std::vector<int> bytesOf(const std::string& text) {
    std::vector<int> bytes;
    int nextSuit[16];
    std::fill(nextSuit, nextSuit + 16, 4);
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        int rank, suit = 0;
        if (tok[0] == 'W') {
            rank = getLaiziNumber();
            if (rank == 0) throw std::invalid_argument("W without a wildcard rank");
            if (tok.size() == 2) suit = tok[1] == 's' ? 4 : tok[1] == 'h' ? 3 : tok[1] == 'c' ? 2 : 1;
        } else {
            const char last = tok.back();
            if (tok.size() > 1 && (last == 's' || last == 'h' || last == 'c' || last == 'd') && tok != "SJ" &&
                tok != "BJ") {
                suit = last == 's' ? 4 : last == 'h' ? 3 : last == 'c' ? 2 : 1;
                tok.pop_back();
            }
            rank = rankOf(tok);
        }
        if (rank >= 14)
            suit = 5;
        else if (suit == 0)
            suit = nextSuit[rank]--;
        bytes.push_back((suit << 4) | rank);
    }
    return bytes;
}

// An owned card list; the cards are built as from server data (wildcards marked).
class Cards {
public:
    explicit Cards(const std::string& text = "") : m_list(new std::vector<PokerObject*>()) {
        for (int b : bytesOf(text)) m_list->push_back(new PokerObject(b, true));
    }
    explicit Cards(const std::vector<int>& bytes) : m_list(new std::vector<PokerObject*>()) {
        for (int b : bytes) m_list->push_back(new PokerObject(b, true));
    }
    ~Cards() { PokerUtil::DeletePokerVectory(&m_list); }
    Cards(const Cards&) = delete;
    Cards& operator=(const Cards&) = delete;

    std::vector<PokerObject*>* get() { return m_list; }
    std::vector<PokerObject*>* operator->() { return m_list; }

private:
    std::vector<PokerObject*>* m_list;
};

// "3 3 5* 6" in list order; * marks a card carrying the wildcard mark.
inline std::string ranks(const std::vector<PokerObject*>* list) {
    std::string s;
    if (!list) return "<null>";
    for (PokerObject* p : *list) {
        if (!p) continue;
        if (!s.empty()) s += ' ';
        s += rankName(p->getPokerNum());
        if (p->getPokerColor() & 8) s += '*';
    }
    return s;
}

inline std::vector<kWeightValue> take(std::vector<kWeightValue>* list) {
    std::vector<kWeightValue> v(*list);
    delete list;
    return v;
}

inline std::vector<PokerObject*> take(std::vector<PokerObject*>* list) {
    std::vector<PokerObject*> v(*list);
    delete list;
    return v;
}

// --- seeded deals ---

struct Deal {
    std::vector<int> bytes;  // the hand
    int laizi;               // wildcard rank for it (0: none)
};

// A hand of `size` cards holding exactly `wildcards` cards of the wildcard rank (0 to 4).
// With no wildcard the room has a wildcard rank half of the time.
inline Deal randomDeal(std::mt19937& rng, int size, int wildcards) {
    Deal d;
    d.laizi = static_cast<int>(rng() % 13) + 1;
    std::vector<int> others, wilds;
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit) (rank == d.laizi ? wilds : others).push_back((suit << 4) | rank);
    others.push_back(0x5E);
    others.push_back(0x5F);
    std::shuffle(others.begin(), others.end(), rng);
    std::shuffle(wilds.begin(), wilds.end(), rng);
    d.bytes.assign(wilds.begin(), wilds.begin() + wildcards);
    d.bytes.insert(d.bytes.end(), others.begin(), others.begin() + (size - wildcards));
    std::shuffle(d.bytes.begin(), d.bytes.end(), rng);
    if (wildcards == 0 && rng() % 2 == 0) d.laizi = 0;
    return d;
}

// A last hand of every type and size that can lie on the table.
inline std::vector<kWeightValue> everyLastHand() {
    std::vector<kWeightValue> v;
    for (int r = 1; r <= 15; ++r) v.push_back({1, r, 1});
    for (int r = 1; r <= 13; ++r) {
        v.push_back({2, r, 2});
        v.push_back({3, r, 3});
        v.push_back({4, r, 4});
        v.push_back({5, r, 4});
        v.push_back({6, r, 4});
        v.push_back({10, r, 4});
        v.push_back({11, r, 5});
        v.push_back({12, r, 6});
        v.push_back({13, r, 8});
    }
    for (int len = 5; len <= 12; ++len)
        for (int top = len; top <= 12; ++top) v.push_back({7, top, len});
    for (int len = 3; len <= 10; ++len)
        for (int top = len; top <= 12; ++top) v.push_back({8, top, 2 * len});
    for (int len = 2; len <= 6; ++len)
        for (int top = len; top <= 12; ++top) v.push_back({9, top, 3 * len});
    for (int len = 2; len <= 5; ++len)
        for (int top = len; top <= 12; ++top) v.push_back({10, top, 4 * len});
    for (int len = 2; len <= 4; ++len)
        for (int top = len; top <= 12; ++top) v.push_back({11, top, 5 * len});
    v.push_back({14, 14, 2});
    return v;
}

}  // namespace cardtest
