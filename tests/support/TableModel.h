#pragma once
// A plain model of one hand at the card table, written from the game's rules and not from the
// client: what the player should see after each server frame and each own press (card counts and
// low-cards lights, whose clock runs and for how long, status words, the landlord's mark and
// figure, the bottom cards, played cards at each seat, the own hand, the own button group, the
// multiple, the card counter, the open hand at its seat, the trustee and no-bigger notices, the
// seats a bomb or a rocket hits), also after a resume from the server's restore frame.
// It also holds the small card rule the test server needs to deal and play legal hands, so that
// the client's own card rules are never what decides a test.

#include <array>
#include <random>
#include <string>
#include <vector>

namespace tablemodel {

// A card as the wire carries it: suit in the high nibble (1 to 4), rank in the low one (1 to 13
// for 3 ... 2); the jokers are 0x51 (small) and 0x52 (big).
using Card = int;
using Cards = std::vector<Card>;

// 1 to 13 for 3 ... 2, 14 the small joker, 15 the big joker.
int rankOf(Card c);
// 1 to 4, 5 for a joker.
int suitOf(Card c);
// One key per physical card, the same for a wire byte and for a card the client shows:
// suit × 16 + rank.
int keyOf(Card c);
inline int keyOf(int suit, int rank) { return suit * 16 + rank; }
// The 54 cards.
Cards fullDeck();
// Wire form of a card list.
std::string wire(const Cards& cards);
Cards fromWire(const std::string& bytes);
// The keys of the cards, sorted: two lists hold the same cards when these are equal.
std::vector<int> keys(const Cards& cards);
// The cards' names ("3♦ 3♣ SJ"), for messages.
std::string names(const Cards& cards);

// The kinds of hand this model plays (the type numbers the table uses).
enum Kind {
    kNoHand = 0, kSingle = 1, kPair = 2, kTriple = 3, kBomb = 4, kWildBomb = 6, kStraight = 7, kPlane = 9, kTripleOne = 10,
    kTriplePair = 11, kFourTwo = 12, kRocket = 14
};

struct Hand {
    int type = kNoHand;
    int value = 0;  // the rank that decides: the single's, the pair's, the triple's, the bomb's, a run's top
    int count = 0;
    bool valid() const { return type != kNoHand; }
};

// The hand the cards make among the kinds above; no hand for anything else. In a wildcard room
// (`wildRank` above 0) the four cards of the wildcard rank are the wildcard bomb; this model plays
// that rank in no other hand.
Hand classify(const Cards& cards, int wildRank = 0);
// Whether `h` may be played on `last`: anything valid leads; the rocket beats all, then the
// wildcard bomb; a bomb beats any other kind and a lower bomb; otherwise the same kind and count
// with a higher value.
bool beats(const Hand& h, const Hand& last);
// Whether the held cards hold any hand that beats `last`, whatever its kind: a higher single, pair,
// triple, straight or run of triples of the same length; a higher triple with any other card; a
// bomb; the rocket; a higher triple with a pair, a higher four with two cards.
bool canBeat(const Cards& held, const Hand& last);
// Every play of the kinds above that the held cards can make and that beats `last` (all of them
// when `last` is no hand). Triples with one take any card of another rank.
// Cards of `wildRank` go only into the wildcard bomb and three of them with one other card, or
// alone into a lead when nothing else is held.
std::vector<Cards> playsFrom(const Cards& held, const Hand& last, int wildRank = 0);
// Removes the cards from the held ones (each by its key); false when one is not held.
bool takeOut(Cards& held, const Cards& cards);

// The button group of the own seat that shows; at most one does.
enum Group { kNoGroup, kCallGroup, kGrabGroup, kOpenGroup, kDoubleGroup, kPlayGroup };
const char* groupName(Group g);

// Where the turn clock stands: the three seats, or the centre for all three at once.
enum ClockPlace { kOwnClock = 0, kRightClock = 1, kLeftClock = 2, kCentreClock = 3 };

struct SeatView {
    int count = 0;     // cards in hand
    int status = 0;    // the status word's code; 0 for none
    Cards shown;       // the played cards shown at the seat (the own seat: its played row)
    bool light = false;  // an opponent's low-cards light
    int lordMarks = 0;   // landlord corner marks on an opponent's shown cards
};

// The landlord corner marks an opponent landlord's shown cards carry, by the layout of the hand
// type (the client's type numbers): a fan for the bombs and the fours with two, a spread for a
// triple and the short threes with one or a pair, a row for the rest; a last play of more than ten
// cards, and the cards left at the end, lie as a group in lines of ten, each line marked at its end.
int lordCornerMarks(int type, int count, bool lastPlay);
int groupLordMarks(int count);

// The animation a play starts: the doubling badge alone, a bomb or a rocket flying at seats, a plane.
enum EffectKind { kNoEffect, kBadgeEffect, kBombEffect, kRocketEffect, kPlaneEffect };
struct Effect {
    EffectKind kind = kNoEffect;
    std::vector<int> targets;     // the hit seats, sorted
    std::vector<int> hitFigures;  // the seats whose figures take the blast, sorted
};

// The room kinds the table serves (the room play type).
enum RoomKind { kMatchRoom = 1, kClassicRoom = 2, kPrivateRoom = 3, kWildcardRoom = 4 };
const char* roomName(int room);

// The server's restore frame as far as the table shows it; seats by site (own, right, left).
struct Restore {
    int phase = 5;  // 1 calling, 2 grabbing, 3 doubling, 4 open-hand offer, 5 playing
    int next = 0;
    int lord = 0;
    int lastUid = 0;  // 0 when the next player leads
    Cards lastCards;
    Cards own;
    Cards bottom;
    std::array<int, 3> counts{};
    std::array<int, 3> fans{};
    bool opened = false;
    Cards openCards;
    std::array<int, 16> remaining{};  // the card counter, by rank
    int stepTime = 15;
    int doubleTime = 10;  // below 0: the turn time
};

struct ClockView {
    bool visible = false;
    int place = kCentreClock;
    int seconds = 0;
    int starts = 0;  // counts every start, so that a watcher knows when the clock was set again
};

class TableModel {
public:
    TableModel(int ownId, int rightId, int leftId, int room = kClassicRoom);
    // The wildcard rank of a wildcard room's hand (none of its cards in the own hand).
    void setWildcard(int rank) { wildRank = rank; }

    // ---- what the server sends
    void start(const Cards& ownCards, int firstId, int stepTime, int doubleTime, int ownFan);
    void dealDelayEnd();
    void call(int uid, bool called, int nextId, int nextAction);
    void grab(int uid, bool grabbed, int over, int nextId, const Cards& bottom);
    // A wildcard room turns the wildcard after the bottom cards; the flow waits for it.
    void revealEnded();
    bool revealPending() const { return revealing; }
    void jiaBei(int uid, int flag, int nextAction);
    // The landlord opened his hand (an opponent's cards go to the open-hand panel).
    void openHand(int uid, const Cards& cards);
    // A pass when `cards` is empty.
    void play(int uid, const Cards& cards, int nextId);
    void trustee(int uid, bool on);
    // The result: the own final multiple and the cards each seat still held.
    void gameOver(int ownFan, const std::array<Cards, 3>& cardsLeft, bool spring);
    // The end of a match hand: as the result, but the card counter stays till the next deal.
    void matchOver(int ownFan, const std::array<Cards, 3>& cardsLeft, bool spring);
    // The table rebuilt from the server's restore frame; `fresh` when it is a new table scene (the
    // client restarted), else the table that lost its connection, which keeps its lights, its
    // trustee and the own doubling answer.
    void resume(const Restore& r, bool fresh);

    // ---- what the own player does
    // A press of a choice button (call, grab, double and their refusals, play, pass): its group goes.
    void pressedChoice();
    // Not opening the hand: the play buttons, the own word, the own clock.
    void declinedOpenHand();
    // Opening the hand: the group goes and the table plays.
    void openedHand();

    // The turn clock ran out (wherever it stood): the own buttons go, and the client answers for
    // the own player as the phase asks.
    enum TimeOut { kTimeOutNothing, kTimeOutTrustee, kTimeOutPass, kTimeOutNoOpen };
    TimeOut clockOut();

    // ---- what should show
    int site(int uid) const;
    int uidAt(int site) const { return ids[size_t(site)]; }
    const SeatView& seat(int site) const { return seats[size_t(site)]; }
    const Cards& ownHand() const { return hand; }
    Group buttons() const { return group; }
    // The not-call button is greyed after three refusals.
    bool notCallEnabled() const { return noCallCount != 3; }
    const ClockView& clock() const { return clk; }
    int multiple() const { return mult; }
    int landlord() const { return landlordId; }
    // The seat that shows the landlord's mark and figure, -1 before the bidding closed.
    int landlordSite() const { return roleSite; }
    bool bottomFaceUp() const { return bottomUp; }
    // What the last play set off, and whether the result brought the spring.
    const Effect& effect() const { return fx; }
    bool springShown() const { return spring; }
    int room() const { return roomKind; }
    int state() const { return gameState; }
    bool trusteeOn() const { return autoPlay; }
    // The table menu's trustee entry takes presses (else it is greyed).
    bool trusteeEntryEnabled() const { return trusteeEntry; }
    bool noBiggerShown() const { return noBigger; }
    bool ownOpenMark() const { return openMark; }
    // The open-hand panel: an opponent landlord's opened cards not yet played, at his seat.
    bool openPanelShown() const { return panelShown; }
    int openPanelSite() const { return panelSite; }
    const Cards& openPanel() const { return panel; }
    // Remaining cards of each rank (1 to 15) as the card counter shows them.
    int remaining(int rank) const { return counter[size_t(rank)]; }
    // The own player follows another player's hand (else he leads).
    bool ownFollows() const { return lastSite != 0 && lastSite != -1; }
    const Hand& lastHand() const { return last; }
    bool over() const { return isOver; }

private:
    void afterReveal();
    void startClock(int place, int seconds);
    void clockFor(int uid);
    void showOwnPlayButtons();
    bool ownLandlord() const { return landlordId != 0 && site(landlordId) == 0; }

    std::array<int, 3> ids;
    std::array<SeatView, 3> seats;
    std::array<bool, 3> doubled{};  // the seat's doubling answer arrived
    std::array<int, 3> playMultile{};
    std::array<int, 16> counter{};
    int roomKind = kClassicRoom;
    int wildRank = 0;
    int roleSite = -1;
    bool bottomUp = false;
    bool revealing = false;
    bool spring = false;
    Effect fx;
    Cards hand;
    Group group = kNoGroup;
    ClockView clk;
    Hand last;
    int lastSite = -1;
    int curSite = 0;
    int firstId = 0;
    int landlordId = 0;
    int noCallCount = 0;
    int gameState = 10;
    int mult = 1;
    int stepTime = 0;
    int doubleTime = 0;
    bool autoPlay = false;
    bool trusteeEntry = false;
    bool noBigger = false;
    bool openMark = false;
    bool panelShown = false;
    int panelSite = 0;
    Cards panel;
    bool isOver = false;
};

// The seeded choices of the test server and of the own player: one generator per hand.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}
    // 0 <= result < n
    int below(int n) { return n <= 1 ? 0 : int(engine() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }
    void shuffle(Cards& cards);

private:
    std::mt19937 engine;
};

// A play the test server chooses for a seat: leading, a kind first and then one of its hands;
// following, a pass now and then, else one of the beating hands; a bomb or the rocket that can
// be played is, `strongPercent` times in a hundred. An empty result is a pass.
Cards choosePlay(Dice& dice, const Cards& held, const Hand& last, int strongPercent = 15, int wildRank = 0);

}  // namespace tablemodel
