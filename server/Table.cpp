#include "Table.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace ddzserver {

namespace {

int32_t s_nextPlayId = 70001;

// The next-action code of a bidding message that hands nobody a decision.
constexpr int kNoNextAction = 0;

int32_t clamp32(int64_t v) { return int32_t(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v))); }

std::string decimal(int64_t v) { return std::to_string(v); }

}  // namespace

Table::Table(RoomConfig room, uint64_t seed, Send send)
    : m_room(std::move(room)), m_rng(seed), m_send(std::move(send)) {}

Seat* Table::seatOf(int32_t userId) {
    int i = seatIndex(userId);
    return i < 0 ? nullptr : &m_seats[i];
}

int Table::seatIndex(int32_t userId) const {
    for (int i = 0; i < 3; ++i) {
        if (m_seats[i].userId == userId && userId != 0) return i;
    }
    return -1;
}

void Table::sendTo(int seat, int type, const Bytes& payload) {
    if (m_seats[seat].held() && m_send) m_send(m_seats[seat].userId, type, payload);
}

void Table::broadcast(int type, const Bytes& payload) {
    for (int i = 0; i < 3; ++i) sendTo(i, type, payload);
}

void Table::setActor(int seat, int64_t now, int64_t humanSeconds) {
    m_actor = seat;
    m_actAt = now + m_timing.botDelayMs;
    m_deadline = now + humanSeconds * 1000 + m_timing.graceMs;
}

void Table::restakeServerSeats() {
    // A seat of the server's own that has lost what the room asks of a player would pay little or
    // nothing for the hands won against it: it is dealt in with a new stake.
    const int64_t stake = std::max(kServerSeatGold, m_room.enterGold);
    for (Seat& st : m_seats) {
        if (!st.bot || st.gold >= m_room.enterGold) continue;
        if (m_log)
            m_log("room " + decimal(m_room.zoneId) + ": the server's seat " + decimal(st.userId) + " has " +
                  decimal(st.gold) + " gold, less than the room's " + decimal(m_room.enterGold) +
                  ": topped up to " + decimal(stake) + " for the next deal");
        st.gold = stake;
    }
}

void Table::startHand(int64_t now) { deal(now, false); }

void Table::deal(int64_t now, bool again) {
    restakeServerSeats();
    Bytes deck = fullDeck();
    for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[size_t(m_rng() % (i + 1))]);
    for (int s = 0; s < 3; ++s) {
        m_hands[s].assign(deck.begin() + s * 17, deck.begin() + (s + 1) * 17);
        sortCards(m_hands[s]);
    }
    m_bottom.assign(deck.begin() + 51, deck.end());
    m_wildRank = m_room.wildcards ? int(1 + m_rng() % 13) : 0;
    m_first = int(m_rng() % 3);
    // A private room's client counts its hands by their ids, each new one raising the count: dealt
    // again under a new id, a hand nobody called would count as one of the room's hands, and the
    // client would take the room's last hand for over early, or offer a continue after it.
    if (!again || m_room.playType != 3) m_playId = s_nextPlayId++;
    ++m_handsDealt;
    m_phase = Phase::Calling;
    m_calls = 0;
    m_caller = -1;
    m_grabs = 0;
    m_lastGrabber = -1;
    m_landlord = -1;
    m_multiple = 1;
    m_doubled = {};
    m_grabbed = {};
    m_opened = false;
    m_lastPlayer = -1;
    m_last = Weight();
    m_lastPlayed.clear();
    m_lastCounted.clear();
    m_passes = 0;
    m_playsMade = {};
    m_result = Result();
    m_redealAt = 0;
    // Each seat sees its own cards, so the deal is written per seat: only for the seats people hold.
    for (int s = 0; s < 3; ++s) {
        if (m_seats[s].held()) sendTo(s, msgType(7, 1, 1), startPayload(s));
    }
    // The client shows the bidding 2 s after the deal; nothing of the bidding comes before that.
    m_actor = m_first;
    m_bidOpenAt = now + m_timing.firstBidDelayMs;
    m_pendingCall = -1;
    m_actAt = m_bidOpenAt;
    m_deadline = now + m_timing.firstBidDelayMs + m_room.turnSeconds * 1000 + m_timing.graceMs;
}

void Table::tick(int64_t now) {
    if (m_redealAt && now >= m_redealAt) {
        m_redealAt = 0;
        deal(now, true);
        return;
    }
    if (m_pendingCall >= 0 && now >= m_bidOpenAt) {
        int yes = m_pendingCall;
        m_pendingCall = -1;
        call(m_seats[m_actor].userId, yes == 1, now);
        return;
    }
    switch (m_phase) {
        case Phase::Calling:
        case Phase::Grabbing:
        case Phase::OpenHand:
        case Phase::Playing:
            if (m_actor < 0) return;
            if ((playedBy(m_actor) && now >= m_actAt) || now >= m_deadline) act(m_actor, now);
            break;
        case Phase::Doubling:
            for (int s = 0; s < 3 && m_phase == Phase::Doubling; ++s) {
                if (m_doubled[s] == 0 && ((playedBy(s) && now >= m_actAt) || now >= m_deadline)) act(s, now);
            }
            break;
        default:
            break;
    }
}

int64_t Table::dueAt() const {
    int64_t due = INT64_MAX;
    if (m_redealAt) due = std::min(due, m_redealAt);
    if (m_pendingCall >= 0) due = std::min(due, m_bidOpenAt);
    auto seatDue = [this](int seat) { return playedBy(seat) ? std::min(m_actAt, m_deadline) : m_deadline; };
    switch (m_phase) {
        case Phase::Calling:
        case Phase::Grabbing:
        case Phase::OpenHand:
        case Phase::Playing:
            if (m_actor >= 0) due = std::min(due, seatDue(m_actor));
            break;
        case Phase::Doubling:
            for (int s = 0; s < 3; ++s) {
                if (m_doubled[s] == 0) due = std::min(due, seatDue(s));
            }
            break;
        default:
            break;
    }
    return due;
}

void Table::act(int seat, int64_t now) {
    const Seat& st = m_seats[seat];
    bool server = st.played();
    int32_t uid = st.userId;
    switch (m_phase) {
        case Phase::Calling: {
            bool yes = server && (wantsToCall(m_hands[seat]) || (m_calls == 2 && m_caller < 0));
            call(uid, yes, now);
            break;
        }
        case Phase::Grabbing:
            grab(uid, server && wantsToCall(m_hands[seat]) && m_rng() % 2 == 0, now);
            break;
        case Phase::Doubling:
            doubleUp(uid, server && wantsToCall(m_hands[seat]), now);
            break;
        case Phase::OpenHand:
            openHand(uid, false, now);
            break;
        case Phase::Playing: {
            bool leading = !m_last.isHand() || m_lastPlayer == seat;
            Weight last = leading ? Weight() : m_last;
            bool partner = !leading && m_lastPlayer != m_landlord && seat != m_landlord;
            bool danger = false;
            for (int s = 0; s < 3; ++s) {
                bool opponent = (s == m_landlord) != (seat == m_landlord);
                if (opponent && m_hands[s].size() <= 4) danger = true;
            }
            Bytes cards = choosePlay(m_hands[seat], last, partner, danger);
            if (play(uid, cards, cards, now) == PlayResult::Ok) break;
            if (!leading) {
                play(uid, Bytes(), Bytes(), now);
            } else {
                // The lowest card always leads.
                Bytes lowest{m_hands[seat].front()};
                play(uid, lowest, lowest, now);
            }
            break;
        }
        default:
            break;
    }
}

bool Table::call(int32_t userId, bool yes, int64_t now) {
    int seat = seatIndex(userId);
    if (m_phase != Phase::Calling || seat < 0 || seat != m_actor) return false;
    if (now < m_bidOpenAt) {
        // Nobody hears of the bidding before the others' clients show it; an early call waits.
        m_pendingCall = yes ? 1 : 0;
        return true;
    }
    ++m_calls;
    Writer w;
    w.i32(m_playId).i32(userId).i8(yes ? 1 : 0);
    if (yes) {
        m_caller = seat;
        m_phase = Phase::Grabbing;
        int nx = next(seat);
        w.i32(m_seats[nx].userId).str("").i8(2);
        broadcast(msgType(7, 1, 13), w.bytes());
        setActor(nx, now, m_room.turnSeconds);
        return true;
    }
    if (m_calls >= 3) {
        // Nobody called: the same seats get a new deal. The turn stays with the last who declined and
        // no decision is named, so that no client offers a call until the new deal. The client greys
        // its not-call button at three refusals, as if the first caller were then made to call; the
        // table deals again instead, as the client's notice tells ("3人不叫地主则重新发牌！"): a call on
        // cards being taken back could not count for a deal whose first caller is not drawn yet.
        w.i32(userId).str("").i8(kNoNextAction);
        broadcast(msgType(7, 1, 13), w.bytes());
        m_actor = -1;
        m_redealAt = now + m_timing.redealDelayMs;
        return true;
    }
    int nx = next(seat);
    w.i32(m_seats[nx].userId).str("").i8(1);
    broadcast(msgType(7, 1, 13), w.bytes());
    setActor(nx, now, m_room.turnSeconds);
    return true;
}

bool Table::grab(int32_t userId, bool yes, int64_t now) {
    int seat = seatIndex(userId);
    if (m_phase != Phase::Grabbing || seat < 0 || seat != m_actor) return false;
    ++m_grabs;
    if (yes) {
        m_lastGrabber = seat;
        m_grabbed[seat] = true;
        m_multiple *= 2;
    }
    if (m_grabs < 2) {
        int nx = next(seat);
        Writer w;
        w.i32(m_playId).i32(userId).i8(yes ? 1 : 0).i8(2).i32(m_seats[nx].userId).str("");
        broadcast(msgType(7, 1, 14), w.bytes());
        setActor(nx, now, m_room.turnSeconds);
        return true;
    }
    finishGrabbing(seat, yes, now);
    return true;
}

void Table::finishGrabbing(int seat, bool grabbed, int64_t now) {
    m_landlord = m_lastGrabber >= 0 ? m_lastGrabber : m_caller;
    Bytes& hand = m_hands[m_landlord];
    hand.insert(hand.end(), m_bottom.begin(), m_bottom.end());
    sortCards(hand);
    // The closing grab settles the landlord and carries the three bottom cards; doubling follows.
    Writer w;
    w.i32(m_playId).i32(m_seats[seat].userId).i8(grabbed ? 1 : 0).i8(3).i32(m_seats[m_landlord].userId).cards(m_bottom);
    broadcast(msgType(7, 1, 14), w.bytes());
    m_phase = Phase::Doubling;
    m_actor = -1;
    m_actAt = now + m_timing.botDelayMs;
    m_deadline = now + m_room.doubleSeconds * 1000 + m_timing.graceMs;
}

bool Table::doubleUp(int32_t userId, bool yes, int64_t now) {
    int seat = seatIndex(userId);
    if (m_phase != Phase::Doubling || seat < 0 || m_doubled[seat] != 0) return false;
    m_doubled[seat] = yes ? 2 : 1;
    Writer w;
    w.i32(m_playId).i32(userId).i8(yes ? 1 : 0).i8(0).i32(0);
    broadcast(msgType(7, 1, 18), w.bytes());
    if (m_doubled[0] && m_doubled[1] && m_doubled[2]) finishDoubling(now);
    return true;
}

void Table::finishDoubling(int64_t now) {
    Writer w;
    int32_t lord = m_seats[m_landlord].userId;
    w.i32(m_playId).i32(lord).i8(3).i8(m_room.openHandStep ? 4 : 5).i32(lord);
    broadcast(msgType(7, 1, 18), w.bytes());
    if (!m_room.openHandStep) {
        beginPlay(now);
        return;
    }
    m_phase = Phase::OpenHand;
    setActor(m_landlord, now, m_room.doubleSeconds);
}

bool Table::openHand(int32_t userId, bool show, int64_t now) {
    int seat = seatIndex(userId);
    if (m_phase != Phase::OpenHand || seat < 0 || seat != m_landlord) return false;
    if (show) {
        m_opened = true;
        m_multiple *= 2;
        Writer w;
        w.i32(m_playId).i32(userId).cards(m_hands[seat]);
        broadcast(msgType(7, 1, 15), w.bytes());
    }
    beginPlay(now);
    return true;
}

void Table::beginPlay(int64_t now) {
    m_phase = Phase::Playing;
    m_lastPlayer = m_landlord;
    m_last = Weight();
    setActor(m_landlord, now, m_room.turnSeconds);
}

Table::PlayResult Table::play(int32_t userId, const Bytes& played, const Bytes& counted, int64_t now) {
    int seat = seatIndex(userId);
    if (m_phase != Phase::Playing || seat < 0) return PlayResult::NotInHand;
    if (seat != m_actor) return PlayResult::NotYourTurn;
    bool leading = !m_last.isHand() || m_lastPlayer == seat;
    int nx = next(seat);
    if (played.empty()) {
        if (leading) return PlayResult::Illegal;
        Writer w;
        w.i32(m_playId).i32(userId).str("").i32(m_seats[nx].userId).str("").i8(0).i8(0);
        broadcast(msgType(7, 1, 3), w.bytes());
        setActor(nx, now, m_room.turnSeconds);
        return PlayResult::Ok;
    }
    const Bytes& asCounted = counted.empty() ? played : counted;
    int wild = checkCounted(m_hands[seat], played, asCounted, m_wildRank);
    if (wild < 0) return PlayResult::Illegal;
    Weight weight = playableReading(asCounted, wild, leading ? Weight() : m_last);
    if (!weight.isHand()) return PlayResult::Illegal;
    removeCards(m_hands[seat], played);
    if (weight.isBombLike()) {
        m_multiple *= 2;
        ++m_result.bombs;
    }
    m_result.playedTypes.push_back(weight);
    m_last = weight;
    m_lastPlayer = seat;
    m_lastPlayed = played;
    m_lastCounted = asCounted;
    ++m_playsMade[seat];
    Writer w;
    w.i32(m_playId).i32(userId).cards(played).i32(m_seats[nx].userId);
    w.cards(asCounted).i8(weight.type).i8(weightWireValue(weight));
    broadcast(msgType(7, 1, 3), w.bytes());
    if (m_hands[seat].empty()) {
        endHand(now);
    } else {
        setActor(nx, now, m_room.turnSeconds);
    }
    return PlayResult::Ok;
}

int64_t Table::fanOf(int seat) const {
    int64_t lordFactor = m_doubled[m_landlord] == 2 ? 2 : 1;
    int64_t spring = m_result.spring ? 2 : 1;
    if (seat != m_landlord) return int64_t(m_multiple) * lordFactor * spring * (m_doubled[seat] == 2 ? 2 : 1);
    int64_t sum = 0;
    for (int s = 0; s < 3; ++s) {
        if (s != m_landlord) sum += fanOf(s);
    }
    return sum;
}

void Table::endHand(int64_t now) {
    (void)now;
    int winnerSeat = m_lastPlayer;
    bool lordWon = winnerSeat == m_landlord;
    int farmerPlays = 0;
    for (int s = 0; s < 3; ++s) {
        if (s != m_landlord) farmerPlays += m_playsMade[s];
    }
    m_result.spring = lordWon ? farmerPlays == 0 : m_playsMade[m_landlord] <= 1;
    m_result.winner = m_seats[winnerSeat].userId;
    // Each farmer pays or wins the base times his multiple; a loser pays at most what he holds.
    int64_t lordTotal = 0;
    for (int s = 0; s < 3; ++s) {
        if (s == m_landlord) continue;
        int64_t stake = int64_t(m_room.base) * fanOf(s);
        if (m_room.playType != 3) {
            int64_t loser = lordWon ? m_seats[s].gold : m_seats[m_landlord].gold + lordTotal;
            stake = std::min(stake, std::max<int64_t>(0, loser));
        }
        m_result.score[s] = lordWon ? -stake : stake;
        lordTotal += lordWon ? stake : -stake;
    }
    m_result.score[m_landlord] = lordTotal;
    // A winner's streak goes on; a loser is told the streak he has just lost.
    int shownStreak[3];
    for (int s = 0; s < 3; ++s) {
        Seat& st = m_seats[s];
        bool won = (s == m_landlord) == lordWon;
        shownStreak[s] = won ? st.keepWins + 1 : st.keepWins;
        if (m_room.playType == 3) {
            st.points += m_result.score[s];
        } else {
            st.gold = std::max<int64_t>(0, st.gold + m_result.score[s] - m_room.tableFee);
        }
        st.keepWins = won ? st.keepWins + 1 : 0;
        ++st.handsPlayed;
    }
    Writer w;
    w.i32(m_playId).i32(m_result.winner).str("金币").str("").i8(lordWon ? 1 : 0).u16(unsigned(m_multiple));
    w.str("").i32(m_seats[m_landlord].userId).i8(1).i8(m_result.bombs).i32(clamp32(fanOf(m_landlord)));
    w.i32(m_room.base).i8(0).i8(m_result.spring ? 1 : 0).i32(m_room.tableFee).i8(0).i8(3);
    for (int s = 0; s < 3; ++s) {
        const Seat& st = m_seats[s];
        bool won = (s == m_landlord) == lordWon;
        int64_t balance = m_room.playType == 3 ? st.points : st.gold;
        w.i32(st.userId).i32(clamp32(m_result.score[s])).i32(clamp32(balance)).i32(clamp32(st.points));
        w.i16(1).cards(m_hands[s]).i8(s == m_landlord ? 1 : 0).i32(clamp32(fanOf(s))).i32(0).i32(0).str("");
        w.u16(unsigned(st.handsPlayed)).u16(unsigned(shownStreak[s])).u16(unsigned(st.keepWins + 1)).i8(won ? 1 : 2);
        w.i32(1);
    }
    for (int s = 0; s < 3; ++s) w.i8(0);
    // The streak keeps left to each player: this server sells no coupons.
    for (int s = 0; s < 3; ++s) w.i8(0);
    w.i8(0);
    broadcast(msgType(7, 1, 4), w.bytes());
    // The hand result shows when the task list arrives with the upgrade cost -2.
    Writer t;
    t.i32(0).i32(-2).i16(0).i8(0).i8(0).str("").i32(0).i16(0);
    broadcast(msgType(1, 1, 73), t.bytes());
    m_result.told = {{msgType(7, 1, 4), w.bytes()}, {msgType(1, 1, 73), t.bytes()}};
    m_phase = Phase::Over;
    m_actor = -1;
    if (m_handOver) m_handOver(*this);
}

void Table::setTrustee(int32_t userId, bool on, int64_t now) {
    Seat* st = seatOf(userId);
    if (!st || !st->held()) return;
    if (st->trustee != on) {
        st->trustee = on;
        Writer w;
        w.i32(m_room.gameId).i32(m_room.zoneId).i32(m_playId).i32(userId).i8(on ? 0 : 1);
        broadcast(msgType(6, 1, 15), w.bytes());
    }
    if (on) hurry(now);
}

void Table::setAway(int32_t userId, bool away, int64_t now) {
    Seat* st = seatOf(userId);
    if (!st || !st->held()) return;
    st->away = away;
    if (away) hurry(now);
}

void Table::leave(int32_t userId, int64_t now) {
    Seat* st = seatOf(userId);
    if (!st || !st->held()) return;
    st->left = true;
    hurry(now);
}

namespace {

void writeIdentity(Writer& w, const Seat& st, bool privateRoom) {
    w.i32(st.userId).str(st.nickname).i32(st.icon).i32(0).i8(0).str(decimal(st.gold));
    w.str(decimal(privateRoom ? st.points : st.gold)).str("50%").i32(st.handsPlayed).str("").str("本地");
}

void writeStatistics(Writer& w, const Seat& st) {
    w.i16(st.keepWins).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).str("").str("");
}

}  // namespace

Bytes Table::startPayload(int forSeat) const {
    bool priv = m_room.playType == 3;
    Writer w;
    w.i32(m_room.gameId).i32(m_playId).u16(unsigned(m_room.turnSeconds)).i16(m_room.doubleSeconds);
    w.i32(m_seats[m_first].userId).str("").u16(0).u16(0).i32(m_room.base).i8(m_wildRank);
    w.cards(m_hands[forSeat]).i8(3);
    for (const Seat& st : m_seats) {
        writeIdentity(w, st, priv);
        w.i16(1).i32(1);
    }
    for (int s = 0; s < 3; ++s) w.i8(0);
    for (const Seat& st : m_seats) writeStatistics(w, st);
    for (int s = 0; s < 3; ++s) w.i8(0);
    for (int s = 0; s < 3; ++s) w.i8(0);
    for (const Seat& st : m_seats) w.i16(st.keepWins);
    w.i8(0).i8(0);
    return w.take();
}

Bytes Table::resumePayload(int forSeat) const {
    int status = 6;
    switch (m_phase) {
        case Phase::Calling:
            status = 1;
            break;
        case Phase::Grabbing:
            status = 2;
            break;
        case Phase::Doubling:
            status = 3;
            break;
        case Phase::OpenHand:
            status = 4;
            break;
        case Phase::Playing:
            status = 5;
            break;
        default:
            break;
    }
    bool settled = m_landlord >= 0;
    // While the grabbing goes on the landlord so far, the last grabber or else the caller, as the
    // client keeps him: the grabbing's end names only a grabber, so a hand restored then with no
    // landlord ends its grabbing with none, and a caller who keeps it never takes the bottom cards.
    const int lord = settled ? m_landlord : m_lastGrabber >= 0 ? m_lastGrabber : m_caller;
    bool leading = !m_last.isHand() || m_lastPlayer == m_actor;
    Writer w;
    w.i32(m_playId).i16(m_room.turnSeconds).i32(actor()).i32(lord >= 0 ? m_seats[lord].userId : 0);
    w.cards(settled ? m_bottom : Bytes());
    w.i8(1).i8(status).i32(leading || m_lastPlayer < 0 ? 0 : m_seats[m_lastPlayer].userId);
    w.cards(leading ? Bytes() : m_lastPlayed).cards(leading ? Bytes() : m_lastCounted);
    w.i8(m_result.bombs).i8(m_wildRank).i16(0).i16(0).i8(m_opened ? 1 : 0).i8(0).i16(0);
    w.i16(m_room.doubleSeconds).cards(m_hands[forSeat]).cards(m_opened ? m_hands[m_landlord] : Bytes()).i8(3);
    bool priv = m_room.playType == 3;
    for (int s = 0; s < 3; ++s) {
        const Seat& st = m_seats[s];
        writeIdentity(w, st, priv);
        w.i8(m_grabbed[s] ? 1 : 0).i8(m_doubled[s] == 2 ? 1 : 0).i8(0).i16(st.keepWins);
        // Before the landlord is settled every seat stands at the grabs' multiple.
        w.i16(int(m_hands[s].size())).i32(settled ? clamp32(fanOf(s)) : m_multiple).i32(1);
    }
    w.i8(priv ? 1 : 0).str(priv ? m_room.privateDescription : "");
    for (int s = 0; s < 3; ++s) w.i8(0);
    for (const Seat& st : m_seats) writeStatistics(w, st);
    for (int s = 0; s < 3; ++s) w.i8(0);
    for (int s = 0; s < 3; ++s) w.i8(0);
    for (const Seat& st : m_seats) w.i16(st.keepWins);
    return w.take();
}

}  // namespace ddzserver
