#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Net/MsgRoutes.h"
#include "support/EngineFixture.h"

namespace {

struct Receiver {
    std::vector<std::string> calls;
    void withType(int type) { calls.push_back("withType " + std::to_string(type)); }
    void plain() { calls.push_back("plain"); }
    void withText(const std::string& text) { calls.push_back("withText " + text); }
};

void freeHandler(Receiver& r, int type) { r.calls.push_back("free " + std::to_string(type)); }

class MsgRoutesTest : public test::EngineFixture {};

TEST_F(MsgRoutesTest, RowsReachMembersWithOrWithoutTheKeyAndFreeFunctionsInAnyOrder) {
    const MsgRoutes<Receiver> routes("the test receiver", {
                                                             {0x070103, on<&Receiver::withType>},
                                                             {0x000007, on<&Receiver::plain>},
                                                             {0x010108, freeHandler},
                                                             {0x640115, [](Receiver& r, int) { r.plain(); }},
                                                         });
    Receiver r;
    for (int type : {0x010108, 0x070103, 0x000007, 0x640115}) EXPECT_TRUE(routes.route(r, type));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"free 65800", "withType 459011", "plain", "plain"}));
    EXPECT_EQ(routes.duplicateKey(), -1);
    EXPECT_FALSE(consoleContains("unrouted"));
}

TEST_F(MsgRoutesTest, AMissLogsOneUnroutedLineWithTheKeysNameAndTryRouteStaysSilent) {
    const MsgRoutes<Receiver> routes("the lobby", {{0x070103, on<&Receiver::plain>}},
                                     [](int key) { return "kind " + std::to_string(key); });
    Receiver r;
    EXPECT_FALSE(routes.tryRoute(r, 0x070104));
    EXPECT_FALSE(consoleContains("unrouted"));
    EXPECT_FALSE(routes.route(r, 12));
    EXPECT_TRUE(consoleContains("unrouted kind 12 in the lobby"));
    EXPECT_TRUE(r.calls.empty());
    const MsgRoutes<Receiver> plain("the table", {});
    plain.route(r, 0x060124);
    EXPECT_TRUE(consoleContains("unrouted 0x060124 in the table"));
}

TEST_F(MsgRoutesTest, ATableNamingAKeyTwiceIsFound) {
    const MsgRoutes<Receiver> routes("twice", {{3, freeHandler}, {1, freeHandler}, {3, on<&Receiver::plain>}});
    EXPECT_EQ(routes.duplicateKey(), 3);
}

TEST_F(MsgRoutesTest, TheArgumentCanBeARecordPassedToEachRow) {
    const MsgRoutes<Receiver, const std::string&> routes("events", {{39, on<&Receiver::withText>}});
    Receiver r;
    EXPECT_TRUE(routes.route(r, 39, std::string("fund")));
    EXPECT_EQ(r.calls, std::vector<std::string>{"withText fund"});
}

}  // namespace
