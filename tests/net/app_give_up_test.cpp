// The desktop program's run once the client has given up connecting: nothing more comes of it
// without a touch on the give-up's dialog, so the run is over then, not at its idle limit.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include "Control/AccountUtils.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "RunWatcher.h"
#include "View/Login/LoginScene.h"
#include "base/Configuration.h"
#include "support/GameFixture.h"
#include "support/Printed.h"
#include "scene/GlobalPayloads.h"

namespace {

struct Server {
    const char* name;
    // [::1] at the test server's port: refused, or the test server, or no IPv6 at all; a failed
    // attempt each way. Else the test server at 127.0.0.1, which closes at once.
    bool ipv6;
};

void PrintTo(const Server& c, std::ostream* out) { *out << c.name; }

class GiveUp : public test::GameFixture, public ::testing::WithParamInterface<Server> {
protected:
    GiveUp() { options().connect = false; }
    ~GiveUp() override {
        watcher.reset();
    }
    std::string said() {
        return printed.text();
    }
    // Watched as the desktop program watches, the login scene logs on by itself with a remembered
    // account (in its first frame, of `firstStep` seconds).
    void logOnAgain(float firstStep = kStep) {
        watcher.reset(new RunWatcher(out, RunWatcher::Options()));
        AccountUtils::getInstance()->init();
        AccountUtils::getInstance()->saveAccount("777001", "pw");
        GameGlobalDataManager::getInstance()->setLoginFromType(0);
        eng::Configuration::getInstance()->setValue("vexel.tavin.autoLogin", eng::Value(true));
        LoginScene* login = new LoginScene();
        ASSERT_TRUE(login->init());
        login->autorelease();
        director()->runWithScene(login);
        step(1, firstStep);
        watcher->frameDone(firstStep);
    }

    std::unique_ptr<RunWatcher> watcher;
    test::Printed printed;
    FILE* out = printed.file();
};

// The give-up names the server as it is typed (an IPv6 address in brackets), and the run is over
// once it is told, not before.
TEST_P(GiveUp, TheRunIsOverOnceTheGiveUpIsToldAndNotBefore) {
    std::string address = "127.0.0.1:" + std::to_string(server().port());
    server().setAfterHandshake(test::TestServer::AfterHandshake::CloseOnAccept);
    if (GetParam().ipv6) {
        eng::Configuration::getInstance()->setValue("vexel.tavin.socketip", eng::Value("::1"));
        address = "[::1]:" + std::to_string(server().port());
    }
    ASSERT_NO_FATAL_FAILURE(logOnAgain());
    float toldAt = -1, overAt = -1;
    for (float t = 0; t < 120.f && overAt < 0; t += kStep) {
        step();
        watcher->frameDone(kStep);
        if (toldAt < 0 && said().find("gave up connecting to ") != std::string::npos) toldAt = t;
        if (watcher->gaveUp()) overAt = t;
        if (toldAt < 0) {
            ASSERT_LT(overAt, 0.f) << "over before the give-up: " << said();
        }
    }
    ASSERT_GT(toldAt, 0.f) << said();
    ASSERT_GT(overAt, 0.f) << "the run goes on after the give-up: " << said();
    // The dialog is given its second to show (its picture is taken then), and no more: the frames
    // run on a fixed step, so the time is counted in frames, not on a clock.
    EXPECT_NEAR(overAt - toldAt, 1.f, 3 * kStep) << said();
    const std::string all = said();
    EXPECT_NE(all.find("gave up connecting to " + address + " after "), std::string::npos) << all;
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("::1") != std::string::npos || line.find("127.0.0.1") != std::string::npos) {
            EXPECT_NE(line.find(" " + address), std::string::npos) << line;
        }
    }
}

// A resume that hears nothing for the session (an idle lobby) and stands the whole limit restarts
// the limit all the same: the give-up counts only the attempts made after it.
TEST_F(GiveUp, CountsTheAttemptsSinceAConnectionStoodTheLimit) {
    ASSERT_NO_FATAL_FAILURE(logOnAgain());
    auto run = [this](float seconds, const std::function<bool()>& done) {
        for (float t = 0; t < seconds && !done(); t += kStep) {
            step();
            watcher->frameDone(kStep);
        }
        return done();
    };
    ASSERT_TRUE(run(10.f, [this] { return server().hasFrame(); })) << said();
    server().expectHandshake();
    server().expect(test::MsgType(2, 1, 1));
    server().answerHandshake(4711);
    server().push(test::MsgType(2, 1, 2), globaltest::logonProfile(777001, "guest"));
    ASSERT_TRUE(run(5.f, [] { return !ZQNetWorkManager::getInstance()->getIsNotLogin(); })) << said();
    run(1.f, [] { return false; });
    server().resetClient();
    while (server().hasFrame()) server().takeFrame();
    // The resume: its handshake answered, the heartbeats too, nothing for the session.
    ASSERT_TRUE(run(10.f, [this] { return server().connectionCount() >= 2 && server().hasFrame(); })) << said();
    server().expectHandshake();
    server().answerHandshake(4711);
    run(70.f, [] { return false; });
    ASSERT_TRUE(server().hasClient()) << said();
    ASSERT_FALSE(watcher->gaveUp()) << said();
    // Away from a hand the standing connection is told once, and no way back is claimed.
    const std::string address = "127.0.0.1:" + std::to_string(server().port());
    EXPECT_NE(said().find("\nconnected to " + address + ", waiting for an answer\n"), std::string::npos) << said();
    EXPECT_EQ(said().find(" again"), std::string::npos) << said();
    server().setAfterHandshake(test::TestServer::AfterHandshake::CloseOnAccept);
    server().closeClient();
    const int before = server().connectionCount();
    ASSERT_TRUE(run(90.f, [this] { return watcher->gaveUp(); })) << said();
    const int attempts = server().connectionCount() - before;
    ASSERT_GT(attempts, 10) << said();
    EXPECT_NE(said().find(" after " + std::to_string(attempts) + " attempts: "), std::string::npos)
        << attempts << "\n"
        << said();
}

// A log-on that is never answered, on a connection whose handshake is answered at once (within a
// few short frames): the log-on's limit gives that connection up after it stood the limit's 60 s,
// and it was tried all the same.
TEST_F(GiveUp, CountsTheConnectionItGaveUp) {
    server().setAfterHandshake(test::TestServer::AfterHandshake::KeepAlivesOnly);
    constexpr float kShort = 1e-4f;
    ASSERT_NO_FATAL_FAILURE(logOnAgain(kShort));
    for (int i = 0; i < 100 && said().find("handshake answered") == std::string::npos; ++i) {
        step(1, kShort);
        watcher->frameDone(kShort);
    }
    for (float t = 0; t < 200.f && !watcher->gaveUp(); t += kStep) {
        step();
        watcher->frameDone(kStep);
    }
    ASSERT_TRUE(watcher->gaveUp()) << said();
    ASSERT_EQ(server().connectionCount(), 1) << said();
    EXPECT_NE(said().find("gave up connecting to 127.0.0.1:" + std::to_string(server().port()) + " after 1 attempt: "),
              std::string::npos)
        << said();
}

INSTANTIATE_TEST_SUITE_P(Servers, GiveUp,
                         ::testing::Values(Server{"ClosingAtOnce", false}, Server{"Ipv6Loopback", true}),
                         [](const ::testing::TestParamInfo<Server>& info) { return std::string(info.param.name); });

}  // namespace
