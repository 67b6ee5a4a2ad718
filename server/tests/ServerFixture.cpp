/*
 * Runs a server and its test clients in turns on the test's own thread. A client's request is
 * handled only while a helper steps the server, so the helpers send, step and read in rounds until
 * the expected frame is there. Game time stands still unless `advance` moves it.
 */
#include "ServerFixture.h"
#include "support/Loopback.h"

namespace servertest {

void ServerFixture::SetUp() { restart(defaults()); }

ddzserver::ServerOptions ServerFixture::defaults() {
    ddzserver::ServerOptions opt;
    opt.port = 0;
    opt.seed = 7;
    // The lines are kept across `restart`, so `logged` also finds those of an earlier server in
    // the same test.
    opt.log = [this](const std::string& line) { logLines.push_back(line); };
    return opt;
}

void ServerFixture::restart(const ddzserver::ServerOptions& options) {
    // The old server goes before the new one is built, so the two never run side by side.
    server.reset();
    server = std::make_unique<ddzserver::Server>(clock, options);
    std::string error;
    ASSERT_TRUE(server->listen(&error)) << error;
}

std::unique_ptr<TestClient> ServerFixture::connect() {
    auto c = std::make_unique<TestClient>(server->port());
    EXPECT_TRUE(c->connected());
    settle(c.get(), 3);
    return c;
}

bool ServerFixture::await(TestClient& c, int t, Frame& out, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        // Looks before stepping, so a frame that has already arrived counts; the last look after
        // the loop covers what the final round read.
        if (c.take(t, out)) return true;
        server->step(2);
        c.readAvailable();
    }
    return c.take(t, out);
}

void ServerFixture::settle(TestClient* c, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        server->step(2);
        if (c) c->readAvailable();
    }
}

void ServerFixture::advance(int64_t ms, TestClient* c, int64_t step) {
    for (int64_t done = 0; done < ms; done += step) {
        // What the clients sent reaches the server's sockets before its time moves on.
        test::settleLoopback();
        // The last step is cut to what remains: 1200 ms in steps of 500 moves the clock by 500,
        // 500 and 200. The step must be above zero, or the loop would not end.
        clock.advance(std::min(step, ms - done));
        settle(c, 3);
    }
}

Account ServerFixture::logOnGuest(TestClient& c) {
    c.handshake();
    c.request(type(2, 1, 1), logonPayload("", "", 1));
    Frame f;
    Account a;
    EXPECT_TRUE(await(c, type(2, 1, 2), f));
    Unpack u = f.body();
    a.userId = u.s32();
    // The byte between the user id and the password is read only to get past it.
    u.b();
    a.password = u.text();
    return a;
}

bool ServerFixture::sitDown(TestClient& c, int32_t zone, Frame& deal) {
    c.request(type(6, 1, 4), Pack().s32(1001).s32(0).s32(zone).b(0).text("no").bytes);
    return await(c, type(7, 1, 1), deal);
}

bool ServerFixture::logged(const std::string& part) const {
    for (const auto& l : logLines) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string ServerFixture::createPrivate(TestClient& host) {
    host.request(type(6, 1, 52), Pack().s32(3002).s16(1).s16(0).bytes);
    Frame f;
    EXPECT_TRUE(await(host, 0, f));
    RootResult r = readRoot(f);
    EXPECT_EQ(r.answered, type(6, 1, 50));
    // The password is the reason's text up to the first comma, or all of it when there is none.
    return r.reason.substr(0, r.reason.find(','));
}

RootResult ServerFixture::join(TestClient& c, const std::string& password) {
    c.request(type(6, 1, 51), Pack().text(password).bytes);
    Frame f;
    // A missing answer marks the test as failed but does not stop it here, so the empty frame is
    // still read.
    EXPECT_TRUE(await(c, 0, f));
    return readRoot(f);
}

}  // namespace servertest
