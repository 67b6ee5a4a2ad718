// Private rooms over many connections: rooms their people have left are gone, guessing a room's
// password is limited per room, and a player the host sent away stays out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ServerFixture.h"

using namespace servertest;

namespace {

size_t linesWith(const std::vector<std::string>& lines, const std::string& part) {
    return size_t(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The password of the same room with other last two digits.
std::string otherDigits(const std::string& password, int k) {
    const int real = std::stoi(password.substr(password.size() - 2));
    const int d = (real + 1 + k) % 100;
    return password.substr(0, password.size() - 2) + char('0' + d / 10) + char('0' + d % 10);
}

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
            for (int k = 0; k < 3 && n > 0; ++k, --n) EXPECT_EQ(join(*guesser, otherDigits(password, wrong++)).result, 1);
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
