// Private rooms over many connections: rooms their people have left are gone, seats left during a
// hand are the server's, guessing a room's password is limited per room, and a player the host sent
// away stays out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ServerFixture.h"

using namespace servertest;

namespace {

size_t linesWith(const std::vector<std::string>& lines, const std::string& part) {
    return size_t(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The password of the same room with another ending, the k-th of the wrong ones.
std::string otherEnding(const std::string& password, int k) {
    const std::string room = password.substr(0, password.size() - 2);
    std::string wrong;
    for (int n = 0;; ++n) {
        wrong = room + char('a' + n / 26) + char('a' + n % 26);
        if (wrong != password && k-- == 0) return wrong;
    }
}

std::string roomNumber(const std::string& password) { return password.substr(0, password.size() - 2); }

// The ways a player leaves a private room.
enum class Way { Close, Leave, LeaveTable, NextRoom, Kick };

const char* wayName(Way w) {
    switch (w) {
        case Way::Close: return "connection closed";
        case Way::Leave: return "left the room";
        case Way::LeaveTable: return "left the table";
        case Way::NextRoom: return "opened another room";
        case Way::Kick: return "sent away by the host";
    }
    return "";
}

struct Player {
    std::unique_ptr<TestClient> c;
    Account a;
};

class PrivateRooms : public ServerFixture {
protected:
    void roomAction(TestClient& c, int32_t user, int act) {
        c.request(type(6, 1, 55), Pack().s32(3002).s32(0).s32(user).b(act).b(0).bytes);
        settle(&c);
    }
    std::unique_ptr<TestClient> guest() {
        auto c = connect();
        logOnGuest(*c);
        return c;
    }
    Player player() {
        Player p;
        p.c = connect();
        p.a = logOnGuest(*p.c);
        return p;
    }
    void ready(Player& p) { roomAction(*p.c, p.a.userId, 1); }
    void trustee(Player& p, int32_t playId) {
        p.c->request(type(6, 1, 15), Pack().s32(1001).s32(3002).s32(playId).s32(p.a.userId).b(0).b(0).bytes);
    }
    // Everybody ready, and the deal as the first of them sees it.
    Deal startHand(std::initializer_list<Player*> players) {
        for (Player* p : players) ready(*p);
        Frame f;
        EXPECT_TRUE(await(*(*players.begin())->c, type(7, 1, 1), f));
        return readDeal(f);
    }
    void leave(Way way, Player& who, Player& host) {
        switch (way) {
            case Way::Close:
                who.c->close();
                break;
            case Way::Leave:
                roomAction(*who.c, who.a.userId, 3);
                break;
            case Way::LeaveTable:
                who.c->request(type(6, 1, 2), Pack().s32(1001).s32(3002).text("").b(0).bytes);
                break;
            case Way::NextRoom:
                createPrivate(*who.c);
                break;
            case Way::Kick:
                roomAction(*host.c, who.a.userId, 4);
                break;
        }
        settle(host.c.get());
    }
    // Moves time on until the watcher has the hand's result; the longest wait between two of the
    // table's frames it saw, in ms (-1 if no result came).
    int64_t playOut(Player& watcher, std::initializer_list<Player*> others) {
        int64_t longest = 0, last = clock.nowMs();
        for (int i = 0; i < 600; ++i) {
            clock.advance(500);
            settle(watcher.c.get(), 3);
            for (Player* o : others) o->c->readAvailable();
            bool over = false;
            for (const Frame& f : watcher.c->frames()) {
                if ((f.type >> 16) != 7) continue;
                longest = std::max(longest, clock.nowMs() - last);
                last = clock.nowMs();
                over = over || f.type == type(7, 1, 4);
            }
            watcher.c->frames().clear();
            if (over) return longest;
        }
        return -1;
    }
    // The host's room with two more in it, dealt a hand; what `member`'s re-connection names: his
    // channel, and the last frame he read before the deal.
    struct Dealt {
        std::string password;
        int32_t channel = 0;
        int8_t beforeDeal = 0;
        Deal deal;
    };
    Dealt dealRoomOfThree(Player& host, Player& member, Player& other) {
        Dealt d;
        Frame f;
        EXPECT_TRUE(await(*member.c, type(18, 0, 0), f));
        d.channel = f.body().s32();
        d.password = createPrivate(*host.c);
        EXPECT_EQ(join(*member.c, d.password).result, 0);
        EXPECT_EQ(join(*other.c, d.password).result, 0);
        settle(member.c.get());
        d.beforeDeal = member.c->lastSequence();
        d.deal = startHand({&host, &member, &other});
        EXPECT_TRUE(await(*member.c, type(7, 1, 1), f)) << "he was dealt the hand";
        settle(member.c.get());
        return d;
    }
    // A new connection of his that names `lastRead`, its handshake answered.
    std::unique_ptr<TestClient> comeBack(const Player& p, int8_t lastRead, int32_t channel) {
        auto back = connect();
        back->reconnectHandshake(p.a.userId, p.a.password, lastRead, channel);
        Frame f;
        EXPECT_TRUE(await(*back, type(18, 0, 0), f));
        Unpack answer = f.body();
        answer.s32();
        EXPECT_EQ(answer.b(), 1) << "the way back is taken";
        return back;
    }
};

}  // namespace

// Rooms whose host's connection closed, alone or after a guest, or that were left on request, are
// removed; a room someone is still in stays, and its password still lets others in.
TEST_F(PrivateRooms, RoomsEveryoneHasLeftAreRemovedAndTheirPasswordsOpenNothing) {
    std::vector<std::string> gone;
    for (int i = 0; i < 30; ++i) {
        auto host = guest();
        gone.push_back(createPrivate(*host));
        if (i % 3 == 1) {
            auto other = guest();
            ASSERT_EQ(join(*other, gone.back()).result, 0);
            other->close();
        } else if (i % 3 == 2) {
            roomAction(*host, 0, 3);
        }
        host->close();
        settle(nullptr, 5);
    }
    auto stayingHost = guest();
    const std::string kept = createPrivate(*stayingHost);
    auto stayingGuest = guest();
    ASSERT_EQ(join(*stayingGuest, kept).result, 0);
    stayingHost->close();
    settle(stayingGuest.get(), 10);

    EXPECT_EQ(linesWith(logLines, "closed: nobody is left in it"), gone.size());
    // Two tries per connection, below its own pause.
    for (size_t i = 0; i < gone.size(); i += 2) {
        auto prober = guest();
        for (size_t k = i; k < std::min(gone.size(), i + 2); ++k)
            EXPECT_EQ(join(*prober, gone[k]).reason, "房间不存在") << "room " << gone[k];
    }
    auto late = guest();
    EXPECT_EQ(join(*late, kept).result, 0) << "a room with somebody in it stays";
}

// Ten wrong passwords for one room within a minute, from connections of three guesses each (none of
// them reaching its own pause's end), shut the room to passwords for a minute: the right one is then
// refused like a wrong one, to everybody; another room is not shut. Wrong ones older than a minute
// do not count.
TEST_F(PrivateRooms, WrongPasswordsForARoomFromManyConnectionsShutItForAMinute) {
    auto host = guest();
    const std::string password = createPrivate(*host);
    auto otherHost = guest();
    const std::string otherRoom = createPrivate(*otherHost);
    int wrong = 0;
    auto guessWrong = [&](int n) {
        while (n > 0) {
            auto guesser = guest();
            for (int k = 0; k < 3 && n > 0; ++k, --n) EXPECT_EQ(join(*guesser, otherEnding(password, wrong++)).result, 1);
        }
    };
    guessWrong(9);
    advance(61000, host.get(), 5000);
    guessWrong(9);
    auto early = guest();
    EXPECT_EQ(join(*early, password).result, 0) << "nine within the minute leave the room open";
    EXPECT_FALSE(logged("takes no password"));
    guessWrong(1);
    EXPECT_TRUE(logged("takes no password for 60 s"));
    auto friendly = guest();
    RootResult shut = join(*friendly, password);
    EXPECT_EQ(shut.result, 1);
    EXPECT_EQ(shut.reason, "尝试次数过多，请稍后再试");
    auto elsewhere = guest();
    EXPECT_EQ(join(*elsewhere, otherRoom).result, 0) << "only the guessed room is shut";

    advance(60000, friendly.get(), 5000);
    EXPECT_EQ(join(*friendly, password).result, 0);
}

// A guest the host sent away cannot come back with the password; others still can.
TEST_F(PrivateRooms, AGuestTheHostRemovedCannotRejoinByPassword) {
    auto host = guest();
    const std::string password = createPrivate(*host);
    auto visitor = connect();
    const Account sent = logOnGuest(*visitor);
    ASSERT_EQ(join(*visitor, password).result, 0);
    roomAction(*host, sent.userId, 4);
    RootResult again = join(*visitor, password);
    EXPECT_EQ(again.result, 1);
    EXPECT_EQ(again.reason, "您已被房主请出房间");
    auto other = guest();
    EXPECT_EQ(join(*other, password).result, 0);
}

// A guest sent away, leaving, or opening a room of his own during the hand leaves his seat to the
// server at once: the hand goes on at a move's pace, none of the table's frames reach him, the next
// hand deals to the server's seat, and a newcomer takes it after.
TEST_F(PrivateRooms, ASeatLeftDuringTheHandIsTheServersAtOnceAndANewcomerTakesItLater) {
    for (Way way : {Way::Kick, Way::Leave, Way::NextRoom}) {
        SCOPED_TRACE(wayName(way));
        restart(defaults());
        Player host = player(), gone = player(), stays = player();
        const std::string password = createPrivate(*host.c);
        ASSERT_EQ(join(*gone.c, password).result, 0);
        ASSERT_EQ(join(*stays.c, password).result, 0);
        Deal first = startHand({&host, &gone, &stays});
        ASSERT_EQ(std::count(first.players.begin(), first.players.end(), gone.a.userId), 1);
        trustee(host, first.playId);
        trustee(stays, first.playId);
        leave(way, gone, host);
        gone.c->readAvailable();
        gone.c->frames().clear();

        const int64_t longest = playOut(host, {&stays, &gone});
        EXPECT_GE(longest, 0) << "the hand ends";
        EXPECT_LE(longest, 3000) << "nobody waits at the seat that was left";
        Frame f;
        EXPECT_TRUE(await(*stays.c, type(7, 1, 4), f));
        gone.c->request(type(18, 2, 1));  // a heartbeat: he is still there, in the lobby

        Deal second = startHand({&host, &stays});
        ASSERT_EQ(second.players.size(), 3u);
        EXPECT_EQ(std::count(second.players.begin(), second.players.end(), gone.a.userId), 0);
        EXPECT_EQ(std::count(second.players.begin(), second.players.end(), host.a.userId), 1);
        EXPECT_EQ(std::count(second.players.begin(), second.players.end(), stays.a.userId), 1);
        EXPECT_LE(playOut(host, {&stays, &gone}), 3000);

        Player newcomer = player();
        EXPECT_EQ(join(*newcomer.c, password).result, 0) << "the seat is free between hands";
        gone.c->readAvailable();
        for (const Frame& g : gone.c->frames()) EXPECT_FALSE(tableFrame(g)) << "frame " << std::hex << g.type;
        if (way == Way::Leave) {
            // Whoever left of his own accord may come back to a free seat.
            leave(Way::Leave, newcomer, host);
            EXPECT_EQ(join(*gone.c, password).result, 0);
        }
    }
}

// Two connections of one client, each opening the next room and joining the other's while the hand
// there goes on, leave no room behind them.
TEST_F(PrivateRooms, RoomsLeftDuringTheirHandsFromTwoConnectionsAreAllRemoved) {
    Player x = player(), y = player();
    std::vector<std::string> passwords;
    for (int i = 0; i < 12; ++i) {
        Player& opener = i % 2 ? y : x;
        Player& joiner = i % 2 ? x : y;
        passwords.push_back(createPrivate(*opener.c));
        ASSERT_EQ(join(*joiner.c, passwords.back()).result, 0);
        startHand({&opener, &joiner});
    }
    EXPECT_EQ(linesWith(logLines, "closed: nobody is left in it"), passwords.size() - 1);
    for (size_t i = 0; i + 1 < passwords.size(); ++i)
        EXPECT_TRUE(logged("private room " + roomNumber(passwords[i]) + " closed")) << passwords[i];
    leave(Way::Leave, x, y);
    leave(Way::Leave, y, x);
    EXPECT_EQ(linesWith(logLines, "closed: nobody is left in it"), passwords.size());
    auto prober = guest();
    EXPECT_EQ(join(*prober, passwords.front()).reason, "房间不存在");
}

// Each way of leaving, by the guest and then the host, during a hand or between hands, ends the room
// once the last of them is gone, and not before.
TEST_F(PrivateRooms, EveryWayOfLeavingEndsTheRoomWithItsLastPerson) {
    for (Way way : {Way::Close, Way::Leave, Way::LeaveTable, Way::NextRoom, Way::Kick}) {
        for (bool during : {false, true}) {
            SCOPED_TRACE(std::string(wayName(way)) + (during ? ", during a hand" : ", between hands"));
            Player host = player(), member = player();
            const std::string password = createPrivate(*host.c);
            const std::string closed = "private room " + roomNumber(password) + " closed";
            ASSERT_EQ(join(*member.c, password).result, 0);
            if (during) startHand({&host, &member});
            leave(way, member, host);
            EXPECT_FALSE(logged(closed)) << "the host is still in it";
            // The host cannot send himself away: he leaves.
            leave(way == Way::Kick ? Way::Leave : way, host, host);
            // Closed connections leave when the hand is over.
            for (int i = 0; i < 200 && !logged(closed); ++i) advance(1000);
            EXPECT_TRUE(logged(closed));
            auto prober = guest();
            EXPECT_EQ(join(*prober, password).reason, "房间不存在");
        }
    }
}

// The two characters after the room number are letters or digits, and the room is joined with them.
// Who comes into a room is told of each member as he stands: ready or not, and the points of the
// hands played so far.
TEST_F(PrivateRooms, ANewcomerSeesEachMembersReadinessAndPoints) {
    struct Seen {
        int status = -1;
        int32_t points = 0;
    };
    auto noticesTo = [&](Player& p) {
        settle(p.c.get());
        std::map<int32_t, Seen> seen;
        Frame f;
        while (p.c->take(type(6, 1, 57), f)) {
            Unpack u = f.body();
            u.s32(), u.s32(), u.b();
            const int32_t user = u.s32();
            u.b(), u.text(), u.b(), u.s32(), u.s32(), u.text(), u.text(), u.s32(), u.text(), u.text();
            seen[user].status = u.b();
            seen[user].points = u.s32();
        }
        return seen;
    };
    Player host = player(), first = player(), later = player();
    const std::string password = createPrivate(*host.c);
    ready(host);
    ASSERT_EQ(join(*first.c, password).result, 0);
    auto before = noticesTo(first);
    EXPECT_EQ(before[host.a.userId].status, 1) << "the host is ready";
    EXPECT_EQ(before[host.a.userId].points, 0);

    Deal d = startHand({&first});
    trustee(host, d.playId);
    trustee(first, d.playId);
    ASSERT_GE(playOut(host, {&first}), 0);
    ready(first);
    ASSERT_EQ(join(*later.c, password).result, 0);
    auto after = noticesTo(later);
    EXPECT_EQ(after[host.a.userId].status, 0) << "a new hand asks everybody again";
    EXPECT_EQ(after[first.a.userId].status, 1);
    EXPECT_NE(after[host.a.userId].points, 0);
    EXPECT_NE(after[first.a.userId].points, 0);
}

TEST_F(PrivateRooms, APasswordEndsInTwoLettersOrDigitsAndJoinsItsRoom) {
    auto host = guest();
    std::set<char> seen;
    std::set<std::string> endings;
    std::string password;
    for (int i = 0; i < 200; ++i) {
        password = createPrivate(*host);
        ASSERT_EQ(password.size(), 6u);
        const std::string ending = password.substr(4);
        endings.insert(ending);
        for (char ch : ending) {
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << password;
            seen.insert(ch);
        }
    }
    auto has = [&](char from, char to) {
        return std::any_of(seen.begin(), seen.end(), [&](char ch) { return ch >= from && ch <= to; });
    };
    EXPECT_TRUE(has('0', '9') && has('a', 'z') && has('A', 'Z'));
    EXPECT_GT(endings.size(), 150u) << "far more than a hundred endings";
    auto visitor = guest();
    EXPECT_EQ(join(*visitor, password).result, 0);
}

// The host's seat is the server's once he has left, during a hand or between hands, however he left
// (a closed connection keeps it for his way back, below): the next person with the password takes it
// between hands, not during one (a newcomer, or the host himself when he comes back), the next hand
// deals to him, and with three in it the room is full.
TEST_F(PrivateRooms, TheSeatTheHostLeftIsFreeToTheNextPersonWithThePassword) {
    for (Way way : {Way::Leave, Way::LeaveTable, Way::NextRoom}) {
        for (bool during : {false, true}) {
            SCOPED_TRACE(std::string(wayName(way)) + (during ? ", during a hand" : ", between hands"));
            restart(defaults());
            Player host = player(), a = player(), b = player();
            const std::string password = createPrivate(*host.c);
            ASSERT_EQ(join(*a.c, password).result, 0);
            ASSERT_EQ(join(*b.c, password).result, 0);
            if (during) {
                Deal first = startHand({&host, &a, &b});
                trustee(a, first.playId);
                trustee(b, first.playId);
            }
            leave(way, host, a);
            // A heartbeat after each hand: the host is still there, in the lobby or his other room.
            auto stillThere = [&] { host.c->request(type(18, 2, 1)); };
            if (during) {
                Player early = player();
                EXPECT_EQ(join(*early.c, password).reason, "房间已满") << "not while the hand goes on";
                ASSERT_GE(playOut(a, {&b}), 0) << "the hand ends";
                stillThere();
            }
            settle(a.c.get());

            Player newcomer = player();
            RootResult in = join(*newcomer.c, password);
            EXPECT_EQ(in.result, 0) << in.reason;
            Deal next = startHand({&a, &b, &newcomer});
            EXPECT_EQ(std::count(next.players.begin(), next.players.end(), newcomer.a.userId), 1);
            EXPECT_EQ(std::count(next.players.begin(), next.players.end(), host.a.userId), 0);
            trustee(a, next.playId);
            trustee(b, next.playId);
            trustee(newcomer, next.playId);
            ASSERT_GE(playOut(a, {&b, &newcomer}), 0);
            stillThere();

            leave(Way::Leave, newcomer, a);
            RootResult back = join(*host.c, password);
            EXPECT_EQ(back.result, 0) << "the host comes back: " << back.reason;
            EXPECT_EQ(join(*newcomer.c, password).reason, "房间已满") << "three are in it again";
            Deal last = startHand({&a, &b, &host});
            EXPECT_EQ(std::count(last.players.begin(), last.players.end(), host.a.userId), 1);
        }
    }
}

// A member whose connection closes, during a hand or between hands, keeps his seat while a friend is
// still in the room: nobody takes it, the next hand waits for him, his way back ends the hand he
// missed with its result, and his ready deals him the next one with the points of the hands before.
TEST_F(PrivateRooms, AClosedConnectionKeepsItsSeatForTheWayBackWhileAFriendStays) {
    for (bool during : {false, true}) {
        SCOPED_TRACE(during ? "closed during a hand" : "closed between hands");
        restart(defaults());
        Player host = player(), a = player(), b = player();
        const std::string password = createPrivate(*host.c);
        ASSERT_EQ(join(*a.c, password).result, 0);
        ASSERT_EQ(join(*b.c, password).result, 0);
        Frame f;
        ASSERT_TRUE(await(*a.c, type(18, 0, 0), f));
        const int32_t channel = f.body().s32();
        Deal first = startHand({&host, &a, &b});
        for (Player* p : {&host, &a, &b}) trustee(*p, first.playId);
        settle(a.c.get());
        int8_t lastRead = a.c->lastSequence();
        HandResult ended;
        if (during) a.c->close();
        ASSERT_GE(playOut(host, {&b}), 0);
        if (!during) {
            ASSERT_TRUE(await(*a.c, type(7, 1, 4), f));
            ended = readResult(f);
            lastRead = a.c->lastSequence();
            a.c->close();
            settle(host.c.get());
        }
        EXPECT_EQ(join(*player().c, password).reason, "房间已满") << "his seat is kept";
        ready(host);
        ready(b);
        EXPECT_FALSE(await(*host.c, type(7, 1, 1), f, 50)) << "the next hand waits for him";
        a.c = connect();
        a.c->reconnectHandshake(a.a.userId, a.a.password, lastRead, channel);
        if (during) {
            ASSERT_TRUE(await(*a.c, type(7, 1, 4), f)) << "the hand he missed ends";
            ended = readResult(f);
            EXPECT_EQ(ended.playId, first.playId);
        }
        ready(a);
        ASSERT_TRUE(await(*a.c, type(7, 1, 1), f)) << "his ready deals the next hand";
        const Deal next = readDeal(f);
        EXPECT_NE(next.playId, first.playId);
        const auto at = std::find(next.players.begin(), next.players.end(), a.a.userId);
        ASSERT_NE(at, next.players.end());
        const auto was = std::find(ended.players.begin(), ended.players.end(), a.a.userId);
        ASSERT_NE(was, ended.players.end());
        EXPECT_EQ(next.shown[size_t(at - next.players.begin())],
                  std::to_string(ended.balances[size_t(was - ended.players.begin())]))
            << "his points from the first hand";
    }
}

// A player who left the room during its hand, or whom the host sent away, gets none of that table's
// frames back on a way back: not the deal of his old cards, not its bidding, not its end, whatever
// frame his re-connection names as the last he read, whether it comes while his old connection still
// stands or after it closed, and when the host sends him away while his connection is gone, in the
// hand or after a hand that ended without him.
TEST_F(PrivateRooms, APlayerWhoLeftTheHandGetsNoneOfItsTableBackOnAWayBack) {
    enum class Order { NewWhileOldStands, OldClosedFirst, SentAwayWhileGone, SentAwayAfterTheHandWithoutHim };
    const char* orderName[] = {"re-connected while the old connection stood", "re-connected after it closed",
                               "sent away while his connection was gone",
                               "sent away after a hand that ended while his connection was gone"};
    struct Case {
        Way way;
        Order order;
    };
    const Case cases[] = {
        {Way::Leave, Order::NewWhileOldStands},      {Way::Leave, Order::OldClosedFirst},
        {Way::LeaveTable, Order::NewWhileOldStands}, {Way::LeaveTable, Order::OldClosedFirst},
        {Way::Kick, Order::NewWhileOldStands},       {Way::Kick, Order::OldClosedFirst},
        {Way::Kick, Order::SentAwayWhileGone},       {Way::Kick, Order::SentAwayAfterTheHandWithoutHim},
    };
    for (const Case& k : cases) {
        for (bool early : {true, false}) {
            SCOPED_TRACE(std::string(wayName(k.way)) + ", " + orderName[int(k.order)] +
                         (early ? ", naming a frame before the deal" : ", naming the last frame read"));
            restart(defaults());
            Player host = player(), gone = player(), stays = player();
            const Dealt d = dealRoomOfThree(host, gone, stays);
            Frame f;
            std::unique_ptr<TestClient> back;
            bool ended = false;
            auto playToTheEnd = [&] {
                for (Player* p : {&host, &stays}) trustee(*p, d.deal.playId);
                for (int i = 0; i < 200 && !ended; ++i) {
                    clock.advance(500);
                    settle(back.get(), 3);
                    host.c->readAvailable();
                    gone.c->readAvailable();
                    ended = await(*stays.c, type(7, 1, 4), f, 1);
                }
                EXPECT_TRUE(ended) << "the hand ends";
            };
            if (k.order == Order::SentAwayWhileGone || k.order == Order::SentAwayAfterTheHandWithoutHim) {
                gone.c->close();
                settle(host.c.get());
                if (k.order == Order::SentAwayAfterTheHandWithoutHim) playToTheEnd();
            }
            leave(k.way, gone, host);
            gone.c->readAvailable();
            const int8_t lastRead = early ? d.beforeDeal : gone.c->lastSequence();
            if (k.order == Order::OldClosedFirst) {
                gone.c->close();
                settle(host.c.get());
            }
            back = comeBack(gone, lastRead, d.channel);
            if (!ended) playToTheEnd();
            settle(back.get());
            for (const Frame& g : back->frames()) EXPECT_FALSE(tableFrame(g)) << "frame " << std::hex << g.type;
            if (k.order == Order::NewWhileOldStands) {
                for (const Frame& g : gone.c->frames()) EXPECT_FALSE(tableFrame(g)) << "old connection: " << std::hex << g.type;
            }
        }
    }
}

// A room that goes with its last person present during a hand takes the hand with it: a member whose
// connection had gone finds none of that hand on his way back, not its deal nor its bidding, as it
// never ends.
TEST_F(PrivateRooms, AHandGoneWithItsRoomIsNotToldToAMemberWhoWasAway) {
    Player host = player(), away = player(), other = player();
    const Dealt d = dealRoomOfThree(host, away, other);
    away.c->close();
    settle(host.c.get());
    leave(Way::Leave, other, host);
    leave(Way::Leave, host, host);
    ASSERT_TRUE(logged("private room " + roomNumber(d.password) + " closed"));
    auto back = comeBack(away, d.beforeDeal, d.channel);
    advance(30000, back.get(), 1000);
    for (const Frame& g : back->frames()) EXPECT_FALSE(tableFrame(g)) << "frame " << std::hex << g.type;
}
