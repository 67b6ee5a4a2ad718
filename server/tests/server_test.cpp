#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "ServerFixture.h"

using namespace servertest;

namespace {

Bytes trustee(int32_t playId, int32_t uid, int mode) {
    Pack p;
    p.s32(1001).s32(2001).s32(playId).s32(uid).b(mode);
    if (mode == 0) p.b(0);
    return p.bytes;
}

// The gold text of a common event that tells the lobby the player's gold (kind 2); "" for another kind.
std::string goldOf(const Frame& event) {
    Unpack g = event.body();
    g.s32();
    if (g.s16() != 2) return "";
    g.s32();
    return g.text();
}

}  // namespace

class ServerTest : public ServerFixture {
protected:
    // Sits the player down in room 2001 and plays his part of the bidding as his client does: calls and
    // grabs when he is asked, doubles as `doubling` says (1 doubles), shows no hand as the landlord, and
    // takes the bottom cards into his `hand` if they are his. True once `done` says so of a frame read.
    bool bid(TestClient& c, const Account& a, int doubling, Deal& d, Bytes& hand,
             const std::function<bool(const Frame&)>& done) {
        Frame f;
        if (!sitDown(c, 2001, f)) return false;
        d = readDeal(f);
        hand = d.cards;
        for (int i = 0; i < 400; ++i) {
            advance(500, &c);
            while (!c.frames().empty()) {
                Frame g = c.frames().front();
                c.frames().pop_front();
                Unpack u = g.body();
                if (g.type == type(7, 1, 13)) {
                    u.s32(), u.s32(), u.b();
                    int32_t next = u.s32();
                    u.text();
                    int action = u.b();
                    if (next == a.userId)
                        c.request(type(7, 1, 13), Pack().s32(d.playId).s32(a.userId).b(action == 1 ? 1 : 0).b(0).bytes);
                    if (next == a.userId && action == 2)
                        c.request(type(7, 1, 14), Pack().s32(d.playId).s32(a.userId).b(0).b(0).b(0).text("").bytes);
                } else if (g.type == type(7, 1, 14)) {
                    u.s32(), u.s32(), u.b();
                    int over = u.b();
                    int32_t next = u.s32();
                    Bytes bottom = u.block();
                    if (over == 2 && next == a.userId)
                        c.request(type(7, 1, 14), Pack().s32(d.playId).s32(a.userId).b(0).b(0).b(0).text("").bytes);
                    if (over == 3) {
                        if (next == a.userId) hand.insert(hand.end(), bottom.begin(), bottom.end());
                        c.request(type(7, 1, 18), Pack().s32(d.playId).s32(a.userId).b(doubling).b(0).s32(0).bytes);
                    }
                } else if (g.type == type(7, 1, 18)) {
                    u.s32();
                    int32_t who = u.s32();
                    if (u.b() == 3 && who == a.userId)
                        c.request(type(7, 1, 17), Pack().s32(d.playId).s32(a.userId).b(1001 & 0xFF).s32(a.userId).bytes);
                }
                if (done(g)) return true;
            }
        }
        return false;
    }
    // The rooms of a kind (2 classic, 4 wildcard) as the lobby's list asks for them, read to their count.
    Unpack roomList(TestClient& c, int kind, Frame& f) {
        c.request(type(6, 1, 35), Pack().s16(1).s32(1001).s16(int16_t(kind)).s16(0).b(0).bytes);
        EXPECT_TRUE(await(c, type(6, 1, 36), f));
        Unpack u = f.body();
        EXPECT_EQ(u.us16(), 1);
        EXPECT_EQ(u.s32(), 1001);
        u.s32();
        return u;
    }
    // A guest sits down in room 2001 and his connection goes, in the hand or once the server has
    // played it to its result for him (the task list after it read too, or not); after
    // `awaySeconds` he is back on a resumed connection that names the last frame read.
    // How far the client read before the cut, at the result.
    enum class Read { All, ToTheResult, BeforeTheResult /* nothing after the deal */ };
    std::unique_ptr<TestClient> cutAndBack(bool endSeen, int64_t awaySeconds, Account& a, Deal& d,
                                           Read read = Read::All) {
        auto c = connect();
        a = logOnGuest(*c);
        Frame f;
        EXPECT_TRUE(await(*c, type(18, 0, 0), f));
        const int32_t channel = f.body().s32();
        EXPECT_TRUE(sitDown(*c, 2001, f));
        d = readDeal(f);
        const int8_t dealSeen = f.sequence;
        int8_t lastRead = 0;
        if (endSeen) {
            c->request(type(6, 1, 15), trustee(d.playId, a.userId, 0));
            for (int i = 0; i < 200 && !c->take(type(7, 1, 4), f); ++i) advance(1000, c.get());
            EXPECT_EQ(f.type, type(7, 1, 4));
            lastRead = read == Read::BeforeTheResult ? dealSeen : f.sequence;
            EXPECT_TRUE(await(*c, type(1, 1, 73), f));
        }
        if (!endSeen || read == Read::All) lastRead = c->lastSequence();
        c->close();
        advance(awaySeconds * 1000, nullptr, 1000);
        auto back = connect();
        back->reconnectHandshake(a.userId, a.password, lastRead, channel);
        EXPECT_TRUE(await(*back, type(18, 0, 0), f));
        return back;
    }
};

TEST_F(ServerTest, GuestLogsOnAndGetsTheHandshakeReplyAndProfile) {
    auto c = connect();
    c->handshake();
    Frame hs;
    ASSERT_TRUE(await(*c, type(18, 0, 0), hs));
    Unpack h = hs.body();
    EXPECT_GT(h.s32(), 0);  // channel id
    EXPECT_EQ(h.b(), 1);
    EXPECT_EQ(hs.second, 0);
    c->request(type(2, 1, 1), logonPayload("", "", 1));
    Frame f;
    ASSERT_TRUE(await(*c, type(2, 1, 2), f));
    Unpack u = f.body();
    int32_t uid = u.s32();
    EXPECT_GT(uid, 0);
    EXPECT_EQ(u.b(), 1);  // new registration
    std::string password = u.text();
    EXPECT_FALSE(password.empty());
    EXPECT_FALSE(u.text().empty());  // nickname
    u.s32(), u.s32(), u.b(), u.b(), u.s16();
    EXPECT_EQ(u.text(), "20000");  // gold
    for (int i = 0; i < 5; ++i) u.text();
    u.b();
    EXPECT_EQ(u.text(), "1|1|1|1|1");
    u.text(), u.b(), u.b();
    for (int i = 0; i < 5; ++i) u.text();
    u.b(), u.b(), u.s32(), u.s32(), u.b(), u.b();
    EXPECT_EQ(u.left(), 0u);
    EXPECT_FALSE(u.bad);
    for (const auto& line : logLines) EXPECT_EQ(line.find(password), std::string::npos) << line;
}

TEST_F(ServerTest, RememberedAccountLogsOnAgainAndAWrongPasswordIsRefused) {
    auto first = connect();
    Account a = logOnGuest(*first);
    first->close();
    settle();
    struct Case {
        std::string password;
        bool accepted;
    } cases[] = {{a.password, true}, {a.password + "x", false}, {"", false}};
    for (const Case& k : cases) {
        auto c = connect();
        c->handshake();
        c->request(type(2, 1, 1), logonPayload(std::to_string(a.userId), k.password, 2));
        Frame f;
        if (k.accepted) {
            ASSERT_TRUE(await(*c, type(2, 1, 2), f));
            EXPECT_EQ(f.body().s32(), a.userId);
        } else {
            ASSERT_TRUE(await(*c, 0, f));
            RootResult r = readRoot(f);
            EXPECT_EQ(r.answered, type(2, 1, 1));
            EXPECT_EQ(r.result, 1);
            EXPECT_EQ(r.reasonType, -3);  // the client forgets the remembered account
        }
    }
    EXPECT_FALSE(logged(a.password));
}

// A log-on or a way back naming a number that is no account's is refused, with the account's own
// password too: the number after the last account made, the one before the first, numbers past any
// account (one that is the account's own plus 2^32 among them) and one too long for any number. The
// server carries on, and the account logs on after.
TEST_F(ServerTest, ANumberThatIsNoAccountsIsRefused) {
    auto first = connect();
    const Account a = logOnGuest(*first);
    const std::string names[] = {std::to_string(a.userId + 1), std::to_string(a.userId - 1), "0", "2147483647",
                                 std::to_string(4294967296LL + a.userId), std::string(40, '9')};
    for (const std::string& name : names) {
        SCOPED_TRACE("log-on as " + name);
        auto c = connect();
        c->handshake();
        c->request(type(2, 1, 1), logonPayload(name, a.password, 2));
        Frame f;
        ASSERT_TRUE(await(*c, 0, f));
        RootResult r = readRoot(f);
        EXPECT_EQ(r.answered, type(2, 1, 1));
        EXPECT_EQ(r.result, 1);
    }
    for (int32_t id : {a.userId + 1, a.userId - 1, 0, -1, INT32_MAX}) {
        SCOPED_TRACE("way back of " + std::to_string(id));
        auto c = connect();
        c->reconnectHandshake(id, a.password, 0, 1);
        Frame f;
        ASSERT_TRUE(await(*c, type(18, 0, 0), f));
        Unpack u = f.body();
        u.s32();
        EXPECT_EQ(u.b(), 0);
    }
    auto again = connect();
    again->handshake();
    again->request(type(2, 1, 1), logonPayload(std::to_string(a.userId), a.password, 2));
    Frame f;
    ASSERT_TRUE(await(*again, type(2, 1, 2), f));
    EXPECT_EQ(f.body().s32(), a.userId);
}

TEST_F(ServerTest, PhoneLogOnMakesAnAccountAndChecksItsSecretAfterwards) {
    for (auto [secret, ok] : {std::pair<std::string, bool>{"123456", true}, {"123456", true}, {"654321", false}}) {
        auto c = connect();
        c->handshake();
        c->request(type(2, 1, 1), logonPayload("13800000000", secret, 3));
        Frame f;
        EXPECT_TRUE(await(*c, ok ? type(2, 1, 2) : 0, f)) << secret;
    }
}

TEST_F(ServerTest, LobbyRequestsOnTheWayInAreAnswered) {
    auto c = connect();
    Account a = logOnGuest(*c);
    struct Case {
        int request;
        Bytes payload;
        int reply;
    } cases[] = {
        {type(17, 3, 6), Pack().s32(a.userId).s32(1001).s32(1004).text("").bytes, type(17, 3, 7)},
        {type(3, 1, 28), Pack().s32(a.userId).s32(-2).b(19).s32(0).s32(0).s32(0).text("").bytes, type(3, 1, 31)},
        {type(1, 1, 1), Pack().s64(a.userId).b(69).s32(1001).s32(0).text("").bytes, type(1, 1, 69)},
        {type(17, 3, 12), Pack().s32(a.userId).s32(1001).bytes, type(17, 3, 13)},
        {type(1, 1, 70), {}, type(1, 1, 70)},
        {type(1, 1, 1), Pack().s64(a.userId).b(58).s32(1001).s32(0).text("").bytes, 0},
    };
    for (const Case& k : cases) {
        c->request(k.request, k.payload);
        Frame f;
        ASSERT_TRUE(await(*c, k.reply, f)) << std::hex << k.request;
        EXPECT_FALSE(f.payload.empty());
    }
    Frame f;
    // The guild reply says: no guild (result 0, kind 3).
    c->request(type(3, 1, 28), Pack().s32(a.userId).s32(-2).b(19).s32(0).s32(0).s32(0).text("").bytes);
    ASSERT_TRUE(await(*c, type(3, 1, 31), f));
    EXPECT_EQ(f.payload, (Bytes{0, 3, 0, 0}));
    // Room limits come as common event kind 19, and a broadcast is pushed.
    ASSERT_TRUE(await(*c, type(0, 0, 7), f));
    Unpack e = f.body();
    e.s32();
    EXPECT_EQ(e.s16(), 19);
    e.s32();
    EXPECT_EQ(e.text(), "1|1|1|1|1");
    ASSERT_TRUE(await(*c, type(1, 2, 9), f));
}

// The shop's menus are answered, with nothing in them: the charge centre's with its menu and kind,
// the quick-charge form (menus 2 and 12) with what it would sell, gold for its page 2.
TEST_F(ServerTest, ChargeMenusAreAnsweredEmpty) {
    auto c = connect();
    Account a = logOnGuest(*c);
    auto ask = [&](int menu, int32_t page, int kind) {
        c->request(type(100, 1, 1),
                   Pack().s32(a.userId).b(menu).s32(page).b(kind).s16(0).s32(0).s32(1).s32(0).s32(0).s32(0).bytes);
    };
    for (auto [menu, page] : {std::pair<int, int32_t>{0, 1}, {0, 2}, {4, 2}, {18, 0}}) {
        ask(menu, page, 1);
        Frame f;
        ASSERT_TRUE(await(*c, type(100, 1, 21), f)) << menu << " " << page;
        Unpack u = f.body();
        EXPECT_EQ(u.s32(), page);
        EXPECT_EQ(u.b(), menu);
        u.b(), u.text();
        EXPECT_EQ(u.s16(), 0);
        EXPECT_EQ(u.left(), 0u);
    }
    for (auto [menu, page, cashType] : {std::tuple<int, int32_t, int>{2, 2, 2}, {2, 1, 1}, {12, 0, 1}}) {
        ask(menu, page, 3);
        Frame f;
        ASSERT_TRUE(await(*c, type(100, 1, 16), f)) << menu << " " << page;
        Unpack u = f.body();
        u.b(), u.b(), u.text();
        EXPECT_EQ(u.b(), cashType) << menu << " " << page;
        u.s32(), u.s32();
        EXPECT_EQ(u.s16(), 0);
        EXPECT_EQ(u.left(), 0u);
    }
}

TEST_F(ServerTest, RoomListAndQuickStartBlocks) {
    auto c = connect();
    logOnGuest(*c);
    Frame f;
    Unpack u = roomList(*c, 2, f);
    EXPECT_EQ(u.us16(), 3);
    // The lobby's quick start (game, kind, zone) gets a block of one room.
    c->request(type(6, 1, 16), Pack().s32(1001).b(2).s32(0).bytes);
    ASSERT_TRUE(await(*c, type(6, 1, 36), f));
    Unpack q = f.body();
    q.us16(), q.s32(), q.s32();
    EXPECT_EQ(q.us16(), 1);
    EXPECT_EQ(q.s32(), 2002);  // the best room the guest's 20000 gold allows
}

TEST_F(ServerTest, TheWildcardRoomsAreListedAndTheirDealsNameAWildcardRank) {
    auto c = connect();
    logOnGuest(*c);
    Frame f;
    Unpack u = roomList(*c, 4, f);
    EXPECT_EQ(u.us16(), 2);
    EXPECT_EQ(u.s32(), 4001);
    u.text(), u.b(), u.b(), u.text(), u.us16(), u.us16();
    EXPECT_EQ(u.us16(), 4) << "the wildcard play type";
    // A wildcard room's deal names the wildcard rank (3 .. 2); a classic room's names none.
    ASSERT_TRUE(sitDown(*c, 4001, f));
    const int wild = readDeal(f).wild;
    EXPECT_GE(wild, 1);
    EXPECT_LE(wild, 13);
    auto classic = connect();
    logOnGuest(*classic);
    ASSERT_TRUE(sitDown(*classic, 2001, f));
    EXPECT_EQ(readDeal(f).wild, 0);
}

TEST_F(ServerTest, LockedRoomAndMissingGoldAreRefusedByTheServerToo) {
    auto c = connect();
    logOnGuest(*c);
    // Locked (grade too low), unknown, and more gold needed than the guest's 20000.
    for (auto [zone, result] : {std::pair<int, int>{2003, 1}, {9999, 1}, {4002, 3}}) {
        c->request(type(6, 1, 4), Pack().s32(1001).s32(0).s32(zone).b(0).text("no").bytes);
        Frame f;
        ASSERT_TRUE(await(*c, 0, f));
        RootResult r = readRoot(f);
        EXPECT_EQ(r.answered, type(6, 1, 4));
        EXPECT_EQ(r.result, result) << zone;
    }
}

// Leaving during a hand costs what the hand comes to: the server plays it out for the seat left and
// settles it, so that the gold the lobby is told, and a later log-on shows, is after the hand and its fee.
TEST_F(ServerTest, AHandLeftIsPlayedOutAndSettledAgainstTheLeaver) {
    auto c = connect();
    Account a = logOnGuest(*c);
    Frame f;
    ASSERT_TRUE(sitDown(*c, 2001, f));
    c->request(type(6, 1, 2), Pack().s32(1001).s32(a.userId).text("1001").b(0).bytes);
    Frame gold;
    ASSERT_TRUE(await(*c, type(0, 0, 7), gold));
    const std::string balance = goldOf(gold);
    EXPECT_NE(balance, "");
    EXPECT_NE(balance, "20000");  // the fee at least
    EXPECT_FALSE(c->take(type(7, 1, 4), f));  // none of the table's frames after the leave
    auto back = connect();
    back->handshake();
    back->request(type(2, 1, 1), logonPayload(std::to_string(a.userId), a.password, 2));
    ASSERT_TRUE(await(*back, type(2, 1, 2), f));
    Unpack p = f.body();
    p.s32(), p.b(), p.text(), p.text(), p.s32(), p.s32(), p.b(), p.b(), p.s16();
    EXPECT_EQ(p.text(), balance);
}

TEST_F(ServerTest, TrusteePlaysAWholeHandToTheResultAndTheTaskList) {
    auto c = connect();
    Account a = logOnGuest(*c);
    Frame f;
    ASSERT_TRUE(sitDown(*c, 2001, f));
    Deal d = readDeal(f);
    EXPECT_EQ(d.cards.size(), 17u);
    ASSERT_EQ(d.players.size(), 3u);
    EXPECT_EQ(d.players[0], a.userId);
    c->request(type(6, 1, 15), trustee(d.playId, a.userId, 0));
    Frame end;
    for (int i = 0; i < 200 && !c->take(type(7, 1, 4), end); ++i) advance(1000, c.get());
    ASSERT_EQ(end.type, type(7, 1, 4));
    Unpack u = end.body();
    EXPECT_EQ(u.s32(), d.playId);
    u.s32(), u.text(), u.text(), u.b(), u.us16(), u.text(), u.s32(), u.b(), u.b(), u.s32(), u.s32(), u.b(), u.b();
    u.s32();
    EXPECT_EQ(u.b(), 0);  // no awards
    ASSERT_EQ(u.b(), 3);
    int32_t balance = -1, scoreSum = 0;
    for (int i = 0; i < 3; ++i) {
        int32_t uid = u.s32(), score = u.s32(), cash = u.s32();
        scoreSum += score;
        if (uid == a.userId) balance = cash;
        u.s32(), u.s16(), u.block(), u.b(), u.s32(), u.s32(), u.s32(), u.text(), u.us16(), u.us16(), u.us16();
        int result = u.b();  // 1 won, 2 lost
        EXPECT_TRUE(result == 1 || result == 2);
        u.s32();
    }
    EXPECT_EQ(scoreSum, 0);
    EXPECT_GE(balance, 0);
    // The lobby's gold follows the balance.
    Frame gold;
    ASSERT_TRUE(await(*c, type(0, 0, 7), gold));
    EXPECT_EQ(goldOf(gold), std::to_string(balance));
    Frame tasks;
    ASSERT_TRUE(await(*c, type(1, 1, 73), tasks));
    Unpack t = tasks.body();
    t.s32();
    EXPECT_EQ(t.s32(), -2);
    // Continue deals the next hand.
    c->request(type(6, 1, 11), Pack().s32(1001).s32(a.userId).text("").text("no").bytes);
    ASSERT_TRUE(await(*c, type(7, 1, 1), f));
    EXPECT_NE(readDeal(f).playId, d.playId);
    // The switch-off sent with the new deal carries the old ids and is accepted.
    settle(c.get());
    c->frames().clear();
    c->request(type(6, 1, 15), trustee(d.playId, a.userId, 1));
    ASSERT_TRUE(await(*c, type(6, 1, 15), f));
    Unpack s = f.body();
    s.s32(), s.s32(), s.s32();
    EXPECT_EQ(s.s32(), a.userId);
    EXPECT_EQ(s.b(), 1);
}

TEST_F(ServerTest, AnIllegalPlayIsRefusedWithARootResultAndTheTurnStays) {
    auto c = connect();
    Account a = logOnGuest(*c);
    Frame f;
    Deal d;
    Bytes hand;
    // His turn: he leads as the landlord who shows no hand, or a play names him next.
    bool myTurn = bid(*c, a, 0, d, hand, [&](const Frame& g) {
        Unpack u = g.body();
        u.s32();
        if (g.type == type(7, 1, 18)) {
            int32_t who = u.s32();
            return who == a.userId && u.b() == 3;
        }
        if (g.type != type(7, 1, 3)) return false;
        u.s32();
        u.block();
        return u.s32() == a.userId;
    });
    ASSERT_TRUE(myTurn);
    settle(c.get());
    c->frames().clear();
    // Two cards of different ranks are no hand, whether leading or following.
    Bytes bad;
    for (size_t i = 1; i < hand.size() && bad.empty(); ++i) {
        if ((hand[0] & 0x0F) != (hand[i] & 0x0F) && !(hand[0] >> 4 == 5 && hand[i] >> 4 == 5)) bad = {hand[0], hand[i]};
    }
    ASSERT_EQ(bad.size(), 2u);
    c->request(type(7, 1, 3), Pack().s32(d.playId).s32(a.userId).block(bad).s32(0).block(bad).b(1).b(1).bytes);
    ASSERT_TRUE(await(*c, 0, f));
    RootResult r = readRoot(f);
    EXPECT_EQ(r.answered, type(7, 1, 3));
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(logged("play refused"));
    EXPECT_FALSE(c->take(type(7, 1, 3), f));
    // The turn is still the player's: auto-play takes it from there to the end of the hand.
    c->request(type(6, 1, 15), trustee(d.playId, a.userId, 0));
    Frame end;
    for (int i = 0; i < 200 && !c->take(type(7, 1, 4), end); ++i) advance(1000, c.get());
    EXPECT_EQ(end.type, type(7, 1, 4));
}

// The doubling is told to the table as the player asked it.
TEST_F(ServerTest, ADoublingIsToldAsThePlayerAskedIt) {
    for (int doubling : {0, 1}) {
        auto c = connect();
        Account a = logOnGuest(*c);
        Deal d;
        Bytes hand;
        int told = -1;
        EXPECT_TRUE(bid(*c, a, doubling, d, hand, [&](const Frame& g) {
            Unpack u = g.body();
            u.s32();
            if (g.type != type(7, 1, 18) || u.s32() != a.userId) return false;
            told = u.b();
            return told != 3;  // the doubling's end names the landlord too
        })) << doubling;
        EXPECT_EQ(told, doubling);
        c->close();
    }
}

TEST_F(ServerTest, GarbageClosesThatClientWithALogLineAndOthersCarryOn) {
    auto good = connect();
    logOnGuest(*good);
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"no handshake", {0x05, 0x00, 0x00, 0x00, 0x02, 0x01, 0x01}},
        {"a frame too short for its type", {0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00}},
        {"a log-on shorter than its fields",
         {0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00, 0x05, 0x00, 0, 0, 2, 1, 1, 0, 0}},
        {"random bytes", {0xDE, 0xAD, 0xBE, 0xEF, 0x13, 0x37, 0x00, 0xFF}},
    };
    for (const Case& k : cases) {
        logLines.clear();
        auto bad = connect();
        bad->sendRaw(k.bytes);
        for (int i = 0; i < 200 && bad->readAvailable(); ++i) settle(nullptr, 1);
        EXPECT_TRUE(bad->closedByServer()) << k.what;
        EXPECT_TRUE(logged("closed")) << k.what;
    }
    // The first client is still served.
    good->request(type(1, 1, 70));
    Frame f;
    EXPECT_TRUE(await(*good, type(1, 1, 70), f));
}

TEST_F(ServerTest, FramesCutAnywhereAreJoinedAndACutConnectionIsForgotten) {
    auto c = connect();
    Bytes stream{0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00};
    Pack logon;
    Bytes payload = logonPayload("", "", 1);
    logon.s16(int(3 + payload.size())).s16(0).b(2).b(1).b(1);
    stream.insert(stream.end(), logon.bytes.begin(), logon.bytes.end());
    stream.insert(stream.end(), payload.begin(), payload.end());
    for (uint8_t b : stream) {
        c->sendRaw({b});
        settle(c.get(), 1);
    }
    Frame f;
    EXPECT_TRUE(await(*c, type(2, 1, 2), f));
    // Half a frame, then the connection goes.
    auto cut = connect();
    cut->sendRaw(Bytes(stream.begin(), stream.begin() + 20));
    settle(cut.get());
    cut->close();
    settle();
    EXPECT_EQ(server->clientCount(), 1u);
    c->request(type(1, 1, 70));
    EXPECT_TRUE(await(*c, type(1, 1, 70), f));
}

TEST_F(ServerTest, KeepAlivesFlowAndSilentClientsAreDropped) {
    auto c = connect();
    logOnGuest(*c);
    c->frames().clear();
    clock.advance(6000);
    Frame f;
    EXPECT_TRUE(await(*c, type(127, 127, 127), f));
    EXPECT_TRUE(f.payload.empty());
    // Heartbeats keep it; silence past the limit ends it.
    for (int i = 0; i < 4; ++i) {
        clock.advance(30000);
        c->request(type(18, 2, 1));
        settle(c.get());
    }
    EXPECT_FALSE(c->closedByServer());
    clock.advance(91000);
    for (int i = 0; i < 100 && c->readAvailable(); ++i) settle(nullptr, 1);
    EXPECT_TRUE(c->closedByServer());
    EXPECT_TRUE(logged("silent"));
}

TEST_F(ServerTest, ReconnectionHandshakeResumesTheHand) {
    auto c = connect();
    Account a = logOnGuest(*c);
    Frame hs;
    ASSERT_TRUE(await(*c, type(18, 0, 0), hs));
    int32_t channel = hs.body().s32();
    Frame f;
    ASSERT_TRUE(sitDown(*c, 4001, f));
    Deal d = readDeal(f);
    c->close();
    advance(1000);
    // A wrong password is not let back in.
    auto wrong = connect();
    wrong->reconnectHandshake(a.userId, "nope", 3, channel);
    ASSERT_TRUE(await(*wrong, type(18, 0, 0), f));
    Unpack w = f.body();
    w.s32();
    EXPECT_EQ(w.b(), 0);
    for (int i = 0; i < 100 && wrong->readAvailable(); ++i) settle(nullptr, 1);
    EXPECT_FALSE(wrong->take(type(7, 1, 23), f));
    EXPECT_TRUE(wrong->closedByServer()) << "a refused way back is closed, not left open bound to nobody";
    EXPECT_TRUE(logged("closed: re-connection refused"));
    auto back = connect();
    back->reconnectHandshake(a.userId, a.password, 3, channel);
    ASSERT_TRUE(await(*back, type(18, 0, 0), f));
    ASSERT_TRUE(await(*back, type(7, 1, 23), f));
    Unpack u = f.body();
    EXPECT_EQ(u.s32(), d.playId);
}

// A connection gone takes the player's table with it, in a hand (played out by the server) or at
// its result. On his way back a hand that ended while he was away is told, and so is what of its end
// he did not read (else his table would wait for a hand that is over, or at a result that never
// shows), and his continue deals him a new hand in the same room.
struct WayBack {
    const char* name;
    bool endSeen;  // the connection goes after the hand's end, not in the hand
    int read = 0;  // at the result: all read, the task list that shows it unread, the end unread too
};

void PrintTo(const WayBack& c, std::ostream* out) { *out << c.name; }

class ServerWayBack : public ServerTest, public ::testing::WithParamInterface<WayBack> {};

TEST_P(ServerWayBack, TellsTheEndMissedAndContinueDealsAgainInTheRoom) {
    Account a;
    Deal d;
    const auto read = ServerTest::Read(GetParam().read);
    auto back = cutAndBack(GetParam().endSeen, 120, a, d, read);
    Frame f;
    if (GetParam().endSeen) {
        settle(back.get());
        EXPECT_EQ(back->take(type(7, 1, 4), f), read == Read::BeforeTheResult) << "the end told again only if unread";
        EXPECT_FALSE(back->take(type(7, 1, 4), f)) << "told once";
        EXPECT_EQ(back->take(type(1, 1, 73), f), read != Read::All) << "the task list sent again when unread";
        EXPECT_FALSE(back->take(type(7, 1, 3), f)) << "the plays of a hand over are no news";
    } else {
        ASSERT_TRUE(await(*back, type(7, 1, 4), f)) << "the end of the hand missed";
        EXPECT_EQ(f.body().s32(), d.playId);
        ASSERT_TRUE(await(*back, type(1, 1, 73), f)) << "the task list that shows the result";
    }
    EXPECT_FALSE(back->closedByServer());
    back->request(type(6, 1, 11), Pack().s32(1001).s32(a.userId).text("").text("no").bytes);
    ASSERT_TRUE(await(*back, type(7, 1, 1), f)) << "continue deals again";
    EXPECT_NE(readDeal(f).playId, d.playId);
    EXPECT_TRUE(logged("user " + std::to_string(a.userId) + " sits down again in room 2001"));
}

INSTANTIATE_TEST_SUITE_P(Cuts, ServerWayBack,
                         ::testing::Values(WayBack{"InTheHand", false}, WayBack{"AtTheResult", true},
                                           WayBack{"AtTheResultTaskListUnread", true, 1},
                                           WayBack{"AtTheResultEndUnread", true, 2}),
                         [](const ::testing::TestParamInfo<WayBack>& info) { return std::string(info.param.name); });

// A continue sent as the connection went deals a hand the server plays out for the player: the way
// back sends that hand's start, which its end needs to be taken, then its end, and none of its plays
// and words, which showed on no table of his. The connection closes, or the network goes silent and
// the server sends on into it.
class ServerDealtAway : public ServerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ServerDealtAway, AHandDealtAsTheConnectionWentComesBackAsItsStartAndItsEnd) {
    auto c = connect();
    Account a = logOnGuest(*c);
    Frame f;
    ASSERT_TRUE(await(*c, type(18, 0, 0), f));
    const int32_t channel = f.body().s32();
    ASSERT_TRUE(sitDown(*c, 2001, f));
    const Deal first = readDeal(f);
    c->request(type(6, 1, 15), trustee(first.playId, a.userId, 0));
    for (int i = 0; i < 200 && !c->take(type(7, 1, 4), f); ++i) advance(1000, c.get());
    ASSERT_EQ(f.type, type(7, 1, 4));
    ASSERT_TRUE(await(*c, type(1, 1, 73), f));
    settle(c.get());
    const int8_t lastRead = c->lastSequence();
    c->request(type(6, 1, 11), Pack().s32(1001).s32(a.userId).text("").text("no").bytes);
    settle(nullptr);
    if (!GetParam()) c->close();
    advance(120 * 1000, nullptr, 1000);
    auto back = connect();
    back->reconnectHandshake(a.userId, a.password, lastRead, channel);
    ASSERT_TRUE(await(*back, type(18, 0, 0), f));
    settle(back.get());
    std::vector<int> told;
    int32_t dealt = 0, ended = 0;
    for (const Frame& g : back->frames()) {
        if (g.type == type(127, 127, 127)) continue;
        told.push_back(g.type);
        if (g.type == type(7, 1, 1)) dealt = readDeal(g).playId;
        if (g.type == type(7, 1, 4)) ended = g.body().s32();
    }
    EXPECT_EQ(told, (std::vector<int>{type(7, 1, 1), type(7, 1, 4), type(1, 1, 73)}));
    EXPECT_NE(dealt, first.playId);
    EXPECT_EQ(ended, dealt);
}

INSTANTIATE_TEST_SUITE_P(Cuts, ServerDealtAway, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "NetworkSilent" : "Closed");
                         });

// The room a connection gone at a result leaves to play on in is his only until he sits down
// elsewhere: after a wildcard table he left, continue finds no hand to go on with, not a table back
// in the classic room of long ago.
TEST_F(ServerTest, ARoomSatDownInSinceTheCutIsTheOneContinueKnows) {
    Account a;
    Deal d;
    auto back = cutAndBack(true, 5, a, d);
    Frame f;
    ASSERT_TRUE(sitDown(*back, 4001, f));
    back->request(type(6, 1, 2), Pack().s32(1001).s32(a.userId).text("1001").b(0).bytes);
    settle(back.get());
    back->request(type(6, 1, 11), Pack().s32(1001).s32(a.userId).text("").text("no").bytes);
    ASSERT_TRUE(await(*back, 0, f));
    EXPECT_EQ(readRoot(f).reason, "没有可以继续的牌局");
    EXPECT_FALSE(logged("sits down again")) << "a table back in the room left before the wildcard one";
}

// A table left during its hand is told to no way back: not to the player who asked to leave it, when
// his re-connection names a frame before its deal while his old connection stands, nor to the
// account logged on next on that connection.
TEST_F(ServerTest, ATableLeftIsToldToNoWayBack) {
    for (bool switched : {false, true}) {
        SCOPED_TRACE(switched ? "another account logged on on that connection" : "he asked to leave");
        auto c = connect();
        Account a = logOnGuest(*c);
        Frame f;
        ASSERT_TRUE(await(*c, type(18, 0, 0), f));
        const int32_t channel = f.body().s32();
        settle(c.get());
        const int8_t beforeDeal = c->lastSequence();
        ASSERT_TRUE(sitDown(*c, 2001, f));
        settle(c.get());
        if (switched) {
            c->request(type(2, 1, 1), logonPayload("", "", 1));
            ASSERT_TRUE(await(*c, type(2, 1, 2), f));
            a.userId = f.body().s32();
            Unpack u = f.body();
            u.s32(), u.b();
            a.password = u.text();
        } else {
            c->request(type(6, 1, 2), Pack().s32(1001).s32(a.userId).text("2001").b(0).bytes);
        }
        settle(c.get());
        auto back = connect();
        back->reconnectHandshake(a.userId, a.password, beforeDeal, channel);
        ASSERT_TRUE(await(*back, type(18, 0, 0), f));
        Unpack answer = f.body();
        answer.s32();
        ASSERT_EQ(answer.b(), 1) << "the way back is taken";
        advance(60000, back.get(), 1000);
        for (const Frame& g : back->frames()) EXPECT_FALSE(tableFrame(g)) << "frame " << std::hex << g.type;
    }
}

TEST_F(ServerTest, PrivateRoomIsCreatedJoinedByPasswordAndPlayedWithTheServersSeat) {
    auto host = connect();
    Account h = logOnGuest(*host);
    host->request(type(6, 1, 16), Pack().s32(1001).b(1).bytes);
    Frame f;
    ASSERT_TRUE(await(*host, type(6, 1, 49), f));
    Unpack info = f.body();
    EXPECT_EQ(info.s16(), 2);
    host->request(type(6, 1, 52), Pack().s32(3002).s16(1).s16(0).bytes);
    ASSERT_TRUE(await(*host, 0, f));
    RootResult created = readRoot(f);
    EXPECT_EQ(created.answered, type(6, 1, 50));
    EXPECT_EQ(created.result, 0);
    std::string password = created.reason.substr(0, created.reason.find(','));
    EXPECT_EQ(password.size(), 6u);
    EXPECT_FALSE(logged(password));

    auto guest = connect();
    Account g = logOnGuest(*guest);
    guest->request(type(6, 1, 51), Pack().text("000000").bytes);
    ASSERT_TRUE(await(*guest, 0, f));
    EXPECT_EQ(readRoot(f).result, 1);
    guest->request(type(6, 1, 51), Pack().text(password).bytes);
    ASSERT_TRUE(await(*guest, 0, f));
    RootResult joined = readRoot(f);
    EXPECT_EQ(joined.answered, type(6, 1, 51));
    EXPECT_EQ(joined.result, 0);
    ASSERT_TRUE(await(*host, type(6, 1, 57), f));
    Unpack n = f.body();
    n.s32(), n.s32(), n.b();
    EXPECT_EQ(n.s32(), g.userId);
    ASSERT_TRUE(await(*guest, type(6, 1, 57), f));

    for (auto* c : {host.get(), guest.get()}) {
        int32_t uid = c == host.get() ? h.userId : g.userId;
        c->request(type(6, 1, 55), Pack().s32(3002).s32(0).s32(uid).b(1).b(0).bytes);
    }
    Frame dh, dg;
    ASSERT_TRUE(await(*host, type(7, 1, 1), dh));
    ASSERT_TRUE(await(*guest, type(7, 1, 1), dg));
    Deal deal = readDeal(dh);
    EXPECT_EQ(deal.playId, readDeal(dg).playId);
    EXPECT_EQ(deal.players[0], h.userId);
    EXPECT_EQ(deal.players[1], g.userId);
    host->request(type(6, 1, 15), trustee(deal.playId, h.userId, 0));
    guest->request(type(6, 1, 15), trustee(deal.playId, g.userId, 0));
    Frame eh, eg;
    for (int i = 0; i < 200 && !host->take(type(7, 1, 4), eh); ++i) advance(1000, host.get());
    EXPECT_EQ(eh.type, type(7, 1, 4));
    EXPECT_TRUE(await(*guest, type(7, 1, 4), eg));
}

TEST_F(ServerTest, ManyClientsAreServedAtOnceEachWithItsOwnAccountAndSequence) {
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < 20; ++i) {
        clients.push_back(connect());
        clients.back()->handshake();
        clients.back()->request(type(2, 1, 1), logonPayload("", "", 1));
    }
    std::set<int32_t> ids;
    for (auto& c : clients) {
        Frame hs, f;
        ASSERT_TRUE(await(*c, type(18, 0, 0), hs));
        ASSERT_TRUE(await(*c, type(2, 1, 2), f));
        EXPECT_EQ(f.sequence, hs.sequence + 1);  // the server's sequence byte counts its frames
        ids.insert(f.body().s32());
    }
    EXPECT_EQ(ids.size(), clients.size());
    EXPECT_EQ(server->clientCount(), clients.size());
}

// With threads of their own for the sockets, clients spread over them are served as on one: each
// plays a hand to its end, and what one client's request sends to another's connection, on another
// thread, reaches it.
TEST_F(ServerTest, ABurstOfClientsOnTwoThreadsGetsEveryAnswerInOrder) {
    // Each client sends its handshake, log-on and sit-down at once: a thread reads far more frames in
    // a round than it runs the game for in one go, and leaves the rest to the game's thread.
    auto opt = defaults();
    opt.ioThreads = 2;
    restart(opt);
    constexpr int kClients = 240;
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<TestClient>(server->port()));
        ASSERT_TRUE(clients.back()->connected()) << i;
    }
    for (auto& c : clients) {
        c->handshake();
        c->request(type(2, 1, 1), logonPayload("", "", 1));
        c->request(type(6, 1, 4), Pack().s32(1001).s32(0).s32(2001).b(0).text("no").bytes);
    }
    for (int i = 0; i < kClients; ++i) {
        Frame deal;
        ASSERT_TRUE(await(*clients[size_t(i)], type(7, 1, 1), deal, 5000)) << i;
        // The handshake's answer and the profile came first, and nothing went missing in between.
        const auto& frames = clients[size_t(i)]->frames();
        ASSERT_GE(frames.size(), 2u) << i;
        EXPECT_EQ(frames[0].type, type(18, 0, 0)) << i;
        EXPECT_EQ(frames[1].type, type(2, 1, 2)) << i;
        EXPECT_EQ(uint8_t(deal.sequence - frames.back().sequence), 1) << i;
        for (size_t k = 1; k < frames.size(); ++k)
            EXPECT_EQ(uint8_t(frames[k].sequence - frames[k - 1].sequence), 1) << i << ": frame " << k;
    }
    EXPECT_EQ(server->clientCount(), size_t(kClients));
}

TEST_F(ServerTest, ClientsSpreadOverSocketThreadsPlayAndReachEachOther) {
    auto opt = defaults();
    opt.ioThreads = 3;
    opt.timing.botDelayMs = opt.timing.firstBidDelayMs = opt.timing.redealDelayMs = 0;
    restart(opt);
    std::vector<std::unique_ptr<TestClient>> clients;
    std::vector<Account> accounts;
    for (int i = 0; i < 6; ++i) {
        clients.push_back(connect());
        accounts.push_back(logOnGuest(*clients.back()));
    }
    for (size_t i = 0; i < clients.size(); ++i) {
        Frame deal;
        ASSERT_TRUE(sitDown(*clients[i], 2001, deal)) << i;
        clients[i]->request(type(6, 1, 15), trustee(readDeal(deal).playId, accounts[i].userId, 0));
    }
    for (size_t i = 0; i < clients.size(); ++i) {
        Frame end;
        EXPECT_TRUE(await(*clients[i], type(7, 1, 4), end, 5000)) << i;
        // In the order the server numbered them, whichever thread ran the game for them.
        const auto& frames = clients[i]->frames();
        for (size_t k = 1; k < frames.size(); ++k) {
            int step = uint8_t(frames[k].sequence - frames[k - 1].sequence);
            EXPECT_TRUE(step >= 1 && step < 128) << i << ": frame " << k << " comes " << step;
        }
    }
    // The connections are dealt out to the threads in turn: the next one is served by another.
    settle(clients[0].get());
    clients[0]->frames().clear();
    auto elsewhere = connect();
    elsewhere->handshake();
    elsewhere->request(type(2, 1, 1), logonPayload(std::to_string(accounts[0].userId), accounts[0].password, 2));
    Frame f;
    ASSERT_TRUE(await(*elsewhere, type(2, 1, 2), f));
    ASSERT_TRUE(await(*clients[0], 0, f));
    EXPECT_EQ(readRoot(f).reason, "您的账号已在别处登录");
    for (int i = 0; i < 500 && clients[0]->readAvailable(); ++i) settle(nullptr, 1);
    EXPECT_TRUE(clients[0]->closedByServer());
    EXPECT_EQ(server->clientCount(), clients.size());
    // The log is read once the threads are gone.
    server.reset();
    EXPECT_TRUE(logged("signed in elsewhere"));
}

// A crowd of tables due at once is served in one round, every one of them, not a share a round with
// the others left waiting behind.
TEST_F(ServerTest, EveryTableDueIsServedInTheRoundItFallsDue) {
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < 300; ++i) {
        clients.push_back(connect());
        logOnGuest(*clients.back());
        Frame deal;
        ASSERT_TRUE(sitDown(*clients.back(), 2001, deal)) << i;
    }
    // Past the bidding's opening and the first bidder's own time: every table has a move to make.
    clock.advance(25000);
    server->step(0);
    int moved = 0;
    for (auto& c : clients) {
        c->readAvailable();
        Frame f;
        moved += c->take(type(7, 1, 13), f) ? 1 : 0;
    }
    EXPECT_EQ(moved, 300);
}
