/*
 * Checks lobby and login rules that need no running scene. The scroller tests drive a Scroller by
 * hand through touch, moveBy and update calls, then read its position, speed and mode: 0 at rest,
 * 2 in a fling, 3 while easing back. The remaining tests call static functions with plain values
 * and compare the result. Order matters for the scroller, since the speed of a fling comes from
 * samples gathered by update() between touch and release.
 */
#include <gtest/gtest.h>
#include <string>
#include "View/Lobby/BigHornLayer.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/Scroller.h"
#include "View/Lobby/TopPropItemUseLayer.h"
#include "View/Login/PhoneLoginLayer.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The kinetic scroller, with the lobby's range.

Scroller makeScroller(bool bounce) {
    // The touch handlers get null pointers throughout, so these tests rely on moveBy, not on touch
    // coordinates.
    Scroller s;
    s.setpAllowBounce(bounce);
    // Positions run from 0 down to -1000, so negative movement goes into the content and 0 is the
    // upper bound.
    s.setRange(-1000, 0);
    return s;
}

TEST(LobbyScroller, AReleaseWithoutSamplesStartsNoFling) {
    Scroller s = makeScroller(false);
    ASSERT_TRUE(s.TouchBegan(nullptr, nullptr));
    EXPECT_FALSE(s.TouchBegan(nullptr, nullptr)) << "one touch at a time";
    // No update() follows this move, so no sample exists at release and the position simply stays
    // at -50.
    s.moveBy(-50);
    s.TouchEnded(nullptr, nullptr);
    EXPECT_EQ(s.getpMode(), 0);
    EXPECT_EQ(s.getpPos(), -50);
}

TEST(LobbyScroller, AFlingContinuesThenStopsWhenItsSpeedCrossesZero) {
    Scroller s = makeScroller(false);
    s.TouchBegan(nullptr, nullptr);
    // Seven rounds are more than the sample store holds. They add up to -70, well inside the
    // range, so no bound disturbs the fling.
    for (int i = 0; i < 7; ++i) {
        s.moveBy(-10);
        s.update(1.f / 60);
    }
    EXPECT_EQ(s.sampleCount(), Scroller::kSamples) << "at most five samples";
    s.TouchEnded(nullptr, nullptr);
    EXPECT_EQ(s.getpMode(), 2);
    EXPECT_LT(s.getpSpeed(), 0) << "on in the direction of the last movement";
    float released = s.getpPos();
    // The cap of 600 steps, ten seconds at 60 a second, makes a fling that never ends fail the
    // test instead of hanging it.
    for (int i = 0; i < 600 && s.getpMode() == 2; ++i) s.update(1.f / 60);
    EXPECT_EQ(s.getpMode(), 0);
    EXPECT_EQ(s.getpSpeed(), 0);
    EXPECT_LT(s.getpPos(), released);
}

TEST(LobbyScroller, WithoutBounceDragsAndFlingsStopAtTheBounds) {
    Scroller s = makeScroller(false);
    s.TouchBegan(nullptr, nullptr);
    s.moveBy(50);
    EXPECT_EQ(s.getpPos(), 0);
    s.moveBy(-5000);
    EXPECT_EQ(s.getpPos(), -1000);
    s.TouchEnded(nullptr, nullptr);
    // Mode and speed are set by hand to get a fling that already sits at the lower bound and
    // points outward. The update must then clear both speed and mode.
    s.setpMode(2);
    s.setpSpeed(-5000);
    s.update(0.1f);
    EXPECT_EQ(s.getpPos(), -1000);
    EXPECT_EQ(s.getpSpeed(), 0);
    EXPECT_EQ(s.getpMode(), 0);
}

TEST(LobbyScroller, WithBounceADragBeyondMovesHalfAndEasesBackThenSnaps) {
    Scroller s = makeScroller(true);
    s.TouchBegan(nullptr, nullptr);
    s.moveBy(40);
    EXPECT_FLOAT_EQ(s.getpPos(), 20);
    s.TouchEnded(nullptr, nullptr);
    EXPECT_EQ(s.getpMode(), 3);
    // The bound that was passed is the target of the way back.
    EXPECT_EQ(s.getpTargetPos(), 0);
    // Each of these updates halves the distance: 20, 10, 5. The next half would be 2.5, under the
    // snap distance of four, so the position becomes exactly 0.
    s.update(0.1f);
    EXPECT_FLOAT_EQ(s.getpPos(), 10);
    s.update(0.1f);
    EXPECT_FLOAT_EQ(s.getpPos(), 5);
    s.update(0.1f);
    EXPECT_EQ(s.getpPos(), 0) << "within four units it snaps";
    EXPECT_EQ(s.getpMode(), 0);
}

TEST(LobbyScroller, ScrollToIsIgnoredWhileTouchingAndSetRangeDuringAFlingStartsNoBounce) {
    Scroller s = makeScroller(false);
    s.TouchBegan(nullptr, nullptr);
    s.scrollTo(-300, false);
    EXPECT_EQ(s.getpPos(), 0);
    s.TouchEnded(nullptr, nullptr);
    // The same call works once the touch has ended, and takes effect without an update.
    s.scrollTo(-300, false);
    EXPECT_EQ(s.getpPos(), -300);
    s.setpMode(2);
    s.setpSpeed(-10);
    // The position -300 now lies outside -100..0, yet the mode stays 2 and does not turn to 3.
    s.setRange(-100, 0);
    EXPECT_EQ(s.getpMode(), 2);
}

// ---------------------------------------------------------------------------------------------
// The broadcast editor's text rules

TEST(LobbyBigHorn, LineBreaksFallEveryThirtySixBytesAndOnlyBetweenCharacters) {
    const std::string han = "\xE5\xA5\xBD";  // 3 bytes
    std::string twelve, thirteen;
    for (int i = 0; i < 12; ++i) twelve += han;
    thirteen = twelve + han;
    // Twelve characters of 3 bytes fill the 36 exactly. The full line gets its break and the end
    // of the text adds another, hence two.
    EXPECT_EQ(BigHornLayer::getNewString(twelve, 36), twelve + "\n\n");
    EXPECT_EQ(BigHornLayer::getNewString(thirteen, 36), twelve + "\n" + han + "\n");
    EXPECT_EQ(BigHornLayer::getNewString("", 36), "\n");
    EXPECT_EQ(BigHornLayer::getNewString(std::string(20, 'a'), 36), std::string(20, 'a') + "\n");
    // 35 ASCII bytes and a 4-byte emoji: the emoji starts the next line whole.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // 35 + 4 bytes would pass 36, so the line breaks early, after 35 bytes, rather than inside the
    // character.
    std::string mixed = std::string(35, 'a') + emoji;
    EXPECT_EQ(BigHornLayer::getNewString(mixed, 36), std::string(35, 'a') + "\n" + emoji + "\n");
    std::string twoByte = std::string(35, 'a') + "\xC3\xA9";
    EXPECT_EQ(BigHornLayer::getNewString(twoByte, 36), std::string(35, 'a') + "\n\xC3\xA9\n");
}

// ---------------------------------------------------------------------------------------------
// Other rules

TEST(LobbyPhoneLogin, TheChecksRunInTheirOrder) {
    // A null verification skips the code check, while an empty one counts as a code left out.
    struct Case {
        const char* code;
        const char* number;
        const char* verification;
        const char* expected;
    };
    // The first row lacks both country and number and reports the country, which fixes the order.
    // Under "86", 178 and a ten-digit number are refused. Under "886", 0012345 shrinks to 12345
    // once its zeros go and is then too short.
    const Case cases[] = {
        {"", "", nullptr, "u_pls_select_country"},
        {"86", "", nullptr, "u_pls_phone_num"},
        {"86", "13812345678", nullptr, ""},
        {"86", "18812345678", "123456", ""},
        {"86", "17812345678", nullptr, "u_pls_right_phone_num"},
        {"86", "1381234567", nullptr, "u_pls_right_phone_num"},
        {"852", "51234567", nullptr, ""},
        {"852", "21234567", nullptr, "u_pls_right_phone_num"},
        {"852", "5123", nullptr, "u_info_number_error"},
        {"886", "0012345", nullptr, "u_info_number_error"},
        {"86", "13812345678", "12345", "u_pls_right_yanzma"},
        {"86", "13812345678", "", "u_pls_yanzma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.number);
        std::string plain;
        EXPECT_EQ(PhoneLoginLayer::checkInput(c.code, c.number, c.verification, &plain), c.expected);
    }
    std::string plain;
    PhoneLoginLayer::checkInput("886", "00123456", nullptr, &plain);
    EXPECT_EQ(plain, "123456") << "leading zeros go";
}

TEST(LobbyMainView, TheArrowRuleSubtractsDateNumbers) {
    EXPECT_TRUE(MainViewLayer::arrowShows(20240110, 0));
    // The difference of 2 hides the arrow and the 3 below shows it. The dates are subtracted as
    // plain numbers, so a single day across a month's end also passes.
    EXPECT_FALSE(MainViewLayer::arrowShows(20240110, 20240108));
    EXPECT_TRUE(MainViewLayer::arrowShows(20240110, 20240107));
    EXPECT_TRUE(MainViewLayer::arrowShows(20240201, 20240131)) << "across a month the numbers differ by 70";
}

TEST(LobbyPropList, TimesShowAsHoursMinutesSeconds) {
    EXPECT_EQ(TopPropItemUseLayer::getTimeString(3600), "01:00:00");
    EXPECT_EQ(TopPropItemUseLayer::getTimeString(5), "00:00:05");
    // 360000 / 3600 = 100: hours grow past two digits and do not wrap into days.
    EXPECT_EQ(TopPropItemUseLayer::getTimeString(360000), "100:00:00");
}

}  // namespace
