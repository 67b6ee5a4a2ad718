// Texts the property-list parser would change (carriage returns, texts of blanks only) are
// written so that they read back exactly, as keys and as string values.
#include <gtest/gtest.h>
#include <string>
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class PlistRoundTripTest : public test::EngineFixture {
protected:
    FileUtils* fu() { return FileUtils::getInstance(); }
};

const char* const kTexts[] = {"x\ry", "\r", "a\r\n",  " ",        "\t",        "\n", " \t\n ",
                              "\v",   "\f", "  lead", "trail\t ", "&#13; <&>", ""};

TEST_F(PlistRoundTripTest, EveryTextReadsBackAsWrittenAsKeyAndAsValue) {
    for (const char* text : kTexts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        ValueMap map{{text, Value(std::string("key"))}, {"value", Value(std::string(text))}};
        std::string written = FileUtils::valueMapToPlist(map);
        EXPECT_EQ(fu()->getValueMapFromData(written.data(), written.size()), map);
    }
}

TEST_F(PlistRoundTripTest, ListsOfBlankTextsSurviveTheFile) {
    ValueVector list{Value(std::string(" ")), Value(std::string("\r\n")), Value(std::string("\t\t"))};
    ASSERT_TRUE(fu()->writeValueVectorToFile(list, "blanks.plist"));
    EXPECT_EQ(fu()->getValueVectorFromFile(fu()->getWritablePath() + "blanks.plist"), list);
    EXPECT_TRUE(consoleLines().empty());
}

}  // namespace
