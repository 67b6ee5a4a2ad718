// The server under attack: secrets, limits and deadlines as a client on loopback sees them.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "RawClient.h"
#include "RunningServer.h"
#include "SendQueue.h"
#include "ServerFixture.h"

using namespace servertest;

namespace {

size_t linesWith(const std::vector<std::string>& lines, const std::string& part) {
    return size_t(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

Bytes joinPayload(const std::string& password) { return Pack().text(password).bytes; }

}  // namespace

class ServerHardening : public ServerFixture {
protected:
    // Closes nothing itself: runs the server until the client sees its connection end, or gives up.
    bool closedSoon(TestClient& c) {
        for (int i = 0; i < 200 && c.readAvailable(); ++i) settle(nullptr, 1);
        return c.closedByServer();
    }
};

// Two servers started with the same seed give out different guest passwords and private-room
// passwords: the seed decides deals and seats only.
TEST_F(ServerHardening, SecretsDoNotFollowTheSeed) {
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        restart(defaults());
        auto c = connect();
        Account a = logOnGuest(*c);
        EXPECT_EQ(a.password.size(), 12u);
        std::string secrets = a.password;
        for (int i = 0; i < 6; ++i) {
            std::string room = createPrivate(*c);
            ASSERT_EQ(room.size(), 6u);
            secrets += "," + room.substr(4);
        }
        runs.push_back(secrets);
    }
    EXPECT_NE(runs[0].substr(0, 12), runs[1].substr(0, 12));
    EXPECT_NE(runs[0].substr(12), runs[1].substr(12));
}

// A second log-on on one connection takes the first account off its table, as a leave would: no
// seat stays behind without a connection, and the first account has no hand to come back to.
TEST_F(ServerHardening, ASecondLogOnOnOneConnectionLeavesTheFirstAccountsTable) {
    auto c = connect();
    Account first = logOnGuest(*c);
    Frame f;
    ASSERT_TRUE(sitDown(*c, 2001, f));
    c->request(type(2, 1, 1), logonPayload("", "", 1));
    ASSERT_TRUE(await(*c, type(2, 1, 2), f));
    EXPECT_NE(f.body().s32(), first.userId);
    settle(c.get());
    // The hand the first account left is paid, but its gold is no news to the account now logged on.
    for (const Frame& event : c->frames()) {
        if (event.type == type(0, 0, 7)) {
            EXPECT_NE(event.body().s32(), first.userId);
        }
    }
    auto back = connect();
    back->handshake();
    back->request(type(2, 1, 1), logonPayload(std::to_string(first.userId), first.password, 2));
    ASSERT_TRUE(await(*back, type(2, 1, 2), f));
    settle(back.get());
    EXPECT_FALSE(back->take(type(7, 1, 23), f));
}

TEST(ServerSendQueue, HoldsOnlyTheBytesNotYetSent) {
    ddzserver::SendQueue q;
    Bytes a(1000);
    for (size_t i = 0; i < a.size(); ++i) a[i] = uint8_t(i);
    q.append(a);
    q.consume(400);
    EXPECT_EQ(q.size(), 600u);
    EXPECT_EQ(q.data()[0], a[400]);
    q.append(Bytes{7, 8});
    ASSERT_EQ(q.size(), 602u);
    EXPECT_EQ(q.data()[601], 8);
    q.consume(602);
    EXPECT_TRUE(q.empty());
    q.append(Bytes(1 << 20, 1));
    q.consume(1 << 19);
    EXPECT_EQ(q.size(), size_t(1 << 19));
}

// Account and password texts have a length limit, a connection has a few log-on attempts, and the
// server takes so many log-ons a second.
TEST_F(ServerHardening, LogOnsAreLimitedInLengthAndPerConnection) {
    auto c = connect();
    c->handshake();
    c->request(type(2, 1, 1), logonPayload(std::string(65, '1'), "123456", 3));
    Frame f;
    ASSERT_TRUE(await(*c, 0, f));
    EXPECT_EQ(readRoot(f).reason, "账号或密码过长");
    c->request(type(2, 1, 1), logonPayload("13800000000", std::string(65, 'x'), 3));
    ASSERT_TRUE(await(*c, 0, f));
    EXPECT_EQ(readRoot(f).reason, "账号或密码过长");
    for (int i = 0; i < 3; ++i) {
        c->request(type(2, 1, 1), logonPayload("", "", 1));
        ASSERT_TRUE(await(*c, type(2, 1, 2), f)) << i;
    }
    EXPECT_FALSE(c->closedByServer());
    c->request(type(2, 1, 1), logonPayload("", "", 1));
    EXPECT_TRUE(closedSoon(*c));
    EXPECT_TRUE(logged("too many log-ons on one connection"));
}

TEST_F(ServerHardening, LogOnsAreLimitedPerSecond) {
    auto opt = defaults();
    opt.logonsPerSecond = 1;
    opt.logonBurst = 2;
    restart(opt);
    std::vector<std::unique_ptr<TestClient>> cs;
    for (int i = 0; i < 3; ++i) {
        cs.push_back(connect());
        cs.back()->handshake();
        cs.back()->request(type(2, 1, 1), logonPayload("", "", 1));
    }
    Frame f;
    ASSERT_TRUE(await(*cs[0], type(2, 1, 2), f));
    ASSERT_TRUE(await(*cs[1], type(2, 1, 2), f));
    ASSERT_TRUE(await(*cs[2], 0, f));
    EXPECT_EQ(readRoot(f).reason, "服务器繁忙，请稍后再试");
    clock.advance(1000);
    cs[2]->request(type(2, 1, 1), logonPayload("", "", 1));
    EXPECT_TRUE(await(*cs[2], type(2, 1, 2), f));
}

// Wrong private-room passwords pause the guessing connection, which then gets no answer that tells
// a right guess, and enough of them close it. The two digits after the room id are not in order.
TEST_F(ServerHardening, WrongPrivateRoomPasswordsPauseThenCloseTheGuesser) {
    auto host = connect();
    logOnGuest(*host);
    std::string password = createPrivate(*host);
    auto guest = connect();
    logOnGuest(*guest);
    for (const char* wrong : {"999990", "999991", "999992"}) EXPECT_EQ(join(*guest, wrong).reason, "房间不存在");
    RootResult paused = join(*guest, password);
    EXPECT_EQ(paused.result, 1);
    EXPECT_EQ(paused.reason, "尝试次数过多，请稍后再试");
    advance(10000, guest.get());
    EXPECT_EQ(join(*guest, password).result, 0);

    auto guesser = connect();
    logOnGuest(*guesser);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(join(*guesser, "99999" + std::to_string(i)).reason, "房间不存在") << i;
        if (i % 3 == 2) advance(10000, guesser.get());
    }
    guesser->request(type(6, 1, 51), joinPayload("999999"));
    EXPECT_TRUE(closedSoon(*guesser));
    EXPECT_TRUE(logged("too many wrong private-room passwords"));
}

// A connection must shake hands in time, and after that only whole frames keep it: a byte now and
// then is silence.
TEST_F(ServerHardening, AConnectionMustShakeHandsInTimeAndSendWholeFrames) {
    auto mute = connect();
    mute->sendRaw({0x08});
    auto drip = connect();
    logOnGuest(*drip);
    advance(11000, drip.get());
    EXPECT_TRUE(closedSoon(*mute));
    EXPECT_TRUE(logged("no handshake within 10 s"));
    const Bytes heartbeat{0x03, 0x00, 0x00, 0x00, 18, 2, 1};
    for (size_t i = 0; i < 3 && !drip->closedByServer(); ++i) {
        advance(60000, drip.get(), 5000);
        drip->sendRaw({heartbeat[i]});
    }
    EXPECT_TRUE(closedSoon(*drip));
    EXPECT_TRUE(logged("silent"));
}

TEST_F(ServerHardening, ConnectionsPastTheCapAreClosedWithALogLine) {
    auto opt = defaults();
    opt.maxConnections = 3;
    restart(opt);
    std::vector<std::unique_ptr<TestClient>> cs;
    for (int i = 0; i < 4; ++i) cs.push_back(connect());
    EXPECT_TRUE(closedSoon(*cs[3]));
    EXPECT_EQ(server->clientCount(), 3u);
    EXPECT_EQ(linesWith(logLines, "connection cap of 3 reached"), 1u);
    cs[0]->close();
    settle();
    auto next = connect();
    next->handshake();
    Frame f;
    EXPECT_TRUE(await(*next, type(18, 0, 0), f));
}

// Out of descriptors, `accept` fails while the listening socket stays readable: the server says so
// once and waits, and takes the waiting clients once it can.
TEST_F(ServerHardening, AnAcceptThatFailsForLackOfDescriptorsBacksOffWithOneLogLine) {
    std::vector<std::unique_ptr<TestClient>> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting.push_back(std::make_unique<TestClient>(server->port()));
        ASSERT_TRUE(waiting.back()->connected());
    }
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit tight = old;
    tight.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    for (int i = 0; i < 50; ++i) server->step(0);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);
    EXPECT_EQ(linesWith(logLines, "accept failed"), 1u);
    EXPECT_EQ(server->clientCount(), 0u);
    clock.advance(1000);
    settle();
    EXPECT_EQ(server->clientCount(), 3u);
    EXPECT_TRUE(logged("accepting connections again"));
}

// Frames nobody answers, or sent before the log-on, are counted: one line each, then a summary.
TEST_F(ServerHardening, IgnoredFramesAreCountedInsteadOfEachWritingALine) {
    auto c = connect();
    c->handshake();
    for (int i = 0; i < 300; ++i) {
        c->request(type(9, 9, 9));
        c->request(type(1, 1, 70));
    }
    settle(c.get(), 40);
    EXPECT_EQ(linesWith(logLines, "no answer to"), 1u);
    EXPECT_EQ(linesWith(logLines, "before log-on ignored"), 1u);
    advance(10000, c.get());
    EXPECT_TRUE(logged("299 more lines of \"no answer to\" not written"));
    EXPECT_TRUE(logged("299 more lines of \"before log-on ignored\" not written"));
    EXPECT_FALSE(c->closedByServer());
}

// Clients that connect all at once are all taken in one round.
TEST_F(ServerHardening, ABurstOfConnectionsIsAcceptedInOneRound) {
    std::vector<std::unique_ptr<TestClient>> cs;
    for (int i = 0; i < 60; ++i) {
        cs.push_back(std::make_unique<TestClient>(server->port()));
        ASSERT_TRUE(cs.back()->connected());
    }
    server->step(0);
    EXPECT_EQ(server->clientCount(), 60u);
}

namespace {

// A listening socket of another program on [::1], at a free port; -1 without IPv6.
int squatOnIPv6Loopback(uint16_t& port) {
    int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd, 4) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(a.sin6_port);
    return fd;
}

}  // namespace

TEST_F(ServerHardening, APortTakenOnTheIPv6LoopbackStopsTheStart) {
    uint16_t port = 0;
    int squatter = squatOnIPv6Loopback(port);
    if (squatter < 0) GTEST_SKIP() << "no IPv6 loopback here";
    auto opt = defaults();
    opt.port = port;
    ddzserver::Server other(clock, opt);
    std::string error;
    EXPECT_FALSE(other.listen(&error));
    EXPECT_NE(error.find("[::1]"), std::string::npos) << error;
    ::close(squatter);
}

TEST_F(ServerHardening, AClientOnTheIPv6LoopbackReachesTheServer) {
    uint16_t unused = 0;
    int probe = squatOnIPv6Loopback(unused);
    if (probe < 0) GTEST_SKIP() << "no IPv6 loopback here";
    ::close(probe);
    int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    a.sin6_port = htons(server->port());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const uint8_t hello[] = {0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00};
    ASSERT_EQ(::send(fd, hello, sizeof hello, MSG_NOSIGNAL), ssize_t(sizeof hello));
    uint8_t reply[64];
    ssize_t got = -1;
    for (int i = 0; i < 100 && got <= 0; ++i) {
        settle(nullptr, 1);
        got = ::recv(fd, reply, sizeof reply, MSG_DONTWAIT);
    }
    ::close(fd);
    ASSERT_GT(got, 9);
    EXPECT_EQ(reply[4], 18);  // the handshake's reply
}

// Two connections that each have thousands of requests queued do not hold up a third's one request:
// asked once a quarter of the floods is answered, it is answered while most of them is still to come.
TEST(ServerTurns, ARequestIsAnsweredBeforeTheTailOfOtherConnectionsFloods) {
    ddzserver::ServerOptions opt;
    opt.ioThreads = 2;
    RunningServer server(RunningServer::quiet(opt));
    ASSERT_TRUE(server.listening()) << server.error();
    RawClient a(server->port()), b(server->port()), probe(server->port());
    constexpr size_t kFlood = 6000;  // requests from each of the two
    std::array<RawClient*, 3> all{&a, &b, &probe};
    std::array<size_t, 3> lists{};   // room lists received by each
    auto readAll = [&] {
        for (size_t i = 0; i < all.size(); ++i) {
            all[i]->read([&](int t) {
                if (t == type(2, 1, 2)) all[i]->loggedOn = true;
                lists[i] += t == type(6, 1, 36);
            });
        }
    };
    auto until = [&](auto done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            readAll();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    };
    for (RawClient* c : all) c->put(hello());
    bool loggedOn = until([&] { return a.loggedOn && b.loggedOn && probe.loggedOn; });
    Bytes asks;
    for (size_t i = 0; i < kFlood; ++i) asks.insert(asks.end(), roomListRequest().begin(), roomListRequest().end());
    bool flooding = loggedOn && a.put(asks) && b.put(asks) &&
                    until([&] { return lists[0] + lists[1] >= 2 * kFlood / 4; });
    probe.put(roomListRequest());
    bool answered = flooding && until([&] { return lists[2] == 1; });
    readAll();
    const size_t floodsThen = lists[0] + lists[1];
    bool floodsDone = answered && until([&] { return lists[0] + lists[1] == 2 * kFlood; });
    ASSERT_TRUE(loggedOn && flooding && answered && floodsDone);
    EXPECT_LT(floodsThen, 2 * kFlood * 3 / 4) << "the floods' answers when the probe had its own";
}
