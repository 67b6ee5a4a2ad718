#include <cstdio>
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

// Known types written as their three wire bytes, beside the names the catalogue gives them.
TEST(MsgTypes, NameGivesBackTheCatalogueNameOfKnownWireBytes) {
    const struct {
        int majorByte, minorByte, commandByte;
        int type;
        const char* name;
    } cases[] = {
        {0, 0, 0, Msg::RootResult, "RootResult"},      {0, 0, 7, Msg::CommonEvent, "CommonEvent"},
        {1, 1, 1, Msg::RequestInfo, "RequestInfo"},    {1, 1, 8, Msg::UserResult, "UserResult"},
        {2, 1, 1, Msg::Logon, "Logon"},                {6, 1, 4, Msg::EnterGame, "EnterGame"},
        {7, 1, 3, Msg::PlayCards, "PlayCards"},        {7, 1, 13, Msg::CallLord, "CallLord"},
        {100, 1, 21, Msg::ChargeMenu, "ChargeMenu"},   {127, 127, 127, Msg::KeepAlive, "KeepAlive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int wire = Msg::make(c.majorByte, c.minorByte, c.commandByte);
        EXPECT_EQ(wire, c.type);
        EXPECT_EQ(wire, (c.majorByte << 16) | (c.minorByte << 8) | c.commandByte);
        EXPECT_STREQ(Msg::name(wire), c.name);
        EXPECT_TRUE(Msg::isKnown(wire));
    }
}

// Every listed type is found again by its value, the list runs in order of value, and a value beside
// a listed one that is not listed itself reads as its number.
TEST(MsgTypes, EveryListedTypeIsFoundByItsValueAndItsNeighboursAreNot) {
    const std::vector<Listed>& all = catalogue();
    std::set<int> values;
    for (const Listed& entry : all) values.insert(entry.type);
    char hex[16];
    for (size_t i = 0; i < all.size(); ++i) {
        const Listed& entry = all[i];
        SCOPED_TRACE(entry.name);
        if (i > 0) {
            EXPECT_LT(all[i - 1].type, entry.type) << "after " << all[i - 1].name;
        }
        EXPECT_TRUE(Msg::isKnown(entry.type));
        EXPECT_STREQ(Msg::name(entry.type), entry.name);
        for (int beside : {entry.type - 1, entry.type + 1}) {
            if (beside < 0 || values.count(beside)) continue;
            std::snprintf(hex, sizeof hex, "0x%06X", unsigned(beside));
            EXPECT_FALSE(Msg::isKnown(beside));
            EXPECT_STREQ(Msg::name(beside), hex);
        }
    }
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
