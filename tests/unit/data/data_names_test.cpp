/*
 * Checks how UserData turns grades and item names into display names and picture paths. The suite
 * writes a small text table and some pictures once into a temporary folder and puts it on the
 * search path, and the tests then only read them. Most tests are tables that mix normal grades
 * with values outside the range and with files or keys left out on purpose, since the fallbacks
 * matter as much as the hits.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include "Control/Data/UserData.h"
#include "platform/FileUtils.h"

namespace fs = std::filesystem;

namespace {

// A resource folder of our own in front of the search paths, with a small text table and a few
// pictures, so that lookups and fall-backs are decided by files the test controls.
class NamesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        s_root = fs::temp_directory_path() / ("ddz_names_" + std::to_string(::getpid()));
        // The table is incomplete on purpose. A grade of 2 needs the key ending in 8, which is
        // left out, so the missing-key case can be tested.
        write("res/XML/ZQString.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n<OfficeLayer>\n"
              "<string name=\"office_grade_txt0\">平民</string>\n"
              "<string name=\"office_grade_ctxt0\">平民c</string>\n"
              "<string name=\"office_grade_txt9\">正九品</string>\n"
              "<string name=\"office_grade_ctxt9\">从九品</string>\n"
              "<string name=\"office_grade_txt1\">正一品</string>\n"
              "<string name=\"office_grade_ctxt5\">从五品</string>\n"
              "</OfficeLayer>\n</root>\n");
        write("res/Images/character/head/3001.png", "png");
        write("res/Images/character/item/2001a.png", "png");
        write("res/Images/character/item/2001b.jpg", "jpg");
        write("res/Images/character/2001a.png", "png");  // reachable only through "../"
        eng::FileUtils::getInstance()->addSearchPath(s_root.string() + "/", true);
    }
    static void TearDownTestSuite() {
        // Done before the folder is removed, so that later tests in this process do not search a
        // path that is gone.
        eng::FileUtils::getInstance()->setSearchPaths({});
        fs::remove_all(s_root);
    }
    static void write(const std::string& rel, const std::string& text) {
        fs::path p = s_root / rel;
        // An ofstream does not create folders, so without this the write would fail silently.
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file when
        // write returns.
        std::ofstream(p) << text;
    }
    static fs::path s_root;
};
fs::path NamesTest::s_root;

TEST_F(NamesTest, OfficeGradeNameKeyDigitCountsDownAsTheGradeRises) {
    struct Case {
        int grade, flag;
        const char* name;
    };
    // The digit in the key is 10 minus the grade: grade 1 reads key 9 and grade 9 reads key 1.
    // Grade 0 is the exception and keeps digit 0.
    const Case cases[] = {
        {0, 0, "平民"},   {0, 1, "平民c"},  {1, 0, "正九品"},
        {1, 1, "从九品"}, {9, 0, "正一品"}, {5, 7, "从五品"},  // any non-zero flag is the lower half-grade
        {10, 0, ""},      {-1, 1, ""},      {2, 0, ""},        // outside the table, and a key the table lacks
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserData::getOfficeGradeName(c.grade, c.flag), c.name) << c.grade << "/" << c.flag;
    }
}

TEST_F(NamesTest, OfficeGradeBadges) {
    struct Case {
        int grade, flag;
        const char* pic;
    };
    // The same count down applies, so grade 3 gives 7. Grade 0 has a single badge, whatever the
    // flag.
    const Case cases[] = {
        {0, 1, "office_grade_ctxt0.png"},
        {0, 0, "office_grade_ctxt0.png"},
        {3, 0, "office_grade7.png"},
        {3, 1, "office_grade_ctxt7.png"},
        {9, 0, "office_grade1.png"},
        {10, 0, ""},
        {-1, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UserData::getOfficeGradePic(c.grade, c.flag), c.pic) << c.grade;
}

TEST_F(NamesTest, VipBadgesShareOnePictureForTwoGrades) {
    struct Case {
        int grade;
        const char* pic;
    };
    // The number is (grade + 1) / 2 in whole numbers: 3 and 4 give 2, and 14 gives 15 / 2 = 7.
    // Grade 0 would give 0 that way, but shares picture 1.
    const Case cases[] = {
        {0, "CommonVip1.png"},
        {2, "CommonVip1.png"},
        {3, "CommonVip2.png"},
        {4, "CommonVip2.png"},
        {5, "CommonVip3.png"},
        {14, "CommonVip7.png"},
        {16, "CommonVip8.png"},
        {17, ""},
        {-1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UserData::getVipIconName(c.grade), c.pic) << c.grade;
}

TEST_F(NamesTest, HeadFrameFallsBackWhenThePictureIsMissing) {
    EXPECT_EQ(UserData::getHeadFramePic(3001), "res/Images/character/head/3001.png");
    // The fixture does not write 2710.png, yet its path is what must come back.
    EXPECT_EQ(UserData::getHeadFramePic(9999), "res/Images/character/head/2710.png");
}

TEST_F(NamesTest, TableBackgroundTakesOnlyPlainNames) {
    EXPECT_EQ(UserData::getChangjPath("2001", 0), "res/Images/character/item/2001a.png");
    EXPECT_EQ(UserData::getChangjPath("2001", 1), "res/Images/character/item/2001b.jpg");
    EXPECT_EQ(UserData::getChangjPath("3001", 0), "res/Images/character/item/1001c.png");
    // The fallback also depends on the second argument: 0 and 2 lead to different files for the
    // same missing name.
    EXPECT_EQ(UserData::getChangjPath("3001", 2), "res/Images/character/item/100130011b.jpg");
    EXPECT_EQ(UserData::getChangjPath("", 0), "res/Images/character/item/1001c.png");
    // The server's name must not walk out of the item folder, even to a file that exists.
    EXPECT_EQ(UserData::getChangjPath("../2001", 0), "res/Images/character/item/1001c.png");
}

}  // namespace
