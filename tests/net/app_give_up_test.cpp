// The desktop program's run once the client has given up connecting: nothing more comes of it
// without a touch on the give-up's dialog, so the run is over then, not at its idle limit.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include "Control/AccountUtils.h"
#include "Control/GameGlobalDataManager.h"
#include "RunWatcher.h"
#include "View/Login/LoginScene.h"
#include "base/Configuration.h"
#include "support/GameFixture.h"

namespace {

// A port on [::1] that nobody listens on (0 when the loopback has no IPv6).
int freeIpv6Port() {
    const int s = socket(AF_INET6, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    socklen_t size = sizeof a;
    const bool bound = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                       getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0;
    close(s);
    return bound ? ntohs(a.sin6_port) : 0;
}

struct Server {
    const char* name;
    bool ipv6;  // an IPv6 address where nobody listens, else the test server, which closes at once
};

void PrintTo(const Server& c, std::ostream* out) { *out << c.name; }

class GiveUp : public test::GameFixture, public ::testing::WithParamInterface<Server> {
protected:
    GiveUp() { options().connect = false; }
    ~GiveUp() override {
        watcher.reset();
        if (out) fclose(out);
        free(text);
    }
    std::string said() {
        fflush(out);
        return std::string(text, textSize);
    }

    std::unique_ptr<RunWatcher> watcher;
    FILE* out = nullptr;
    char* text = nullptr;
    size_t textSize = 0;
};

// The give-up names the server as it is typed (an IPv6 address in brackets), and the run is over
// once it is told, not before.
TEST_P(GiveUp, TheRunIsOverOnceTheGiveUpIsToldAndNotBefore) {
    std::string address = "127.0.0.1:" + std::to_string(server().port());
    server().setAfterHandshake(test::TestServer::AfterHandshake::CloseOnAccept);
    if (GetParam().ipv6) {
        const int port = freeIpv6Port();
        if (port == 0) GTEST_SKIP() << "no IPv6 loopback";
        eng::Configuration::getInstance()->setValue("vexel.tavin.socketip", eng::Value("::1"));
        eng::Configuration::getInstance()->setValue("vexel.tavin.socketport", eng::Value(port));
        address = "[::1]:" + std::to_string(port);
    }
    out = open_memstream(&text, &textSize);
    watcher.reset(new RunWatcher(out, RunWatcher::Options()));
    AccountUtils::getInstance()->init();
    AccountUtils::getInstance()->saveAccount("777001", "pw");
    GameGlobalDataManager::getInstance()->setLoginFromType(0);
    eng::Configuration::getInstance()->setValue("vexel.tavin.autoLogin", eng::Value(true));
    LoginScene* login = new LoginScene();
    ASSERT_TRUE(login->init());
    login->autorelease();
    runScene(login);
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
    EXPECT_LE(overAt - toldAt, 2.f) << said();
    const std::string all = said();
    EXPECT_NE(all.find("gave up connecting to " + address + " after "), std::string::npos) << all;
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("::1") != std::string::npos || line.find("127.0.0.1") != std::string::npos) {
            EXPECT_NE(line.find(" " + address), std::string::npos) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, GiveUp,
                         ::testing::Values(Server{"ClosingAtOnce", false}, Server{"NobodyOnIpv6", true}),
                         [](const ::testing::TestParamInfo<Server>& info) { return std::string(info.param.name); });

}  // namespace
