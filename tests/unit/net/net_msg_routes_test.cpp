/*
 * Checks the table that maps an integer key, such as a message type, to a handler called on a
 * receiver. The handlers write into a small recorder, and the tests compare its list of calls, the
 * return value and the console to tell a hit from a miss.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Net/MsgRoutes.h"
#include "support/EngineFixture.h"

namespace {

// The calls are kept in order with their argument, so one comparison shows which rows ran, how
// often and in what sequence.
struct Receiver {
    std::vector<std::string> calls;
    void withType(int type) { calls.push_back("withType " + std::to_string(type)); }
    void plain() { calls.push_back("plain"); }
    void withText(const std::string& text) { calls.push_back("withText " + text); }
};

void freeHandler(Receiver& r, int type) { r.calls.push_back("free " + std::to_string(type)); }

class MsgRoutesTest : public test::EngineFixture {};

TEST_F(MsgRoutesTest, RowsReachMembersWithOrWithoutTheKeyAndFreeFunctionsInAnyOrder) {
    // The four rows show the accepted handler forms: a member taking the key, a member without it,
    // a free function and a lambda that captures nothing.
    const MsgRoutes<Receiver> routes("the test receiver", {
                                                              {Msg::PlayCards, on<&Receiver::withType>},
                                                              {Msg::CommonEvent, on<&Receiver::plain>},
                                                              {Msg::UserResult, freeHandler},
                                                              {Msg::ChargeMenu, [](Receiver& r, int) { r.plain(); }},
                                                          });
    Receiver r;
    for (int type : {Msg::UserResult, Msg::PlayCards, Msg::CommonEvent, Msg::ChargeMenu})
        EXPECT_TRUE(routes.route(r, type));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"free " + std::to_string(Msg::UserResult),
                                                 "withType " + std::to_string(Msg::PlayCards), "plain", "plain"}));
    // -1 means that no key occurs twice.
    EXPECT_EQ(routes.duplicateKey(), -1);
    EXPECT_FALSE(consoleContains("unrouted"));
}

TEST_F(MsgRoutesTest, AMissLogsOneUnroutedLineWithTheKeysNameAndTryRouteStaysSilent) {
    const MsgRoutes<Receiver> routes("the lobby", {{Msg::PlayCards, on<&Receiver::plain>}},
                                     [](int key) { return "kind " + std::to_string(key); });
    Receiver r;
    EXPECT_FALSE(routes.tryRoute(r, Msg::GameOver));
    // This check has to come before the first route() miss, because the console keeps what was
    // printed.
    EXPECT_FALSE(consoleContains("unrouted"));
    EXPECT_FALSE(routes.route(r, 12));
    EXPECT_TRUE(consoleContains("unrouted kind 12 in the lobby"));
    EXPECT_TRUE(r.calls.empty());
    // Without a naming function a miss shows the catalogue name, and a type outside the catalogue
    // shows its hex value.
    const MsgRoutes<Receiver> plain("the table", {});
    plain.route(r, Msg::RoomList);
    EXPECT_TRUE(consoleContains("unrouted RoomList in the table"));
    plain.route(r, 0x7E0000);
    EXPECT_TRUE(consoleContains("unrouted 0x7E0000 in the table"));
}

TEST_F(MsgRoutesTest, ATableNamingAKeyTwiceIsFound) {
    // The two rows for key 3 have another row between them, so comparing neighbours in the order
    // written would not find the pair.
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
