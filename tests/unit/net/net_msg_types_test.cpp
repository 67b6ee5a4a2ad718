#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Control/Net/MsgTypes.h"

namespace {

struct Listed {
    int type;
    const char* name;
};

// The catalogue as its one list spells it.
const std::vector<Listed>& catalogue() {
    static const std::vector<Listed> all = {
#define DDZ_TEST_ENTRY(entryName, value) {Msg::entryName, #entryName},
        DDZ_MESSAGE_TYPES(DDZ_TEST_ENTRY)
#undef DDZ_TEST_ENTRY
    };
    return all;
}

TEST(MsgTypes, EveryTypeIsOneValid24BitValueWithItsOwnName) {
    std::set<int> values;
    std::set<std::string> names;
    for (const Listed& entry : catalogue()) {
        SCOPED_TRACE(entry.name);
        EXPECT_GE(entry.type, 0);
        EXPECT_LE(entry.type, 0xFFFFFF);
        EXPECT_TRUE(values.insert(entry.type).second) << "value listed twice";
        EXPECT_TRUE(names.insert(entry.name).second) << "name listed twice";
        EXPECT_EQ(Msg::make(Msg::majorOf(entry.type), Msg::minorOf(entry.type), Msg::commandOf(entry.type)),
                  entry.type);
    }
    EXPECT_GT(values.size(), 100u);
}

TEST(MsgTypes, NameGivesBackTheCatalogueNameOfEachType) {
    for (const Listed& entry : catalogue()) EXPECT_STREQ(Msg::name(entry.type), entry.name);
    EXPECT_STREQ(Msg::name(0x070103), "PlayCards");
    EXPECT_EQ(Msg::PlayCards, Msg::make(7, 1, 3));
    EXPECT_EQ(Msg::CallLord, Msg::make(7, 1, 13));
}

TEST(MsgTypes, NameOfATypeOutsideTheCatalogueIsItsHexText) {
    const struct {
        int type;
        const char* text;
    } cases[] = {
        {0x010105, "0x010105"},  // between two listed types
        {0x000001, "0x000001"},  // next to the first
        {0x7F7F80, "0x7F7F80"},  // past the last
        {0xFFFFFF, "0xFFFFFF"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Msg::name(c.type), c.text);
}

}  // namespace
