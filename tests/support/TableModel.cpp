/*
 * Models a three-handed card table: what the player should see after each event, and which play a
 * simulated server makes. classify() turns card bytes into a Hand, and beats(), canBeat() and
 * playsFrom() reason on hands and rank counts. Each event method of TableModel changes shared
 * state (gameState, curSite, group, seats, clock, multiples) that later ones read. A hand runs
 * from start() and dealDelayEnd() through call(), grab(), jiaBei() or openHand() and play() to
 * gameOver(); resume() rebuilds the state midway. Seats are indexed 0 own, 1 right, 2 left.
 */
#include "support/TableModel.h"

#include <algorithm>
#include <map>

namespace tablemodel {

namespace {

constexpr Card kSmallJoker = 0x51;
constexpr Card kBigJoker = 0x52;
constexpr int kAce = 12;  // the highest rank a straight may reach

std::array<int, 16> rankCounts(const Cards& cards) {
    std::array<int, 16> n{};
    for (Card c : cards) ++n[size_t(rankOf(c))];
    return n;
}

// The first `count` held cards of the rank.
Cards ofRank(const Cards& held, int rank, int count) {
    Cards out;
    for (Card c : held)
        if (rankOf(c) == rank && int(out.size()) < count) out.push_back(c);
    return out;
}

bool isBomb(const Hand& h) { return h.type == kBomb || h.type == kWildBomb || h.type == kRocket; }

}  // namespace

// Ranks follow playing strength, not the printed number: 1 is a three, 12 an ace, 13 a two. The
// jokers are tested first, since their low nibbles, 1 and 2, would read as a three and a four.
int rankOf(Card c) {
    if (c == kSmallJoker) return 14;
    if (c == kBigJoker) return 15;
    return c & 0x0F;
}

int suitOf(Card c) { return (c == kSmallJoker || c == kBigJoker) ? 5 : (c >> 4) & 0x07; }

int keyOf(Card c) { return keyOf(suitOf(c), rankOf(c)); }

Cards fullDeck() {
    Cards deck;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit << 4 | rank);
    deck.push_back(kSmallJoker);
    deck.push_back(kBigJoker);
    return deck;
}

std::string wire(const Cards& cards) {
    std::string s;
    for (Card c : cards) s += char(c);
    return s;
}

Cards fromWire(const std::string& bytes) {
    Cards out;
    for (char b : bytes) out.push_back(Card(uint8_t(b)));
    // Where char is signed, a byte of 0x80 or more is negative until it goes through uint8_t.
    return out;
}

std::vector<int> keys(const Cards& cards) {
    std::vector<int> k;
    for (Card c : cards) k.push_back(keyOf(c));
    std::sort(k.begin(), k.end());
    return k;
}

std::string names(const Cards& cards) {
    static const char* const kRanks[] = {"?", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "SJ", "BJ"};
    static const char* const kSuits[] = {"", "d", "c", "h", "s", ""};
    std::string s;
    for (Card c : cards) {
        if (!s.empty()) s += ' ';
        s += kRanks[rankOf(c)];
        s += kSuits[suitOf(c)];
    }
    return s.empty() ? "pass" : s;
}

// A default Hand stands for no recognised shape, an empty play included. The value is the rank
// that decides a comparison: for 5-5-5-9 it is 3, the rank of the fives, not that of the kicker.
Hand classify(const Cards& cards, int wildRank) {
    const int n = int(cards.size());
    if (n == 0) return Hand();
    const std::array<int, 16> count = rankCounts(cards);
    // Must come before the plain bomb test, which would take the same four cards; a wildRank of 0
    // means there is no wildcard rank.
    if (wildRank > 0 && n == 4 && count[size_t(wildRank)] == 4) return Hand{kWildBomb, wildRank, 4};
    std::vector<int> ranks;
    for (Card c : cards) ranks.push_back(rankOf(c));
    std::sort(ranks.begin(), ranks.end());
    const int top = ranks.back();
    if (n == 1) return Hand{kSingle, top, 1};
    if (n == 2) {
        if (ranks[0] == 14 && ranks[1] == 15) return Hand{kRocket, 15, 2};
        return ranks[0] == ranks[1] && top <= 13 ? Hand{kPair, top, 2} : Hand();
    }
    if (n == 3) return count[size_t(top)] == 3 ? Hand{kTriple, top, 3} : Hand();
    if (n == 4) {
        if (count[size_t(top)] == 4) return Hand{kBomb, top, 4};
        for (int r = 1; r <= 13; ++r)
            if (count[size_t(r)] == 3) return Hand{kTripleOne, r, 4};
        return Hand();
    }
    if (n == 5)
        for (int r = 1; r <= 13; ++r)
            for (int q = 1; q <= 13 && count[size_t(r)] == 3; ++q)
                if (count[size_t(q)] == 2) return Hand{kTriplePair, r, 5};
    if (n == 6)
        for (int r = 1; r <= 13; ++r)
            if (count[size_t(r)] == 4) return Hand{kFourTwo, r, 6};
    if (n % 3 == 0 && top <= kAce) {
        bool run = true;
        // Each rank of the run must be there exactly three times: for 3-3-3-4-4-4, n is 6 and top
        // is 2, so ranks 1 and 2 are checked. The r >= 1 test keeps the index in range.
        for (int r = top - n / 3 + 1; run && r <= top; ++r) run = r >= 1 && count[size_t(r)] == 3;
        if (run) return Hand{kPlane, top, n};
    }
    for (int i = 1; i < n; ++i)
        if (ranks[size_t(i)] != ranks[size_t(i - 1)] + 1) return Hand();
    return top <= kAce ? Hand{kStraight, top, n} : Hand();
}

// The order of the tests is the ranking: the rocket, then the wildcard bomb, then plain bombs by
// rank, then plays of the same type and card count. Equal values do not beat each other.
bool beats(const Hand& h, const Hand& last) {
    if (!h.valid()) return false;
    if (!last.valid()) return true;
    if (last.type == kRocket) return false;
    if (h.type == kRocket) return true;
    if (last.type == kWildBomb) return false;
    if (h.type == kWildBomb) return true;
    if (h.type == kBomb) return last.type != kBomb || h.value > last.value;
    return h.type == last.type && h.count == last.count && h.value > last.value;
}

// Answers from rank counts without building plays. The rocket and the fours are tried first, so
// the cases below look only for a play of the same type; with nothing to beat, one held card is
// enough.
bool canBeat(const Cards& held, const Hand& last) {
    if (!last.valid()) return !held.empty();
    const std::array<int, 16> n = rankCounts(held);
    if (n[14] && n[15]) return true;
    if (last.type == kRocket || last.type == kWildBomb) return false;
    for (int r = 1; r <= 13; ++r)
        if (n[size_t(r)] == 4 && (last.type != kBomb || r > last.value)) return true;
    switch (last.type) {
        case kSingle:
            for (int r = last.value + 1; r <= 15; ++r)
                if (n[size_t(r)]) return true;
            return false;
        case kPair:
        case kTriple:
            for (int r = last.value + 1; r <= 13; ++r)
                if (n[size_t(r)] >= last.count) return true;
            return false;
        case kTripleOne:
            for (int r = last.value + 1; r <= 13; ++r)
                if (n[size_t(r)] >= 3 && int(held.size()) - n[size_t(r)] >= 1) return true;
            return false;
        case kTriplePair:
            for (int r = last.value + 1; r <= 13; ++r)
                for (int q = 1; q <= 13 && n[size_t(r)] >= 3; ++q)
                    if (q != r && n[size_t(q)] >= 2) return true;
            return false;
        case kFourTwo:
            // Any four is a bomb, which was found above.
            return false;
        case kStraight:
        case kPlane: {
            const int each = last.type == kPlane ? 3 : 1;
            // A plane of 6 cards spans 2 ranks, a straight as many ranks as it has cards. Against
            // 3-4-5-6-7 (value 5) the first run tried is ranks 2 to 6, the four to the eight.
            const int length = last.count / each;
            for (int topRank = last.value + 1; topRank <= kAce; ++topRank) {
                bool run = topRank - length + 1 >= 1;
                for (int r = topRank - length + 1; run && r <= topRank; ++r) run = n[size_t(r)] >= each;
                if (run) return true;
            }
            return false;
        }
        default:
            return false;
    }
}

// Gathers candidate plays from the rank counts, then lets classify() and beats() sift them. Suits
// are not varied, as ofRank() takes the first held cards of a rank. Within a type the candidates
// run roughly from low ranks to high, which choosePlay() relies on.
std::vector<Cards> playsFrom(const Cards& held, const Hand& last, int wildRank) {
    const std::array<int, 16> n = rankCounts(held);
    std::vector<Cards> all;
    for (int r = 1; r <= 15; ++r) {
        if (n[size_t(r)] >= 1) all.push_back(ofRank(held, r, 1));
        if (r > 13) continue;
        if (n[size_t(r)] >= 2) all.push_back(ofRank(held, r, 2));
        if (n[size_t(r)] >= 3) {
            all.push_back(ofRank(held, r, 3));
            for (int k = 1; k <= 15; ++k) {
                if (k == r || n[size_t(k)] == 0) continue;
                Cards withOne = ofRank(held, r, 3);
                withOne.push_back(ofRank(held, k, 1)[0]);
                all.push_back(withOne);
                if (k > 13 || n[size_t(k)] < 2) continue;
                Cards withPair = ofRank(held, r, 3);
                for (Card c : ofRank(held, k, 2)) withPair.push_back(c);
                all.push_back(withPair);
            }
        }
        if (n[size_t(r)] == 4) {
            all.push_back(ofRank(held, r, 4));
            // With two cards of other ranks: one of each of two ranks, or a pair.
            for (int a = 1; a <= 15; ++a)
                for (int b = a; b <= 15; ++b) {
                    if (a == r || b == r || n[size_t(a)] == 0 || n[size_t(b)] == 0 || (a == b && n[size_t(a)] < 2)) continue;
                    if (a == 14 && b == 15) continue;
                    Cards withTwo = ofRank(held, r, 4);
                    if (a == b) {
                        for (Card c : ofRank(held, a, 2)) withTwo.push_back(c);
                    } else {
                        withTwo.push_back(ofRank(held, a, 1)[0]);
                        withTwo.push_back(ofRank(held, b, 1)[0]);
                    }
                    all.push_back(withTwo);
                }
        }
    }
    for (int low = 1; low + 4 <= kAce; ++low) {
        Cards run;
        // Each stretch of five or more from `low` is a play: with ranks 1 to 7 held, low 1 gives
        // three straights, low 2 two and low 3 one. The ace limit keeps twos and jokers out.
        for (int r = low; r <= kAce && n[size_t(r)] > 0; ++r) {
            run.push_back(ofRank(held, r, 1)[0]);
            if (run.size() >= 5) all.push_back(run);
        }
    }
    for (int low = 1; low + 1 <= kAce; ++low) {
        Cards run;
        for (int r = low; r <= kAce && n[size_t(r)] >= 3; ++r) {
            for (Card c : ofRank(held, r, 3)) run.push_back(c);
            if (run.size() >= 6) all.push_back(run);
        }
    }
    if (n[14] && n[15]) all.push_back(Cards{kSmallJoker, kBigJoker});
    std::vector<Cards> out;
    for (Cards& c : all) {
        const Hand h = classify(c, wildRank);
        const bool wild = std::any_of(c.begin(), c.end(), [&](Card x) { return rankOf(x) == wildRank; });
        // Wildcards stay out of plays except as a wildcard bomb or as the triple that goes with
        // one card. A wildRank of 0 matches no real card, so then everything that beats `last`
        // passes.
        if (beats(h, last) && (!wild || h.type == kWildBomb || (h.type == kTripleOne && h.value == wildRank))) out.push_back(c);
    }
    // A lead must be made: the wildcards left over go as they are.
    if (out.empty() && !last.valid() && !all.empty()) out.push_back(all.front());
    return out;
}

// Matches by key and removes one held card per entry. On a card that is not held it stops with
// false, and the cards found before it are already gone from `held`.
bool takeOut(Cards& held, const Cards& cards) {
    for (Card c : cards) {
        auto at = std::find_if(held.begin(), held.end(), [c](Card h) { return keyOf(h) == keyOf(c); });
        if (at == held.end()) return false;
        held.erase(at);
    }
    return true;
}

const char* groupName(Group g) {
    switch (g) {
        case kCallGroup: return "call";
        case kGrabGroup: return "grab";
        case kOpenGroup: return "open hand";
        case kDoubleGroup: return "double";
        case kPlayGroup: return "play";
        default: return "none";
    }
}

// ---- the model ------------------------------------------------------------------------------

const char* roomName(int room) {
    switch (room) {
        case kMatchRoom: return "match";
        case kPrivateRoom: return "private room";
        case kWildcardRoom: return "wildcard room";
        default: return "classic room";
    }
}

int groupLordMarks(int count) { return count <= 0 ? 0 : count > 10 ? 2 : 1; }

int lordCornerMarks(int type, int count, bool lastPlay) {
    if (count <= 0) return 0;
    if (lastPlay && count > 10) return groupLordMarks(count);
    const bool fan = type == 4 || type == 5 || type == 6 || type == 12 || type == 13;
    const bool spread = type == 3 || (type == 10 && count <= 7) || (type == 11 && count <= 9);
    // The fan marks its fourth card, the spread its third, the row its tenth; each its last card too.
    const int marked = fan ? 4 : spread ? 3 : 10;
    // One mark for the fixed place if the play reaches it, and one for the last card unless that
    // is the same card: a fan of 4 gives 1, a fan of 6 gives 2, a row of 9 gives 1.
    return (count >= marked ? 1 : 0) + (count != marked ? 1 : 0);
}

TableModel::TableModel(int ownId, int rightId, int leftId, int room) : ids{ownId, rightId, leftId}, roomKind(room) {
    for (int r = 1; r <= 15; ++r) counter[size_t(r)] = r <= 13 ? 4 : 1;
}

// An id that is neither opponent's falls to seat 0, so the result can be used as an index without
// a check.
int TableModel::site(int uid) const {
    if (uid == ids[2]) return 2;
    if (uid == ids[1]) return 1;
    return 0;
}

void TableModel::startClock(int place, int seconds) {
    clk.visible = true;
    clk.place = place;
    clk.seconds = seconds;
    ++clk.starts;
}

// The clock of a user's seat: the turn time, or the doubling time while the hand is offered open or doubled.
void TableModel::clockFor(int uid) {
    startClock(site(uid), (gameState == 6 || gameState == 7) ? doubleTime : stepTime);
}

void TableModel::showOwnPlayButtons() {
    gameState = 9;
    group = kPlayGroup;
}

// Resets the table for a dealt hand but shows neither buttons nor clock; dealDelayEnd() does that.
// autoPlay, wildRank and counter are not touched here and carry over.
void TableModel::start(const Cards& ownCards, int first, int turn, int doubling, int ownFan) {
    landlordId = 0;
    last = Hand();
    lastSite = -1;
    hand = ownCards;
    noBigger = false;
    openMark = false;
    panelShown = false;
    isOver = false;
    roleSite = -1;
    bottomUp = false;
    revealing = false;
    spring = false;
    fx = Effect();
    for (SeatView& s : seats) s = SeatView();
    for (int s : {1, 2}) seats[size_t(s)].count = 17;
    trusteeEntry = true;
    doubled = {doubled[0], false, false};
    group = kNoGroup;
    clk.visible = false;
    gameState = 4;
    noCallCount = 0;
    stepTime = turn;
    doubleTime = doubling;
    firstId = first;
    curSite = site(first);
    mult = ownFan;
    // Indexed by seat: the multiple against each opponent, added up when the own player is
    // landlord. Slot 0 stays 0.
    playMultile = {0, mult, mult};
}

void TableModel::dealDelayEnd() {
    if (site(firstId) == 0 && !autoPlay) group = kCallGroup;
    clockFor(firstId);
}

void TableModel::call(int uid, bool called, int nextId, int nextAction) {
    group = kNoGroup;
    if (called)
        landlordId = uid;
    else
        ++noCallCount;
    curSite = site(nextId);
    // The next player's answer is cleared before the caller's is written below, so if both are the
    // same seat the new answer stays.
    seats[size_t(curSite)].status = 0;
    if (called) gameState = 5;
    if (curSite == 0 && !autoPlay) {
        if (nextAction == 1 && !called) {
            group = kCallGroup;
        } else if (nextAction == 1 || nextAction == 2) {
            gameState = 5;
            group = kGrabGroup;
        } else if (nextAction == 4) {
            gameState = 6;
            group = kOpenGroup;
        } else if (nextAction == 5) {
            showOwnPlayButtons();
        }
    }
    seats[size_t(site(uid))].status = called ? 5 : 6;
    if (nextAction == 3) {
        gameState = 7;
        if (!autoPlay) group = kDoubleGroup;
        startClock(kCentreClock, doubleTime);
        curSite = 0;
    } else {
        clockFor(nextId);
    }
}

// `over` tells how far the bidding is: up to 2 it goes on; from 3 the landlord is settled, the
// bottom cards are turned and the next stage is chosen (3 doubling, 4 open hand, 5 play).
void TableModel::grab(int uid, bool grabbed, int over, int nextId, const Cards& bottom) {
    group = kNoGroup;
    if (grabbed) {
        landlordId = uid;
        playMultile[2] *= 2;
        playMultile[1] *= 2;
        // While the bidding goes on, the multiple doubles with each grab. When a grab settles it,
        // an own landlord takes the sum against both farmers: from 3 each, that grab gives 6 + 6 =
        // 12, while a farmer's 3 becomes 6.
        if (over <= 2)
            mult *= 2;
        else
            mult = ownLandlord() ? playMultile[2] + playMultile[1] : mult * 2;
    } else if (over >= 3 && ownLandlord()) {
        mult = playMultile[2] + playMultile[1];
    }
    curSite = site(nextId);
    seats[size_t(curSite)].status = 0;
    if (over == 2) gameState = 5;
    if (over == 3) gameState = 7;
    if (over == 4) gameState = 6;
    if (over == 5) gameState = 9;
    if (over <= 2) {
        seats[size_t(site(uid))].status = grabbed ? 7 : 8;
    } else {
        if (ownLandlord()) hand.insert(hand.end(), bottom.begin(), bottom.end());
        // The count grows for whichever seat is landlord, so an opponent goes from 17 to 20 with
        // three bottom cards; it must be right before play() counts down from it.
        seats[size_t(site(landlordId))].count += int(bottom.size());
        for (SeatView& s : seats) s.status = 0;
        roleSite = site(landlordId);
        bottomUp = true;
        // The wildcard is chosen before anybody acts: no clock meanwhile.
        if (roomKind == kWildcardRoom) {
            revealing = true;
            clk.visible = false;
            return;
        }
    }
    afterReveal();
}

void TableModel::revealEnded() {
    revealing = false;
    afterReveal();
}

// The flow goes on once the bottom cards are turned (at once in a room without wildcards).
void TableModel::afterReveal() {
    // The hand may have ended while the cards were turning; going on would bring back the buttons
    // and the clock that gameOver() took away.
    if (isOver) return;
    if (curSite == 0 && !autoPlay) {
        if (gameState == 6) {
            group = kOpenGroup;
            seats[0].shown.clear();
        } else if (gameState == 9) {
            showOwnPlayButtons();
        } else if (gameState == 5) {
            group = kGrabGroup;
        }
    }
    if (gameState == 7) {
        if (!autoPlay) group = kDoubleGroup;
        startClock(kCentreClock, doubleTime);
        curSite = 0;
    } else {
        startClock(curSite, gameState == 6 ? doubleTime : stepTime);
    }
}

// Flag 1 doubles and 2 quadruples; 3 closes the doubling for the table; another value is a
// refusal.
void TableModel::jiaBei(int uid, int flag, int nextAction) {
    const int s = site(uid);
    const int lord = site(landlordId);
    if (flag == 1 || flag == 2) {
        const int f = flag == 1 ? 2 : 4;
        // The landlord's factor works against both opponents, a farmer's only between him and the
        // landlord. With 6 and 6, an own landlord whose right farmer doubles has 12 + 6 = 18; for
        // an own farmer, the other farmer's doubling changes nothing.
        if (s == lord) {
            playMultile[2] *= f;
            playMultile[1] *= f;
        } else if (s != 0) {
            playMultile[size_t(s)] *= f;
        }
        if (ownLandlord())
            mult = playMultile[2] + playMultile[1];
        else if (s == 0 || s == lord)
            mult *= f;
        // The own super double takes the doubling buttons away once the server confirms it.
        if (flag == 2 && s == 0 && group == kDoubleGroup) group = kNoGroup;
    }
    if (flag != 3) {
        seats[size_t(s)].status = flag == 1 ? 11 : flag == 2 ? 12 : 13;
        doubled[size_t(s)] = true;
        return;
    }
    curSite = lord;
    seats[size_t(lord)].status = 0;
    if (group == kDoubleGroup) group = kNoGroup;
    // `doubled` is set by any answer, a refusal too. A seat that answered keeps its status and
    // gives up the flag; one that stayed silent is shown as refusing. The landlord's status was
    // just cleared, so only his silence still shows.
    for (int k : {1, 2, 0}) {
        if (doubled[size_t(k)])
            doubled[size_t(k)] = false;
        else
            seats[size_t(k)].status = 13;
    }
    if (nextAction == 4) {
        gameState = 6;
        if (ownLandlord() && !autoPlay) group = kOpenGroup;
        startClock(lord, lord == 0 ? doubleTime : stepTime + doubleTime);
    } else if (nextAction == 5) {
        gameState = 9;
        if (ownLandlord()) {
            seats[0].shown.clear();
            if (!autoPlay) group = kPlayGroup;
        }
        startClock(lord, stepTime);
    }
}

void TableModel::openHand(int uid, const Cards& cards) {
    mult *= 2;
    const int s = site(uid);
    seats[size_t(s)].status = 9;
    // The player sees his own hand anyway, so opening it sets only a mark; an opponent's cards go
    // to the panel, which play() then thins out.
    if (s == 0) {
        openMark = true;
    } else {
        panelShown = true;
        panelSite = s;
        panel = cards;
    }
    startClock(curSite, stepTime);
    if (curSite == 0 && !autoPlay) group = kPlayGroup;
}

void TableModel::play(int uid, const Cards& cards, int nextId) {
    gameState = 9;
    group = kNoGroup;
    fx = Effect();
    const int s = site(uid);
    curSite = site(nextId);
    if (cards.empty()) {
        seats[size_t(s)].status = 1;
        if (s == 0) noBigger = false;
    } else {
        for (Card c : cards) --counter[size_t(rankOf(c))];
        if (s == 0) {
            takeOut(hand, cards);
        } else {
            seats[size_t(s)].count -= int(cards.size());
            if (panelShown && s == panelSite) takeOut(panel, cards);
        }
        for (int k : {1, 2})
            if (seats[size_t(k)].count <= 2) seats[size_t(k)].light = true;
        const Hand h = classify(cards, wildRank);
        if (isBomb(h)) mult *= 2;
        // What flies where: the landlord hits both farmers; a farmer hits the landlord with a bomb,
        // and with the rocket the one whose play he beat (the landlord over his own play); the
        // first play of the hand shows the badge alone.
        const int lord = site(landlordId);
        // 3 stands for nobody: it lies outside the seats 0 to 2 and marks the first play of the
        // hand.
        const int previous = lastSite < 0 ? 3 : lastSite;
        const std::vector<int> farmers = lord == 0 ? std::vector<int>{1, 2} : lord == 1 ? std::vector<int>{0, 2} : std::vector<int>{0, 1};
        if (isBomb(h)) {
            const EffectKind flying = h.type == kRocket ? kRocketEffect : kBombEffect;
            // With the landlord at seat 1, a bomb from seat 2 over an earlier play hits seat 1,
            // while a rocket from seat 2 over a play of seat 0 hits seat 0.
            if (s == lord)
                fx = Effect{flying, farmers, {}};
            else if (previous > 2)
                fx = Effect{kBadgeEffect, {}, {}};
            else if (h.type != kRocket)
                fx = Effect{flying, {lord}, {}};
            else
                fx = Effect{flying, {previous == s ? lord : previous}, {}};
            // Whatever flies, the other side's figures take the blast.
            fx.hitFigures = s == lord ? farmers : std::vector<int>{lord};
        } else if (h.type == kPlane) {
            fx = Effect{kPlaneEffect, {}, {}};
        }
        seats[size_t(s)].status = 0;
        seats[size_t(s)].shown = cards;
        // The count was already reduced above, so 0 here means that this is the seat's last play.
        seats[size_t(s)].lordMarks = s != 0 && s == lord ? lordCornerMarks(h.type, int(cards.size()), seats[size_t(s)].count == 0) : 0;
        // Own cards leave the player nothing to beat: if both opponents pass, he leads. lastSite
        // still remembers the seat, for the effects.
        if (s == 0) {
            last = Hand();
            noBigger = false;
        } else {
            last = h;
        }
        lastSite = s;
    }
    seats[size_t(curSite)].status = 0;
    seats[size_t(curSite)].shown.clear();
    seats[size_t(curSite)].lordMarks = 0;
    bool shortClock = false;
    if (curSite == 0 && !autoPlay) {
        // When no held play can beat the last one, the notice shows and the clock below runs 5
        // seconds instead of the turn time.
        noBigger = ownFollows() && !canBeat(hand, last);
        shortClock = noBigger;
        showOwnPlayButtons();
    }
    startClock(curSite, shortClock ? 5 : stepTime);
}

// Only the own trustee changes the table. Events that came while it was on left the buttons out,
// so switching it off on the own turn gives them back by gameState.
void TableModel::trustee(int uid, bool on) {
    if (uid != ids[0]) return;
    autoPlay = on;
    trusteeEntry = !on;
    if (on) {
        noBigger = false;
        group = kNoGroup;
        return;
    }
    if (curSite != 0) return;
    seats[0].shown.clear();
    if (gameState == 4) group = kCallGroup;
    if (gameState == 5) group = kGrabGroup;
    if (gameState == 6) group = kOpenGroup;
    if (gameState == 9) {
        showOwnPlayButtons();
        // The hand is made ready as at any turn, the notice again in front of a hand it cannot beat:
        // left as it was, a hand closed to clicks by an earlier notice or by the deal would stay so,
        // and a tap on it would pass a turn the player could take.
        noBigger = ownFollows() && !canBeat(hand, last);
    }
}

// Clears what belongs to the play but leaves the role and the turned bottom cards on view. An
// opponent with no cards left keeps his last play and its marks.
void TableModel::gameOver(int ownFan, const std::array<Cards, 3>& cardsLeft, bool springHand) {
    isOver = true;
    spring = springHand;
    revealing = false;
    for (SeatView& s : seats) {
        s.status = 0;
        s.light = false;
    }
    group = kNoGroup;
    clk.visible = false;
    // The opponents' cards are cleaned away with the hand, and the open-hand panel with them.
    panelShown = false;
    seats[0].shown.clear();
    // An opponent who still holds cards shows them in place of his last play.
    for (int k : {1, 2}) {
        if (seats[size_t(k)].count <= 0) continue;
        seats[size_t(k)].shown = cardsLeft[size_t(k)];
        seats[size_t(k)].lordMarks = k == roleSite ? groupLordMarks(int(cardsLeft[size_t(k)].size())) : 0;
    }
    trusteeEntry = false;
    // Refilled here for the next hand, because start() leaves the counter alone.
    for (int r = 1; r <= 15; ++r) counter[size_t(r)] = r <= 13 ? 4 : 1;
    autoPlay = false;
    noBigger = false;
    last = Hand();
    gameState = 10;
    mult = ownFan;
}

// `fresh` stands for a new table. Without it the own doubling answer, the trustee and the
// opponents' lights last, which is why the lights are read before the seats are reset.
void TableModel::resume(const Restore& r, bool fresh) {
    // Nothing of the hand before stays but what the frame says, and the trustee the hand keeps.
    static const int kStates[] = {10, 4, 5, 7, 6, 9};
    landlordId = r.lord;
    hand = r.own;
    const std::array<bool, 3> lit{false, seats[1].light && !fresh, seats[2].light && !fresh};
    for (SeatView& s : seats) s = SeatView();
    // The own seat keeps its doubling answer: its reset leaves it.
    doubled = {doubled[0] && !fresh, false, false};
    if (fresh) autoPlay = false;
    group = kNoGroup;
    noBigger = openMark = panelShown = revealing = false;
    fx = Effect();
    last = Hand();
    lastSite = -1;
    isOver = false;
    stepTime = r.stepTime;
    // A negative doubling time counts as not given, and the turn time takes its place.
    doubleTime = r.doubleTime < 0 ? r.stepTime : r.doubleTime;
    curSite = site(r.next);
    for (int k : {1, 2}) {
        seats[size_t(k)].count = r.counts[size_t(k)];
        seats[size_t(k)].light = lit[size_t(k)] || r.counts[size_t(k)] < 3;
    }
    if (r.opened) {
        if (site(r.lord) == 0) {
            openMark = roomKind != kMatchRoom;
        } else {
            panelShown = true;
            panelSite = site(r.lord);
            panel = r.openCards;
        }
    }
    // The table does not keep the order of the phases: 3 gives state 7 and 4 gives state 6. A
    // phase outside 1 to 5 keeps the old state, so slot 0 is not reached.
    gameState = r.phase >= 1 && r.phase <= 5 ? kStates[r.phase] : gameState;
    trusteeEntry = true;
    const bool ownTurn = curSite == 0;
    if (r.phase == 1 && ownTurn) group = kCallGroup;
    if (r.phase == 2 && ownTurn) group = kGrabGroup;
    // A match offers the doubling on the own turn only.
    if (r.phase == 3 && (roomKind != kMatchRoom || ownTurn)) group = kDoubleGroup;
    if (r.phase == 4 && ownTurn) group = kOpenGroup;
    if (r.phase == 5) {
        lastSite = site(r.lastUid);
        if (!r.lastCards.empty()) {
            seats[size_t(lastSite)].shown = r.lastCards;
            // An own last play is shown but leaves `last` empty, as in play().
            if (lastSite != 0) {
                last = classify(r.lastCards, wildRank);
                seats[size_t(lastSite)].lordMarks =
                    r.lastUid == r.lord ? lordCornerMarks(last.type, int(r.lastCards.size()), r.counts[size_t(lastSite)] == 0) : 0;
            }
        }
        // Comes after the last play is put back, so a player whose play went round unbeaten starts
        // his turn with an empty place.
        seats[size_t(curSite)].shown.clear();
        seats[size_t(curSite)].lordMarks = 0;
        if (ownTurn && !autoPlay) {
            noBigger = ownFollows() && !canBeat(hand, last);
            group = kPlayGroup;
        }
    }
    roleSite = r.phase >= 3 ? site(r.lord) : -1;
    bottomUp = r.phase >= 3;
    if (r.phase == 3)
        startClock(kCentreClock, doubleTime);
    else
        clockFor(r.next);
    mult = r.fans[0];
    playMultile = {0, r.fans[1], r.fans[2]};
    // A match restores no card counter: a new table counts from the full deck.
    if (roomKind != kMatchRoom)
        counter = r.remaining;
    else if (fresh)
        for (int k = 1; k <= 15; ++k) counter[size_t(k)] = k <= 13 ? 4 : 1;
}

void TableModel::matchOver(int ownFan, const std::array<Cards, 3>& cardsLeft, bool springHand) {
    // gameOver() refills the counter, so the old one is saved before the call and put back after
    // it.
    const std::array<int, 16> kept = counter;
    gameOver(ownFan, cardsLeft, springHand);
    counter = kept;
}

TableModel::TimeOut TableModel::clockOut() {
    // The buttons go first, because declinedOpenHand() puts the play buttons up again. After that
    // an own turn to call or grab ends in the trustee, and an own play turn in a pass if the hand
    // cannot beat the last play, otherwise in the trustee too.
    group = kNoGroup;
    if (autoPlay) return kTimeOutNothing;
    if (gameState == 6 && ownLandlord()) {
        declinedOpenHand();
        return kTimeOutNoOpen;
    }
    if ((gameState == 4 || gameState == 5) && curSite == 0) return kTimeOutTrustee;
    if (gameState == 9 && curSite == 0) return ownFollows() && !canBeat(hand, last) ? kTimeOutPass : kTimeOutTrustee;
    return kTimeOutNothing;
}

void TableModel::pressedChoice() { group = kNoGroup; }

void TableModel::declinedOpenHand() {
    showOwnPlayButtons();
    seats[0].status = 10;
    startClock(kOwnClock, stepTime);
}

void TableModel::openedHand() {
    group = kNoGroup;
    gameState = 9;
}

// ---- the server's choices -------------------------------------------------------------------

void Dice::shuffle(Cards& cards) {
    for (size_t i = cards.size(); i > 1; --i) std::swap(cards[i - 1], cards[size_t(below(int(i)))]);
}

// An empty result is a pass. It comes when nothing can be played, or by chance when there is a
// play to beat; the two chances are not drawn on a lead.
Cards choosePlay(Dice& dice, const Cards& held, const Hand& last, int strongPercent, int wildRank) {
    std::vector<Cards> plays = playsFrom(held, last, wildRank);
    // A player out to bomb keeps his bombs and the rocket whole (a four with two keeps its four).
    if (strongPercent >= 50) {
        const std::array<int, 16> n = rankCounts(held);
        const bool rocket = n[14] && n[15];
        // A play breaks strength when it uses a card of a rank held four times, or a joker while
        // both are held. If each play breaks something, the full list stays in use below.
        auto breaks = [&](const Cards& p) {
            const Hand h = classify(p, wildRank);
            if (isBomb(h) || h.type == kFourTwo) return false;
            for (Card c : p)
                if (n[size_t(rankOf(c))] == 4 || (rocket && rankOf(c) >= 14)) return true;
            return false;
        };
        std::vector<Cards> whole;
        for (const Cards& p : plays)
            if (!breaks(p)) whole.push_back(p);
        if (!whole.empty()) plays = whole;
    }
    if (plays.empty()) return Cards();
    std::map<int, std::vector<Cards>> byKind;
    for (const Cards& p : plays) byKind[classify(p, wildRank).type].push_back(p);
    // count() is 0 or 1 for each strong kind: with singles, pairs and a bomb, 3 > 1, so a plain
    // kind exists.
    const bool hasPlain = byKind.size() > byKind.count(kBomb) + byKind.count(kWildBomb) + byKind.count(kRocket);
    if (last.valid()) {
        if (dice.chance(10)) return Cards();
        if (!hasPlain && dice.chance(50)) return Cards();
    }
    // The rigged hands get played: a plane whenever it may be, half the time.
    if (strongPercent >= 50 && byKind.count(kPlane) && dice.chance(50)) return dice.pick(byKind[kPlane]);
    // Bombs and the rocket now and then; otherwise a plain kind, the longer kinds more often, so
    // that a hand sees every kind and does not last too long.
    std::vector<int> kinds;
    for (const auto& k : byKind) {
        const bool strong = k.first == kBomb || k.first == kWildBomb || k.first == kRocket;
        // A strong kind is dropped only while a plain one remains, so `kinds` is not empty when
        // pick() draws from it.
        if (strong && hasPlain && !dice.chance(strongPercent)) continue;
        // The weight is how many entries a kind gets in the draw: singles, pairs and straights put
        // in 1, 2 and 4, so 4 of the 7 entries are straights.
        const int weight = k.first == kStraight || k.first == kPlane ? 4 : k.first == kTripleOne ? 3
                           : k.first == kSingle ? 1 : 2;
        for (int w = 0; w < weight; ++w) kinds.push_back(k.first);
    }
    const std::vector<Cards>& choices = byKind[dice.pick(kinds)];
    // Low hands more often than high ones, as players keep their strength.
    const int n = int(choices.size());
    // The smaller of two draws leans to the front of the list, where playsFrom() put the low
    // ranks: with 2 choices, three of the four possible pairs of draws give the first.
    return choices[size_t(std::min(dice.below(n), dice.below(n)))];
}

}  // namespace tablemodel
