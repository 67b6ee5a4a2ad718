/*
 * Checks the named countdowns that UserData keeps and how they are corrected after time in the
 * background. An entry is registered once under its key, read and lowered by its owner, and
 * deleted by that owner when it runs out; no step does the next one by itself. A manual clock
 * replaces the real one for each test, so time passes only when a test moves it.
 */
#include <gtest/gtest.h>
#include "Control/Data/UserData.h"
#include "base/Clock.h"

namespace {

class TimeLineTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Clock::setInstance(&clock); }
    // The clock is a member of the fixture, so the global pointer to it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { eng::Clock::setInstance(nullptr); }

    long long remaining(const std::string& key) const { return user.getCurTimeOfTimeLine(key).remaining; }

    // The first number is the monotonic time and the second the wall time. Both have a fraction so
    // that the tests can see it cut off.
    eng::ManualClock clock{5000.25, 1767225600.5};
    UserData user;
};

TEST_F(TimeLineTest, RegisteringAPresentOrEmptyKeyIsRefused) {
    EXPECT_FALSE(user.applyHandleSchduleTime("", 10, false));
    EXPECT_TRUE(user.timeLineMap.empty());

    EXPECT_TRUE(user.applyHandleSchduleTime("roomClock", 5, false));
    // The refused call must not change the entry: it keeps its 5 seconds and its false flag, not
    // 20 and true.
    EXPECT_FALSE(user.applyHandleSchduleTime("roomClock", 20, true));
    EXPECT_EQ(remaining("roomClock"), 5);
    EXPECT_FALSE(user.getCurTimeOfTimeLine("roomClock").flag);

    EXPECT_EQ(user.deleteTimeLineByKey("roomClock"), 1);
    EXPECT_TRUE(user.applyHandleSchduleTime("roomClock", 20, false));
    EXPECT_EQ(remaining("roomClock"), 20);
    EXPECT_EQ(user.getCurTimeOfTimeLine("roomClock").name, "roomClock");
}

// The value is read before it is lowered, so the reads give 3, 2, 1 and 0. The fourth is below the
// threshold of 1 and deletes the entry without showing it.
TEST_F(TimeLineTest, ACountdownOfThreeShowsThreeTwoOneAndEndsOnTheFourthRead) {
    ASSERT_TRUE(user.applyHandleSchduleTime("gameOver", 3, false));
    std::vector<long long> shown;
    int reads = 0;
    // The owning screen's once-per-second tick with threshold 1.
    for (;;) {
        ++reads;
        long long value = remaining("gameOver");
        if (value < 1) {
            user.deleteTimeLineByKey("gameOver");
            break;
        }
        user.updateTimeLine("gameOver");
        shown.push_back(value);
        // Ends the test if the value never falls, where the loop would otherwise run forever.
        ASSERT_LT(reads, 10);
    }
    EXPECT_EQ(shown, (std::vector<long long>{3, 2, 1}));
    EXPECT_EQ(reads, 4);
    EXPECT_TRUE(user.timeLineMap.empty());
}

TEST_F(TimeLineTest, AnAbsentKeyReadsZeroAndChangesNothing) {
    // An indexing access to the map would insert the missing key here, so the map is checked to be
    // still empty.
    user.updateTimeLine("matchTime");
    EXPECT_TRUE(user.timeLineMap.empty());
    TimeLineStruct entry = user.getCurTimeOfTimeLine("matchTime");
    EXPECT_EQ(entry.name, "");
    EXPECT_EQ(entry.remaining, 0);
    EXPECT_EQ(entry.spare, 0);
    EXPECT_FALSE(entry.flag);
    EXPECT_EQ(user.deleteTimeLineByKey("matchTime"), 0);
}

TEST_F(TimeLineTest, DecrementHasNoLowerBound) {
    user.applyHandleSchduleTime("sevenRP", 0, false);
    user.updateTimeLine("sevenRP");
    user.updateTimeLine("sevenRP");
    EXPECT_EQ(remaining("sevenRP"), -2);
}

TEST_F(TimeLineTest, ReturnFromBackgroundTakesTheTimeAwayOffEveryEntry) {
    // The return value tells whether there was anything to correct: 0 for an empty map, 1 further
    // down.
    EXPECT_EQ(user.modifyTimeLineOnEnterForeground(), 0);  // nothing registered

    user.applyHandleSchduleTime("refreshMatchList", 30, false);
    user.applyHandleSchduleTime("10011116", 100, false);
    user.setEnterBackTime();
    EXPECT_EQ(user.getpEnterEnterBackgroundTime(), 1767225600LL);  // the wall-clock second
    clock.advance(45.0);
    EXPECT_EQ(user.modifyTimeLineOnEnterForeground(), 1);
    // 30 - 45 = -15. The correction does not stop at zero, so an owner has to test for below its
    // threshold and not for equality.
    EXPECT_EQ(remaining("refreshMatchList"), -15);
    EXPECT_EQ(remaining("10011116"), 55);
}

TEST_F(TimeLineTest, AWallClockChangeWhileAwayDoesNotSkewTheCorrection) {
    user.applyHandleSchduleTime("roomClock", 20, false);
    user.setEnterBackTime();
    clock.advance(5.0);
    clock.setWall(clock.wallSeconds() - 3600.0);  // clock set back an hour while asleep
    user.modifyTimeLineOnEnterForeground();
    // 20 - 5 = 15. Time away measured by the wall clock would be about an hour off.
    EXPECT_EQ(remaining("roomClock"), 15);

    // Each trip to the background needs its own start mark; with the old one the first 5 seconds
    // would be taken off twice.
    user.setEnterBackTime();
    clock.advance(2.0);
    clock.setWall(clock.wallSeconds() + 86400.0);  // and a day forward
    user.modifyTimeLineOnEnterForeground();
    EXPECT_EQ(remaining("roomClock"), 13);
}

TEST_F(TimeLineTest, DecrementTouchesOnlyItsOwnKey) {
    user.applyHandleSchduleTime("b", 2, false);
    user.applyHandleSchduleTime("a", 1, true);
    user.updateTimeLine("b");
    EXPECT_EQ(remaining("a"), 1);
    EXPECT_EQ(remaining("b"), 1);
    EXPECT_TRUE(user.getCurTimeOfTimeLine("a").flag);
}

TEST_F(TimeLineTest, ClockReadsAreWholeSeconds) {
    // The .5 is cut off and not rounded up, which would give a number ending in 601.
    EXPECT_EQ(UserData::getSystemTime(), 1767225600LL);
    EXPECT_EQ(UserData::getMonotonicTime(), 5000LL);
}

}  // namespace
