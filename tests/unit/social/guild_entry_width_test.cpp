// The width the guild's entries are told empty or filled by.
#include <gtest/gtest.h>
#include <string>
#include "BaseCore/ZQBTools/StringTool.h"
#include "View/Social/GuildDialogKit.h"

namespace {

TEST(GuildEntryWidth, AsciiWeighsOneAndEveryLongerCharacterTwo) {
    struct Case {
        std::string text;
        int width;
    };
    const Case cases[] = {
        {"abc", 3},
        {"\xC3\xA9", 2},                 // a two-byte character
        {"\xE4\xB8\xAD", 2},             // a three-byte character
        {"ab\xE4\xB8\xAD", 4},           // two letters and one Chinese character
        {"\xF0\x9F\x98\x80", 2},         // a four-byte character
        {"", 0},
        {"\x80\xBF\x9A", 0},             // continuation bytes only
        {"a\0b", 1},                     // up to the terminating NUL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetUtf8StringLength(c.text.c_str()), c.width);
    }
    EXPECT_EQ(GetUtf8StringLength(nullptr), 0);
    EXPECT_EQ(StringTool::GetUtf8StringLength("ab\xE4\xB8\xAD"), 3) << "the text tools still count characters";
}

}  // namespace
