// The friends and guild rules: paging, profile modes, money and ids from text, the marker split,
// stamped paging and merges, the fame bar and the badge file.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Control/Data/SocialRules.h"

namespace {

using namespace SocialRules;

// The page count rounds up, so 11 entries need 2 pages, and a negative count gives none. Pages and
// entries both count from 1: page 3 starts at 2 * 10 + 1 = 21.
TEST(SocialRules, PagesOfTenAndTheirFirstEntries) {
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {-3, 0}, {1, 1}, {10, 1}, {11, 2}, {25, 3}};
    for (const auto& c : cases) EXPECT_EQ(pageCount(c.first), c.second) << c.first;
    EXPECT_EQ(firstEntry(1), 1);
    EXPECT_EQ(firstEntry(3), 21);
}

// The relation matters only for kind 3 in these cases: 2 gives -3, 1 gives 1, and both 0 and the
// unlisted 7 give 3. Kind 0 gives 0 for either relation tried.
TEST(SocialRules, ProfileModeByPageKindAndRelation) {
    struct Case {
        int kind, relationship, mode;
    };
    for (const Case& c : std::vector<Case>{{-1, 0, -1}, {1, 1, 1}, {0, 2, 0}, {0, 1, 0}, {3, 2, -3}, {3, 1, 1},
                                           {3, 0, 3}, {3, 7, 3}})
        EXPECT_EQ(profileMode(c.kind, c.relationship), c.mode) << c.kind << "/" << c.relationship;
}

// Reading stops at the first character that is no digit, so a leading minus gives 0. A number too
// large for an int also gives 0 and does not wrap.
TEST(SocialRules, TypedIdsAreDecimal) {
    EXPECT_EQ(typedId("00123"), 123);
    EXPECT_EQ(typedId("12ab"), 12);
    EXPECT_EQ(typedId("abc"), 0);
    EXPECT_EQ(typedId("99999999999"), 0);
    EXPECT_EQ(typedId("-5"), 0);
}

// A field counts once a colon follows it, so "7:3" yields only "7". The fourth field is the
// exception: it takes the whole rest, colons included, as "0:9" shows.
TEST(SocialRules, MarkerFieldsNeedTheColonAfterThem) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"7", {}},
        {"7:3", {"7"}},
        {"7:3:", {"7", "3"}},
        {"7:3:0:1", {"7", "3", "0", "1"}},
        {"", {}},
        {"::", {"", ""}},
        {"5:2:0:0:9", {"5", "2", "0", "0:9"}}};
    for (const auto& c : cases) EXPECT_EQ(markerFields(c.first), c.second) << c.first;
    EXPECT_EQ(markerField("7:3:", 1), "3");
    EXPECT_EQ(markerField("7", 0), "");
    // A marker is new when it differs from the remembered one, but "0" and the empty marker do not
    // count as new.
    EXPECT_TRUE(markerIsNew("5", ""));
    EXPECT_FALSE(markerIsNew("5", "5"));
    EXPECT_FALSE(markerIsNew("0", ""));
    EXPECT_FALSE(markerIsNew("", "3"));
}

TEST(SocialRules, AChangedFirstStampDropsTheListAndEveryStamp) {
    // Stamps are keyed by a page's first entry, so 1, 11 and 21 stand for the first three pages.
    std::map<int, std::string> stamps = {{1, "a"}, {11, "b"}};
    std::vector<int> list = {1, 2, 3};
    applyStamp(stamps, list, 1, "a");
    EXPECT_EQ(list.size(), 3u);
    applyStamp(stamps, list, 21, "z");
    EXPECT_EQ(list.size(), 3u) << "a later page never drops";
    // A different stamp for the first page empties the list and forgets the stamps of 11 and 21,
    // leaving only the new one.
    applyStamp(stamps, list, 1, "c");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(stamps, (std::map<int, std::string>{{1, "c"}}));
}

// User 2 is found at index 1 and overwritten there, while user 3 is unknown and goes to the end,
// so two kept and two received members make three.
TEST(SocialRules, MembersMergeInPlaceByUserId) {
    std::vector<MyGuildMemberInfoStruct> kept(2);
    kept[0].userId = 1;
    kept[1].userId = 2;
    std::vector<MyGuildMemberInfoStruct> got(2);
    got[0].userId = 2;
    got[0].nickName = "new";
    got[1].userId = 3;
    mergeMembers(kept, got);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1].nickName, "new");
    EXPECT_EQ(kept[2].userId, 3);
}

// 1 of 1000 would fill 0.2 and is raised to 20, half the picture. 1500 of 1000 would fill 300 and
// is held at 200 - 4 = 196. No fame or no target gives 0. At width 20 the upper limit of 16 lies
// below the lower one of 20, so the bar stays empty.
TEST(SocialRules, TheFameBarFillsFromHalfThePictureToFourShortOfTheEnd) {
    // A bar 200 wide, a fill picture 40 wide, 4 short of the end at most.
    EXPECT_EQ(fameFill(200, 40, 4, 0, 1000), 0);
    EXPECT_EQ(fameFill(200, 40, 4, 10, 0), 0);
    EXPECT_FLOAT_EQ(fameFill(200, 40, 4, 1, 1000), 20);
    EXPECT_FLOAT_EQ(fameFill(200, 40, 4, 500, 1000), 100);
    EXPECT_FLOAT_EQ(fameFill(200, 40, 4, 1500, 1000), 196);
    EXPECT_EQ(fameFill(20, 40, 4, 5, 10), 0) << "a bar too narrow for half the picture";
    // The number is padded with zeros to four digits; a longer one is kept whole.
    EXPECT_EQ(badgeFile(3), "res/Images/character/guild/0003.png");
    EXPECT_EQ(badgeFile(12345), "res/Images/character/guild/12345.png");
}

}  // namespace
