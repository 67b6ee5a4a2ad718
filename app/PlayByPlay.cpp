#include "PlayByPlay.h"
#include "2d/Sprite.h"
#include <algorithm>
#include <cstdarg>
#include <vector>
#include "CardText.h"
#include "Control/GameGlobalDataManager.h"
#include "TableView.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/OutCardLayer.h"

using namespace tableview;

namespace {

// The cards of a seat's deal, and those the landlord takes up.
constexpr int kDealt = 17;
constexpr int kBottomCards = 3;

struct Word {
    int code;
    const char* own;    // said of the own seat
    const char* other;  // said of an opponent
};

const Word kWords[] = {
    {kStatusCalled, "call", "calls"},
    {kStatusNotCalled, "do not call", "does not call"},
    {kStatusGrabbed, "grab", "grabs"},
    {kStatusNotGrabbed, "do not grab", "does not grab"},
    {kStatusOpened, "open your hand", "opens the hand"},
    {kStatusNotOpened, "do not open your hand", "does not open the hand"},
    {kStatusDoubled, "double", "doubles"},
    {kStatusSuperDoubled, "super-double", "super-doubles"},
    {kStatusNotDoubled, "do not double", "does not double"},
    {kStatusPassed, "pass", "passes"},
};

Player* seatAt(int site) {
    if (site == 0) return ownSeat();
    return opponent(site);
}

// The cards shown as a seat's play, and the node showing them (null when none shows).
eng::Node* shownPlay(int site, std::string& cards) {
    cards.clear();
    if (site == 0) {
        MyCardsLayer* hand = ownHand();
        std::vector<CardSprite*> out = hand ? hand->getOutCards() : std::vector<CardSprite*>();
        if (out.empty()) return nullptr;
        cards = cardtext::names(out);
        return out.front();
    }
    NpcPlayer* npc = opponent(site);
    auto* layer = npc ? dynamic_cast<OutCardLayer*>(npc->getChildByTag(NpcPlayer::kPlayedCardsTag)) : nullptr;
    if (!layer) return nullptr;
    std::vector<CardSprite*> out;
    findAllBelow<CardSprite>(layer, out);
    if (out.empty()) return nullptr;
    cards = cardtext::names(out);
    return layer;
}

// The cards held, by rank and suit whatever they count as.
std::string dealKey(const std::vector<CardSprite*>& cards) {
    std::vector<int> held;
    for (CardSprite* c : cards) held.push_back(c->getPoker()->getPokerNum() * 8 + (c->getPoker()->getPokerColor() & 7));
    std::sort(held.begin(), held.end());
    std::string key;
    for (int h : held) key += std::to_string(h) + ",";
    return key;
}

// The hand's order, left to right: wildcards, then rank descending, then suit descending.
bool handOrder(const PokerObject* a, const PokerObject* b) {
    if (a->getLaiziStatue() != b->getLaiziStatue()) return a->getLaiziStatue();
    if (a->getPokerNum() != b->getPokerNum()) return a->getPokerNum() > b->getPokerNum();
    return a->getPokerColor() > b->getPokerColor();
}

}  // namespace

void PlayByPlay::line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    tableview::printLine(m_out, format, args);
    va_end(args);
    m_told = true;
}

void PlayByPlay::frameDone() {
    m_ended = false;
    m_told = false;
    m_ownPlayedNow = false;
    GameLogicManager* l = logic();
    if (!l || !ownSeat() || !ownHand()) {
        m_over = false;
        // The table that stood at the cut is gone: the next one shows what the server sent.
        m_wayBackUntold = false;
        return;
    }
    const int playId = GameGlobalDataManager::getInstance()->getCurPlayId();
    if (playId != m_playId) startHand(playId);
    watchDeal();
    watchWords();
    watchLandlord();
    // The seat with the turn in the grabbing: its answer may be the one that ends it. From a cut to
    // the way back's line the table shows the turn as it stood at the cut.
    if (l->getGameState() == kGameStateGrabLord && !m_landlordShown && !m_cut)
        m_grabTurn = int(l->getCurOutCardUser());
    watchPlays();
    watchTrustee();
    const bool over = l->getIsGameOver();
    watchRestore(over);
    if (over && !m_over && m_playId != 0) {
        m_ended = true;
        m_endMissed = m_cut;
        m_cut = false;
        m_tellBack = false;
        // What the server played for the seat while the connection was gone showed on no table:
        // the cards held at the end tell what was played. The landlord is the one the table showed:
        // while the grabbing goes on the controller names the caller, whose hand still has 17 cards.
        const bool landlord = m_landlordSite == 0;
        const int dealt = kDealt + (landlord ? kBottomCards : 0);
        // A private room's last hand clears the own hand as it ends: held as last shown, unless the
        // hand went with a play of its own.
        int held = int(handCards().size());
        if (held == 0 && !m_playedOut && !m_ownPlayedNow) held = m_lastHeld;
        if (m_dealt) m_ownCards = std::max(m_ownCards, dealt - held);
    }
    m_over = over;
    if (!over) {
        const int held = int(handCards().size());
        if (held > 0) m_lastHeld = held;
        m_playedOut = held == 0 && (m_playedOut || m_ownPlayedNow);
    }
}

void PlayByPlay::startHand(int playId) {
    // A hand dealt and given up before any landlord, with no result: nobody called.
    if (m_playId != 0 && m_dealt && !m_landlordShown && !m_over) line("nobody called: the cards are dealt again");
    m_playId = playId;
    m_dealt = false;
    m_dealWait = 0;
    m_landlordShown = false;
    m_landlordSite = -1;
    m_grabTurn = -1;
    // A hand dealt on the way back was dealt, and maybe played, while the connection was gone; its
    // deal line tells it.
    m_cut = m_restoreWait >= 0;
    m_tellBack = false;
    m_endMissed = false;
    m_ownCards = 0;
    m_lastHeld = 0;
    m_playedOut = false;
    for (auto& seat : m_words)
        for (bool& shown : seat) shown = false;
    for (int s = 0; s < 3; ++s) {
        m_shownPlay[s].clear();
        m_shownNode[s] = nullptr;
    }
}

void PlayByPlay::watchDeal() {
    if (m_playId == 0 || logic()->getIsGameOver()) return;
    std::vector<CardSprite*> cards = handCards();
    // A private room deals a hand nobody called again under its id: other cards before any landlord.
    if (m_dealt && !m_landlordShown && cards.size() == size_t(kDealt) && dealKey(cards) != m_dealtKey)
        startHand(m_playId);
    if (m_dealt) return;
    if (cards.empty()) return;
    // A fresh deal is 17 cards at once; a hand taken up again after a reconnection holds what is left.
    if (cards.size() < size_t(kDealt) && ++m_dealWait < 60) return;
    m_dealt = true;
    m_dealtKey = dealKey(cards);
    if (cards.size() == size_t(kDealt))
        line("dealt to you: %s", cardtext::names(cards).c_str());
    else
        line("your hand, taken up again: %s; %s", cardtext::names(cards).c_str(), tableNow().c_str());
}

void PlayByPlay::watchWords() {
    for (int site = 0; site < 3; ++site) {
        Player* seat = seatAt(site);
        for (const Word& w : kWords) {
            eng::Sprite* mark = seat ? seat->statusMarkFor(w.code) : nullptr;
            const bool shown = mark && mark->isVisible();
            bool& was = m_words[site][w.code];
            // What the table shows on the way back is told after the way back's line.
            if (shown && !was && m_restoreWait >= 0) continue;
            if (shown && !was) line("%s %s", siteName(site), site == 0 ? w.own : w.other);
            was = shown;
        }
    }
}

void PlayByPlay::watchLandlord() {
    // The bottom cards are turned up once the landlord is decided (the caller is only the landlord
    // so far while the grabbing goes on).
    GameLogicManager* l = logic();
    if (m_landlordShown || l->getLandLordId() == 0) return;
    MyCardsLayer* hand = ownHand();
    std::vector<const PokerObject*> bottom;
    for (int i = 0; i < 3; ++i) {
        if (auto* card = dynamic_cast<CardSprite*>(hand->getChildByTag(MyCardsLayer::kTagBottomCard + i)))
            bottom.push_back(card->getPoker());
    }
    if (bottom.size() < 3) return;
    const int site = l->getPlaySite(l->getLandLordId());
    m_landlordSite = site;
    // A landlord the way back shows is told after its line, and counted whether or not it is told.
    if (m_restoreWait >= 0) return;
    m_landlordShown = true;
    tellClosingGrab(site);
    std::stable_sort(bottom.begin(), bottom.end(), handOrder);
    line("landlord: %s, bottom cards %s", siteName(site), cardtext::names(bottom).c_str());
}

void PlayByPlay::tellClosingGrab(int landlordSite) {
    // The answer that ends the grabbing shows no word on its seat: it came from the seat that had
    // the turn (a server may skip a seat, or end the grabbing at the first answer).
    if (m_grabTurn < 0 || m_grabTurn > 2) return;
    const bool own = m_grabTurn == 0;
    const char* answer =
        m_grabTurn == landlordSite ? (own ? "grab" : "grabs") : (own ? "do not grab" : "does not grab");
    line("%s %s", siteName(m_grabTurn), answer);
}

void PlayByPlay::watchPlays() {
    for (int site = 0; site < 3; ++site) {
        std::string cards;
        eng::Node* node = shownPlay(site, cards);
        if (!node) {
            m_shownNode[site] = nullptr;
            m_shownPlay[site].clear();
            continue;
        }
        if (node == m_shownNode[site] && cards == m_shownPlay[site]) continue;
        m_shownNode[site] = node;
        m_shownPlay[site] = cards;
        // What a restore shows was played while the player was away: told with the way back.
        if (m_restoreWait >= 0 || !m_dealt) continue;
        if (site == 0) {
            m_ownPlayedNow = true;
            size_t n = 0;
            for (CardSprite* c : ownHand()->getOutCards()) n += c ? 1 : 0;
            m_ownCards += int(n);
        }
        line("%s %s %s", siteName(site), site == 0 ? "play" : "plays", cards.c_str());
    }
}

void PlayByPlay::watchTrustee() {
    const bool on = ownHand()->getIsAutoPlay();
    if (on != m_trustee) line(on ? "you: trustee on, the server plays for you" : "you: trustee off");
    m_trustee = on;
}

void PlayByPlay::connectionCut() {
    // A way back cut again before its restore was taken up waits for the next way back: told now,
    // it would tell a table that is not restored and hide that the end may come unseen.
    m_restoreWait = -1;
    // Who had the turn in the grabbing at the cut may not have given the answer that ends it.
    m_grabTurn = -1;
    if (m_playId != 0 && m_dealt && !m_over) m_cut = true;
    // Only a hand under way is sure to be told again (restored, or its end sent): out of a hand the
    // way back may bring nothing until the next deal.
    m_wayBackUntold = m_cut;
}

void PlayByPlay::connectionBack() {
    m_restoreWait = 0;
    m_tellBack = m_cut;
}

void PlayByPlay::watchRestore(bool over) {
    // The restore is taken up within a few frames of its answer; what the seats hold then is what
    // the table can tell of the plays made meanwhile (they showed on no table). What the way back
    // brings comes within them: a hand dealt later was dealt to a connection that stood.
    constexpr int kRestoreFrames = 30;
    if (m_restoreWait < 0 || ++m_restoreWait < kRestoreFrames) return;
    m_restoreWait = -1;
    m_wayBackUntold = false;
    if (over) return;
    if (m_tellBack) line("back at the table, %s", tableNow().c_str());
    m_cut = m_tellBack = false;
}

std::string PlayByPlay::tableNow() const {
    NpcPlayer* right = opponent(1);
    NpcPlayer* left = opponent(2);
    std::string told = "cards left: you " + std::to_string(handCards().size()) + ", right " +
                       std::to_string(right ? right->getLeftPokersCount() : 0) + ", left " +
                       std::to_string(left ? left->getLeftPokersCount() : 0);
    const char* joint = "; on the table: ";
    for (int site = 0; site < 3; ++site) {
        if (m_shownPlay[site].empty()) continue;
        told += std::string(joint) + siteName(site) + " " + m_shownPlay[site];
        joint = ", ";
    }
    return told;
}
