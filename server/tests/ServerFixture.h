#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "Server.h"
#include "TestClient.h"

namespace servertest {

struct Account {
    int32_t userId = 0;
    std::string password;
};

// A frame of the table: the hand's own, the hand result's task list, the table's chat and trustee.
inline bool tableFrame(const Frame& f) {
    return (f.type >> 16) == 7 || f.type == type(1, 1, 73) || f.type == type(6, 1, 14) || f.type == type(6, 1, 15);
}

// A server on a free loopback port with a clock of its own; the tests move time by hand.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { server.reset(); }
    // The options every test starts with; `restart` runs a new server with changed ones.
    ddzserver::ServerOptions defaults();
    void restart(const ddzserver::ServerOptions& options);

    std::unique_ptr<TestClient> connect();
    // Runs the server and reads the client until a frame of the type arrives (false if none does).
    bool await(TestClient& c, int type, Frame& out, int rounds = 500);
    // Runs the server a few rounds so that what was sent has been handled.
    void settle(TestClient* c = nullptr, int rounds = 10);
    // Moves time on in steps, running the server at each.
    void advance(int64_t ms, TestClient* c = nullptr, int64_t step = 500);
    Account logOnGuest(TestClient& c);
    // Asks for a seat in the room and returns the deal.
    bool sitDown(TestClient& c, int32_t zone, Frame& deal);
    bool logged(const std::string& part) const;
    // Opens a private room for the host and returns its password.
    std::string createPrivate(TestClient& host);
    // Asks to join a private room by its password; the server's answer.
    RootResult join(TestClient& c, const std::string& password);

    ddzserver::ManualClock clock;
    std::vector<std::string> logLines;
    std::unique_ptr<ddzserver::Server> server;
};

}  // namespace servertest
