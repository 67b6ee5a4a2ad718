#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include "BaseCore/FactoryTools.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

// A text table from the download folder, put first on the search path, replaces the packaged one.
// Its amount formats must not be trusted: each is checked against the one argument it is given.
class AmountFormatTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        const std::string dir = tempDir() + "download/res/XML/";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(
            eng::FileUtils::getInstance()->writeStringToFile("<resources><Other>"
                                                             "<string name=\"common_txt_mill2\">%s万</string>"
                                                             "<string name=\"common_txt_billion2\">%d%n亿</string>"
                                                             "<string name=\"common_txt_mill\">%.6f万</string>"
                                                             "<string name=\"common_txt_billion\"></string>"
                                                             "</Other></resources>",
                                                             dir + "ZQString.xml"));
        eng::FileUtils::getInstance()->addSearchPath(tempDir() + "download/", true);
    }
};

TEST_F(AmountFormatTest, FormatsThatDoNotFitTheirArgumentShowThePlainAmount) {
    clearConsole();
    EXPECT_EQ(FactoryTools::formatMoney(123456), "123456");
    EXPECT_TRUE(consoleContains("common_txt_mill2"));
    EXPECT_EQ(FactoryTools::formatMoney(-2000000000), "-2000000000");
    // The quotient reaches the format in single precision: 10000.0001 becomes 10000.0.
    EXPECT_EQ(FactoryTools::formatMoney2(100000001), "10000.000000万");
    EXPECT_EQ(FactoryTools::formatMoney2(123456), "12.345600万");
    // A missing format shows the amount as an empty text.
    EXPECT_EQ(FactoryTools::formatMoney2(1000000000), "");
    EXPECT_EQ(FactoryTools::formatMoney(99999), "99999");
}

}  // namespace
