#include "TablePlayer.h"
#include "2d/Sprite.h"
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <sstream>
#include "2d/Label.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQToast.h"
#include "base/Director.h"
#include "BaseCore/ZQTouchSprite.h"
#include "CardText.h"
#include "ShownText.h"
#include "Control/GameGlobalDataManager.h"
#include "TableView.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/LaiziCardsTable.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/GameSetMenu.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "ui/ListView.h"

using namespace tableview;
using Moment = TablePlayer::Moment;

namespace {

// The table scene's child holding the wildcard chooser.
constexpr int kChooserTag = 153;
// A step that keeps trying this long gives its plan up.
constexpr double kStepPatience = 3.0;

LaiziCardsTable* chooser() {
    GameBasicScene* t = table();
    auto* c = t ? dynamic_cast<LaiziCardsTable*>(t->getChildByTag(kChooserTag)) : nullptr;
    return shownOnScreen(c) ? c : nullptr;
}

GameOverLayer* resultWindow() {
    GameOverLayer* result = findBelow<GameOverLayer>(table());
    return result && !result->isMatchResult() && shownOnScreen(result) ? result : nullptr;
}

// A notice shown over the result (a broken win streak), with its one button.
eng::Node* noticeButton() {
    CommDialog* notice = findBelow<CommDialog>(table());
    return notice && shownOnScreen(notice) ? notice->getmMidBtn() : nullptr;
}

// The own seat's button of a tag (other children of the seat share some of the tags).
eng::Node* seatButton(int tag) {
    GamePlayerLayer* seat = ownSeat();
    if (!seat) return nullptr;
    switch (tag) {
        case kBtnUnOut:
            return seat->getlUnOut();
        case kBtnTips:
            return seat->getlTips();
        case kBtnDown:
            return seat->getlDown();
        case kBtnChupai:
            return seat->getlchupai();
        case kBtnJiaoDiZhu:
            return seat->getlJiaoDiZhu();
        case kBtnBuJiaoDiZhu:
            return seat->getlBuJiaoDiZhu();
        case kBtnGrapLord:
            return seat->getlGrapLord();
        case kBtnNotGrapLord:
            return seat->getlNotGrapLord();
        case kBtnMingpai:
            return seat->getlMingpai();
        case kBtnBuMingpai:
            return seat->getlBuMingpai();
        case kBtnJiaBei:
            return seat->getlJiaBei();
        case kBtnBuJiaBei:
            return seat->getlBuJiaBei();
        case kBtnLeaveGame:
            return seat->getlLeaveGame();
        case kBtnContinueGame:
            return seat->getlContinueGame();
        default:
            return nullptr;
    }
}

eng::Node* continueButton() {
    if (GameOverLayer* result = resultWindow()) {
        eng::Node* b = result->getChildByTag(GameOverLayer::kContinueTag);
        if (pressable(b)) return b;
    }
    eng::Node* b = seatButton(kBtnContinueGame);
    return pressable(b) ? b : nullptr;
}

// A seat holds no cards left: the hand is over and its result on its way. The table still shows
// the own play buttons when that last play passed the turn to the own seat, but there is no
// decision to take there.
bool aSeatPlayedOut() {
    if (handCards().empty()) return true;
    for (int site : {1, 2})
        if (NpcPlayer* seat = opponent(site))
            if (seat->getLeftPokersCount() <= 0) return true;
    return false;
}

bool following() {
    GameLogicManager* l = logic();
    const int last = l ? l->getLastOutCardUser() : -1;
    return last == 1 || last == 2;
}

// Counts of the natural (not wildcard) cards by rank, 1..15.
struct RankCounts {
    int n[16] = {};
    explicit RankCounts(const std::vector<CardSprite*>& cards) {
        for (CardSprite* c : cards) {
            const PokerObject* p = c->getPoker();
            if (!p->getLaiziStatue() && p->getPokerNum() >= 1 && p->getPokerNum() <= 15) ++n[p->getPokerNum()];
        }
    }
    bool rocket() const { return n[14] && n[15]; }
    bool bomb() const {
        for (int r = 1; r <= 13; ++r)
            if (n[r] == 4) return true;
        return false;
    }
    // Twos and jokers.
    int high() const { return n[13] + n[14] + n[15]; }
};

// The hand's natural cards of a rank, lowest suit first.
std::vector<CardSprite*> cardsOfRank(const std::vector<CardSprite*>& hand, int rank, size_t count) {
    std::vector<CardSprite*> of;
    for (CardSprite* c : hand)
        if (c->getPoker()->getPokerNum() == rank && !c->getPoker()->getLaiziStatue()) of.push_back(c);
    std::sort(of.begin(), of.end(), [](CardSprite* a, CardSprite* b) {
        return (a->getPoker()->getPokerColor() & 7) < (b->getPoker()->getPokerColor() & 7);
    });
    if (of.size() > count) of.resize(count);
    return of;
}

// Cards a player picks by hand for a simple play: when leading, the lowest rank as held (a bomb is
// not broken); when following a single, pair or three, the lowest rank above it that makes one.
std::vector<CardSprite*> touchedPlay(const std::vector<CardSprite*>& hand) {
    RankCounts counts(hand);
    if (!following()) {
        for (int r = 1; r <= 15; ++r)
            if (counts.n[r] >= 1 && counts.n[r] <= 3) return cardsOfRank(hand, r, size_t(counts.n[r]));
        return {};
    }
    const kWeightValue last = logic()->GetLastPlayPokers();
    if (last.type < 1 || last.type > 3) return {};
    const int need = last.type;
    for (int r = last.value + 1; r <= (need == 1 ? 15 : 13); ++r)
        if (counts.n[r] >= need && counts.n[r] <= 3) return cardsOfRank(hand, r, size_t(need));
    return {};
}

// Four cards a wildcard room reads two ways, each wildcard counted as another rank or as itself: the
// lowest natural rank held one to three times, made four by wildcards (a soft bomb, or three with
// one); none when the wildcards are too few.
std::vector<CardSprite*> wildcardPlay(const std::vector<CardSprite*>& hand) {
    std::vector<CardSprite*> wild;
    for (CardSprite* c : hand)
        if (c->getPoker()->getLaiziStatue()) wild.push_back(c);
    RankCounts counts(hand);
    for (size_t natural = 3; natural >= 1; --natural) {
        if (wild.size() < 4 - natural) continue;
        for (int r = 1; r <= 13; ++r) {
            if (counts.n[r] != int(natural)) continue;
            std::vector<CardSprite*> play = cardsOfRank(hand, r, natural);
            play.insert(play.end(), wild.begin(), wild.begin() + long(4 - natural));
            return play;
        }
    }
    return {};
}

// The chooser's row (from 0), when it is open.
eng::ui::Widget* chooserRow(int row) {
    LaiziCardsTable* open = chooser();
    return open && open->getpListView() ? open->getpListView()->getItem(row) : nullptr;
}

// The cards a row of the chooser shows, as they would count.
std::vector<CardSprite*> rowCards(eng::Node* row) {
    std::vector<CardSprite*> cards;
    eng::Node* group = row ? row->getChildByTag(0) : nullptr;
    if (!group) return cards;
    for (eng::Node* child : group->getChildren())
        if (auto* card = dynamic_cast<CardSprite*>(child)) cards.push_back(card);
    return cards;
}

// Two cards of different ranks that are no play (not the two jokers), or none.
std::vector<CardSprite*> unplayablePair(const std::vector<CardSprite*>& hand) {
    CardSprite* low = nullptr;
    CardSprite* high = nullptr;
    for (CardSprite* c : hand) {
        const int r = c->getPoker()->getPokerNum();
        if (c->getPoker()->getLaiziStatue() || r > 13) continue;
        if (!low || r < low->getPoker()->getPokerNum()) low = c;
        if (!high || r > high->getPoker()->getPokerNum()) high = c;
    }
    if (!low || !high || low->getPoker()->getPokerNum() == high->getPoker()->getPokerNum()) return {};
    return {low, high};
}

// The order of a hand's moments: the call, the grab, the open hand, the doubling, the play (its
// chooser and trustee moments among the turns), the result.
int phaseOf(Moment m) {
    switch (m) {
        case Moment::Call:
            return 1;
        case Moment::Grab:
            return 2;
        case Moment::Open:
            return 3;
        case Moment::Double:
            return 4;
        case Moment::Play:
        case Moment::Chooser:
        case Moment::Trustee:
            return 5;
        case Moment::Result:
            return 6;
        default:
            return 0;
    }
}

struct CommandInfo {
    const char* word;
    int phase;  // its moment's place in the hand (phaseOf); 0: any moment
    Moment moment;
    bool takesWords = false;  // words after the command's own (ranks, a row)
    bool fits(Moment m) const { return m == moment; }
};

const CommandInfo kCommands[] = {
    {"call", 1, Moment::Call},       {"nocall", 1, Moment::Call},
    {"grab", 2, Moment::Grab},       {"nograb", 2, Moment::Grab},
    {"open", 3, Moment::Open},       {"noopen", 3, Moment::Open},
    {"double", 4, Moment::Double},   {"nodouble", 4, Moment::Double},
    {"hint", 5, Moment::Play},       {"pass", 5, Moment::Play},
    {"play", 5, Moment::Play, true}, {"pick", 5, Moment::Chooser, true},
    {"trustee", 0, Moment::None},    {"continue", 6, Moment::Result},
    {"leave", 6, Moment::Result},
};

// The chooser opens only in a wildcard room: elsewhere a pick's moment never comes.
bool chooserCanOpen() {
    GameLogicManager* l = logic();
    return l && l->isWildcardRoom();
}

// A typed line word by word: the commands read the folded words, the echoes show them as typed.
struct Words {
    explicit Words(const std::string& text) : line(text), words(typedWords(text)) {}
    size_t count() const { return words.size(); }
    std::string word(size_t i) const { return i < words.size() ? words[i].folded : std::string(); }
    std::string typed(size_t i) const { return i < words.size() ? words[i].typed : std::string(); }
    // The line as typed from word i to the end of its last word; empty when there is no word i.
    std::string typedFrom(size_t i) const {
        if (i >= words.size()) return std::string();
        const TypedWord& last = words.back();
        return line.substr(words[i].at, last.at + last.typed.size() - words[i].at);
    }
    std::string line;
    std::vector<TypedWord> words;
};

const CommandInfo* findCommand(const std::string& word) {
    for (const CommandInfo& c : kCommands)
        if (word == c.word) return &c;
    return nullptr;
}

// The first word of a line, as typed.
std::string firstWord(const std::string& line) {
    std::istringstream in(line);
    std::string w;
    in >> w;
    return w;
}

// What is wrong with a pick's words whatever chooser it meets: a row is one whole number from 1.
std::string pickWordsWrong(const std::string& line) {
    const Words w(line);
    const std::string number = w.word(1);
    if (number.empty()) return "pick takes the number of a row, e.g. pick 1";
    const bool digits = number.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || number.find_first_not_of('0') == std::string::npos)
        return "pick takes the number of a row from 1, not '" + shownTyped(w.typed(1)) + "'";
    if (w.count() > 2) return "pick takes one row, not '" + shownTyped(w.typedFrom(2)) + "' too";
    return std::string();
}


}  // namespace

TablePlayer::TablePlayer(FILE* out, const Options& options)
    : m_out(out), m_options(options), m_random(options.seed) {}

const char* TablePlayer::commandHelp() {
    return "call nocall grab nograb open noopen double nodouble hint pass trustee continue leave\n"
           "play R ... (ranks 3 ... 10 J Q K A 2 jb jr, lowest suits first; bare: the raised cards)\n"
           "pick N (a row of the wildcard chooser)";
}

void TablePlayer::say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    tableview::printLine(m_out, format, args);
    va_end(args);
}

void TablePlayer::addLine(const std::string& line) {
    // A command typed in full-width letters or with other spaces reads as typed in ASCII; the line
    // is kept as typed, for its echoes.
    if (!typedWords(line).empty()) m_lines.push_back(line);
}

void TablePlayer::closeInput() { m_inputClosed = true; }

Moment TablePlayer::moment() const {
    GameBasicScene* t = table();
    GameLogicManager* l = logic();
    GamePlayerLayer* seat = ownSeat();
    MyCardsLayer* hand = ownHand();
    if (!t || !l || !seat || !hand) return Moment::None;
    if (chooser()) return Moment::Chooser;
    if (resultWindow() || pressable(seat->getlContinueGame())) return Moment::Result;
    if (l->getGameState() == kGameStatePlaying && aSeatPlayedOut()) return Moment::None;
    if (hand->getIsAutoPlay())
        return l->getGameState() == kGameStatePlaying && l->getCurOutCardUser() == 0 && ownClockRunning()
                   ? Moment::Trustee
                   : Moment::None;
    if (shownOnScreen(seat->getlJiaoDiZhu())) return Moment::Call;
    if (shownOnScreen(seat->getlGrapLord())) return Moment::Grab;
    if (shownOnScreen(seat->getlMingpai())) return Moment::Open;
    if (shownOnScreen(seat->getlJiaBei())) return Moment::Double;
    if (shownOnScreen(seat->getlchupai())) return Moment::Play;
    return Moment::None;
}

void TablePlayer::frameDone(float dt) {
    m_sincePress += dt;
    watchRefusal(dt);
    if (table()) {
        const int handId = GameGlobalDataManager::getInstance()->getCurPlayId();
        if (handId != m_handId) {
            m_handId = handId;
            m_refusedThisHand = m_timedOutThisHand = false;
        }
    }
    // The decision at hand is taken afresh on the table the way back shows.
    const Moment m = m_wayBackUntold ? Moment::None : moment();
    if (m != m_moment) {
        // A play pressed that went out without the chooser drops the pick waiting for it (a pass,
        // or the trustee playing the seat, is no play of the player's).
        if (m_moment == Moment::Play && m_playPressed && m != Moment::Chooser) dropWaitingPick();
        m_playPressed = false;
        m_moment = m;
        m_inMoment = 0;
        m_decided = m_prompted = m_holding = false;
        m_steps.clear();
        m_wait = 0;
        m_stepAge = 0;
    } else {
        m_inMoment += dt;
    }
    if (m == Moment::None || m_holding) return;
    // Presses come apart (the buttons take no second press within a third of a second).
    if (m_wait > 0) {
        m_wait -= dt;
        return;
    }
    if (!m_steps.empty()) {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        const double next = step();
        if (next < 0) {
            m_stepAge += dt;
            if (m_stepAge < kStepPatience) m_steps.push_front(std::move(step));
            else m_steps.clear();
            return;
        }
        m_stepAge = 0;
        m_wait = next;
        return;
    }
    if (m_decided) {
        // The plan is done and the decision still stands (a hint raised cards, a press did not
        // take): it is taken again, after a pause.
        m_decided = m_prompted = false;
        m_inMoment = -1.0;
        return;
    }
    const bool typing = m_options.keyboard && !(m_inputClosed && waitingLines() == 0);
    if (typing && !m_prompted) {
        prompt(m);
        m_prompted = true;
    }
    if (typing && takeCommand(m)) return;
    if (m_inMoment < (m == Moment::Trustee ? 0.0 : m_options.think)) return;
    // Told once the input has ended and the commands it brought are used, when the built-in player
    // takes its first decision: after whatever the last command brought.
    if (m_options.keyboard && m_inputClosed && waitingLines() == 0 && !m_endTold) {
        m_endTold = true;
        say("end of input: the built-in player plays on");
    }
    m_decided = true;
    decideBuiltIn(m);
}

std::string TablePlayer::choices(Moment m) const {
    switch (m) {
        case Moment::Call:
            return pressable(seatButton(kBtnBuJiaoDiZhu)) ? "call nocall trustee" : "call trustee";
        case Moment::Grab:
            return "grab nograb trustee";
        case Moment::Open:
            return "open noopen";
        case Moment::Double:
            return "double nodouble";
        case Moment::Play:
            return std::string("hint play R ...") + (pressable(seatButton(kBtnUnOut)) ? " pass" : "") + " trustee";
        case Moment::Chooser: {
            LaiziCardsTable* c = chooser();
            const size_t rows = c && c->getpListView() ? c->getpListView()->getItemsCount() : 0;
            return rows > 1 ? "pick 1 ... pick " + std::to_string(rows) : "pick 1";
        }
        case Moment::Result:
            return "continue leave";
        case Moment::Trustee:
            return "trustee (to play yourself again)";
        default:
            return "";
    }
}

void TablePlayer::prompt(Moment m) {
    std::vector<CardSprite*> hand = handCards();
    std::vector<CardSprite*> raised = raisedCards();
    // At a result the own hand may be played out: an empty line would read as a fault.
    say("hand: %s%s%s", hand.empty() ? "no cards left" : cardtext::names(hand).c_str(),
        raised.empty() ? "" : "  (raised: ", raised.empty() ? "" : (cardtext::names(raised) + ")").c_str());
    say("choices: %s", choices(m).c_str());
}

void TablePlayer::dropWaitingPick() {
    // Where no chooser opens, a pick is refused for the room when its line is read.
    if (!chooserCanOpen()) return;
    // The oldest pick set aside, or else one typed after the play and not read yet.
    if (!m_picks.empty()) m_picks.pop_front();
    else if (!m_lines.empty() && Words(m_lines.front()).word(0) == "pick") m_lines.pop_front();
    else return;
    say("? 'pick' waited for the wildcard chooser, and your play went out without one");
}

bool TablePlayer::takeCommand(Moment m) {
    // The chooser takes the oldest pick waiting for it, before the lines typed after it.
    if (m == Moment::Chooser && !m_picks.empty()) {
        m_lines.push_front(m_picks.front());
        m_picks.pop_front();
    }
    while (!m_lines.empty()) {
        const std::string line = m_lines.front();
        const Words words(line);
        const std::string typed = firstWord(line);
        const std::string word = words.word(0);
        const CommandInfo* info = findCommand(word);
        const int now = phaseOf(m);
        const bool isPick = info && info->moment == Moment::Chooser;
        const bool neverComes = isPick && !chooserCanOpen();
        const std::string badPick = isPick && !neverComes && m != Moment::Chooser ? pickWordsWrong(line) : std::string();
        if (isPick && !neverComes && m != Moment::Chooser && badPick.empty()) {
            // Its chooser is still to come: it waits aside, and the lines after it are read for
            // the moments at hand.
            m_picks.push_back(line);
            m_lines.pop_front();
            continue;
        }
        // Words a command does not take: it is refused at once, not kept for its moment.
        const std::string extra = info && !info->takesWords ? words.typedFrom(1) : std::string();
        if (info && info->phase != 0 && !info->fits(m) && !neverComes && extra.empty() && badPick.empty()) {
            // A command for a moment still to come waits for it: a grab typed at the call, a play
            // typed while the trustee plays; after a result, every moment is to come.
            const bool toCome = now == 6 ? info->phase < 6 : info->phase >= now;
            if (toCome) return false;
        }
        m_lines.pop_front();
        std::string why;
        // Why a command cannot be taken comes before what is wrong with its words.
        if (!info) {
            // The help's lines joined by a bar: a semicolon would read as one more inside a line.
            why = "unknown command '" + shownTyped(typed) + "'; the commands: ";
            for (const char* ch = commandHelp(); *ch; ++ch) {
                if (*ch == '\n') why += " | ";
                else why += *ch;
            }
        } else if (neverComes) {
            why = "'pick' is for the wildcard chooser, and this room has no wildcards";
        } else if (info->phase != 0 && now != 6 && info->phase < now) {
            why = "'" + word + "' is over for this hand";
        } else if (!extra.empty()) {
            why = "'" + word + "' takes no more words, not '" + shownTyped(extra) + "'";
        } else if (!badPick.empty()) {
            why = badPick;
        } else if (command(m, line, why)) {
            m_decided = true;
            return true;
        }
        say("? %s", why.c_str());
        prompt(m);
    }
    // Nothing typed yet: the decision waits for the keyboard (its clock runs meanwhile).
    return !m_inputClosed;
}

bool TablePlayer::command(Moment m, const std::string& line, std::string& why) {
    const Words words(line);
    const std::string word = words.word(0);
    auto button = [&](Moment at, int tag, const char* what) {
        if (m != at) {
            why = std::string(what) + " is not asked now";
            return false;
        }
        if (!pressable(seatButton(tag))) {
            why = std::string(what) + ": the button is not offered";
            return false;
        }
        pressButton(tag);
        return true;
    };
    if (word == "call") return button(Moment::Call, kBtnJiaoDiZhu, "calling");
    if (word == "nocall") return button(Moment::Call, kBtnBuJiaoDiZhu, "not calling");
    if (word == "grab") return button(Moment::Grab, kBtnGrapLord, "grabbing");
    if (word == "nograb") return button(Moment::Grab, kBtnNotGrapLord, "not grabbing");
    if (word == "open") return button(Moment::Open, kBtnMingpai, "opening the hand");
    if (word == "noopen") return button(Moment::Open, kBtnBuMingpai, "not opening the hand");
    if (word == "double") return button(Moment::Double, kBtnJiaBei, "doubling");
    if (word == "nodouble") return button(Moment::Double, kBtnBuJiaBei, "not doubling");
    if (word == "hint") return button(Moment::Play, kBtnTips, "a hint");
    if (word == "pass") {
        if (m != Moment::Play) {
            why = "passing is for your turn to play";
            return false;
        }
        if (!pressable(seatButton(kBtnUnOut))) {
            why = "you lead: you cannot pass";
            return false;
        }
        pressButton(kBtnUnOut);
        return true;
    }
    if (word == "play") {
        if (m != Moment::Play) {
            why = "playing is for your turn to play";
            return false;
        }
        std::vector<CardSprite*> hand = handCards();
        std::vector<CardSprite*> wanted;
        for (size_t i = 1; i < words.count(); ++i) {
            const int r = cardtext::rankOfName(words.word(i));
            if (r == 0) {
                why = "'" + shownTyped(words.typed(i)) + "' is no rank (3 ... 10 J Q K A 2 jb jr)";
                return false;
            }
            // The lowest suit of that rank not taken yet.
            CardSprite* pick = nullptr;
            for (CardSprite* c : hand) {
                const PokerObject* p = c->getPoker();
                if (p->getPokerNum() != r || std::find(wanted.begin(), wanted.end(), c) != wanted.end()) continue;
                if (!pick || (p->getPokerColor() & 7) < (pick->getPoker()->getPokerColor() & 7)) pick = c;
            }
            if (!pick) {
                why = "you hold no more " + cardtext::rankName(r);
                return false;
            }
            wanted.push_back(pick);
        }
        if (wanted.empty()) {
            // A bare play plays what is raised (by a hint, say).
            if (!raisedCards().empty()) {
                playSelected(false);
                return true;
            }
            why = "play needs the ranks to play, e.g. play 3 3 (or cards raised by a hint)";
            return false;
        }
        selectCards(wanted);
        playSelected(false);
        return true;
    }
    if (word == "pick") {
        LaiziCardsTable* c = chooser();
        const std::string number = words.word(1), more = words.word(2);
        char* end = nullptr;
        const long row = number.empty() ? 0 : strtol(number.c_str(), &end, 10);
        const int rows = c && c->getpListView() ? int(c->getpListView()->getItemsCount()) : 0;
        if (!c) {
            why = "no chooser is open";
            return false;
        }
        if (!more.empty() || number.empty() || *end != '\0' || row < 1 || row > rows) {
            why = "pick takes a row from 1 to " + std::to_string(rows);
            return false;
        }
        pickRow(int(row) - 1);
        return true;
    }
    if (word == "trustee") {
        if (m == Moment::Trustee) {
            m_steps.push_back([] {
                std::vector<CardSprite*> hand = handCards();
                return !hand.empty() && tapHandCard(hand.back()) ? 0.0 : -1.0;
            });
            return true;
        }
        if (m != Moment::Play && m != Moment::Call && m != Moment::Grab) {
            why = "the trustee is not offered now";
            return false;
        }
        pressNode([] {
            GameBasicScene* t = table();
            GameSetMenu* menu = t ? t->getpSetMenu() : nullptr;
            return menu && !menu->isOpen() ? menu->getChildByTag(GameSetMenu::kMenuButtonTag) : nullptr;
        });
        pressNode([] {
            GameBasicScene* t = table();
            GameSetMenu* menu = t ? t->getpSetMenu() : nullptr;
            eng::Node* panel = menu && menu->isOpen() ? menu->getChildByTag(GameSetMenu::kPanelTag) : nullptr;
            return panel ? panel->getChildByTag(GameSetMenu::kTrusteeTag) : nullptr;
        });
        return true;
    }
    if (word == "continue") {
        if (m != Moment::Result) {
            why = "continue is for the end of a hand";
            return false;
        }
        decideBuiltIn(Moment::Result);
        return true;
    }
    if (word == "leave") {
        if (m != Moment::Result) {
            why = "leave is offered at the end of a hand";
            return false;
        }
        confirmNotice();
        m_steps.push_back([this] {
            GameOverLayer* result = resultWindow();
            if (!result || !pressable(result->getpClose())) return 0.0;
            if (m_sincePress < m_options.pressGap) return -1.0;
            tap(result->getpClose());
            m_sincePress = 0;
            return 0.0;
        });
        m_steps.push_back([this] {
            eng::Node* b = seatButton(kBtnLeaveGame);
            if (!pressable(b) || m_sincePress < m_options.pressGap) return -1.0;
            tap(b);
            m_sincePress = 0;
            m_left = true;
            return 0.0;
        });
        return true;
    }
    why = "unknown command";
    return false;
}

void TablePlayer::pressNode(std::function<eng::Node*()> find) {
    m_steps.push_back([this, find] {
        eng::Node* node = find();
        if (!pressable(node) || m_sincePress < m_options.pressGap) return -1.0;
        tap(node);
        m_sincePress = 0;
        return 0.0;
    });
}

void TablePlayer::confirmNotice() {
    m_steps.push_back([this] {
        eng::Node* b = noticeButton();
        if (!b) return 0.0;
        if (m_sincePress < m_options.pressGap || !tap(b)) return -1.0;
        m_sincePress = 0;
        return 0.0;
    });
}

void TablePlayer::pickRow(int row) {
    m_steps.push_back([this, row] {
        eng::ui::Widget* item = chooserRow(row);
        if (!pressable(item) || m_sincePress < m_options.pressGap) return -1.0;
        LaiziCardsTable* open = chooser();
        say("you pick row %d of %d: %s", row + 1, int(open->getpListView()->getItemsCount()),
            cardtext::names(rowCards(item)).c_str());
        tap(item);
        m_sincePress = 0;
        return 0.0;
    });
}

void TablePlayer::pressButton(int tag) {
    if (tag == kBtnUnOut) noteTurnPress("pass");
    pressNode([tag] { return seatButton(tag); });
}

namespace {
void labelTexts(const eng::Node* n, std::string& out) {
    if (auto* l = dynamic_cast<const eng::Label*>(n)) out += l->getString();
    for (const eng::Node* c : n->getChildren()) labelTexts(c, out);
}
}  // namespace

void TablePlayer::noteTurnPress(const char* word) {
    m_turnPress = word;
    m_sinceTurnPress = 0;
    if (std::strcmp(word, "play") == 0) m_playPressed = true;
}

void TablePlayer::watchRefusal(double dt) {
    m_sinceTurnPress += dt;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    const eng::Node* toast = scene && table() ? scene->getChildByTag(ZQToast::kToastTag) : nullptr;
    if (toast == m_seenToast) return;
    m_seenToast = toast;
    if (!toast || !m_turnPress || m_sinceTurnPress > 10) return;
    std::string why;
    labelTexts(toast, why);
    say("the server refused your %s: %s", m_turnPress, shownText(why).c_str());
    m_turnPress = nullptr;
}

void TablePlayer::selectCards(const std::vector<CardSprite*>& wanted) {
    // Taps until exactly the wanted cards are raised; the hand's own selection rules may raise more
    // (a straight, a pair) or fewer, and each differing card is tapped again.
    auto taps = std::make_shared<int>(0);
    const int most = int(wanted.size()) * 3 + 6;
    std::vector<const PokerObject*> pokers;
    for (CardSprite* c : wanted) pokers.push_back(c->getPoker());
    m_steps.push_back([wanted, taps, most] {
        std::vector<CardSprite*> hand = handCards();
        for (CardSprite* c : wanted)
            if (std::find(hand.begin(), hand.end(), c) == hand.end()) return 0.0;
        for (CardSprite* c : hand) {
            const bool want = std::find(wanted.begin(), wanted.end(), c) != wanted.end();
            const bool up = c->getCardState() == CARD_STATE_UP;
            if (want == up) continue;
            if (++*taps > most) return 0.0;
            tapHandCard(c);
            return -1.0;
        }
        return 0.1;
    });
}

void TablePlayer::playSelected(bool fallBackToHint) {
    m_steps.push_back([this, fallBackToHint] {
        eng::Node* play = seatButton(kBtnChupai);
        if (pressable(play)) {
            if (m_sincePress < m_options.pressGap) return -1.0;
            tap(play);
            noteTurnPress("play");
            m_sincePress = 0;
            return 0.0;
        }
        if (fallBackToHint) {
            m_steps.clear();
            pressButton(kBtnDown);
            hintAndPlay(3);
            return 0.0;
        }
        say("? %s cannot be played now: the play button stays off", cardtext::names(raisedCards()).c_str());
        m_steps.clear();
        pressButton(kBtnDown);
        return 0.0;
    });
}

void TablePlayer::hintAndPlay(int hintsLeft) {
    pressButton(kBtnTips);
    m_steps.push_back([this, hintsLeft] {
        // A hint with nothing to beat the last play passes by itself.
        if (!shownOnScreen(seatButton(kBtnChupai))) return 0.0;
        if (!raisedCards().empty() && pressable(seatButton(kBtnChupai))) {
            if (m_sincePress < m_options.pressGap) return -1.0;
            tap(seatButton(kBtnChupai));
            noteTurnPress("play");
            m_sincePress = 0;
            return 0.0;
        }
        if (hintsLeft > 0) {
            hintAndPlay(hintsLeft - 1);
            return 0.0;
        }
        if (pressable(seatButton(kBtnUnOut))) pressButton(kBtnUnOut);
        return 0.0;
    });
}

void TablePlayer::decideBuiltIn(Moment m) {
    std::vector<CardSprite*> hand = handCards();
    RankCounts counts(hand);
    const bool strong = counts.rocket() || counts.bomb() || counts.high() >= 2;
    switch (m) {
        case Moment::Call:
            pressButton(strong || !pressable(seatButton(kBtnBuJiaoDiZhu)) ? kBtnJiaoDiZhu : kBtnBuJiaoDiZhu);
            break;
        case Moment::Grab:
            pressButton(counts.rocket() || counts.bomb() || counts.high() >= 3 ? kBtnGrapLord : kBtnNotGrapLord);
            break;
        case Moment::Open:
            pressButton(kBtnBuMingpai);
            break;
        case Moment::Double:
            pressButton(counts.rocket() || counts.bomb() ? kBtnJiaBei : kBtnBuJiaBei);
            break;
        case Moment::Chooser: {
            LaiziCardsTable* open = chooser();
            const int rows = open && open->getpListView() ? int(open->getpListView()->getItemsCount()) : 0;
            if (rows > 0) pickRow(std::uniform_int_distribution<int>(0, rows - 1)(m_random));
            break;
        }
        case Moment::Result:
            confirmNotice();
            pressNode([] { return continueButton(); });
            break;
        case Moment::Trustee:
            // A touch on the hand while the clock runs takes the seat back.
            m_steps.push_back([] {
                std::vector<CardSprite*> cards = handCards();
                return !cards.empty() && tapHandCard(cards.back()) ? 0.0 : -1.0;
            });
            break;
        case Moment::Play:
            decidePlay();
            break;
        default:
            break;
    }
}

void TablePlayer::decidePlay() {
    MyCardsLayer* hand = ownHand();
    std::vector<CardSprite*> cards = handCards();
    if (!hand || cards.empty()) return;
    if (shownOnScreen(hand->getpNoBiggerTip()) && pressable(seatButton(kBtnUnOut))) {
        pressButton(kBtnUnOut);
        return;
    }
    // Cards raised that make a play (by a typed hint, say) are the play the player meant.
    if (!raisedCards().empty() && pressable(seatButton(kBtnChupai))) {
        playSelected(true);
        return;
    }
    std::uniform_real_distribution<double> chance(0, 1);
    const double timeOut = chance(m_random), refused = chance(m_random), touch = chance(m_random);
    if (!m_timedOutThisHand && cards.size() > 1 && timeOut < m_options.timeOutChance) {
        m_timedOutThisHand = true;
        say("you let your clock run out");
        m_holding = true;
        return;
    }
    if (!m_refusedThisHand && !following() && refused < m_options.refusedPlayChance) {
        std::vector<CardSprite*> bad = unplayablePair(cards);
        if (!bad.empty()) {
            m_refusedThisHand = true;
            selectCards(bad);
            m_steps.push_back([this] {
                // The play button is off: the press takes nothing.
                if (m_sincePress < m_options.pressGap) return -1.0;
                tap(seatButton(kBtnChupai));
                return m_options.pressGap;
            });
            m_steps.push_back([this] {
                // Nothing was sent: the cards stay raised and the turn stays.
                std::vector<CardSprite*> raised = raisedCards();
                if (shownOnScreen(seatButton(kBtnChupai)) && !raised.empty())
                    say("you try %s: no play, the play button stays off; you put them down",
                        cardtext::names(raised).c_str());
                pressButton(kBtnDown);
                hintAndPlay(3);
                return 0.0;
            });
            return;
        }
    }
    if (!following() && std::any_of(cards.begin(), cards.end(), [](CardSprite* c) {
            return c->getPoker()->getLaiziStatue();
        })) {
        // Drawn only with a wildcard in hand, so that the classic rooms' choices stay as they were.
        std::vector<CardSprite*> wild = wildcardPlay(cards);
        if (chance(m_random) < m_options.wildcardChance && !wild.empty()) {
            selectCards(wild);
            playSelected(true);
            return;
        }
    }
    if (touch < m_options.touchChance) {
        std::vector<CardSprite*> picked = touchedPlay(cards);
        if (!picked.empty()) {
            selectCards(picked);
            playSelected(true);
            return;
        }
    }
    hintAndPlay(3);
}
