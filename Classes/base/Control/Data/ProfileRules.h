#pragma once
#include <string>
#include <utility>
#include <vector>

// The profile's pure rules: the nickname check, the honour bar, the phone-number rules, the
// country table, the figure suffix, the bottom bar per open mode and the server-named pictures.
namespace ProfileRules {

// ---- nickname
enum class NickFault { None, Empty, TooLong, BadChar, BadMark };
// One of the 63 letters, digits and the underscore.
bool inputCheckOfLetterAndNumberWithChar(char c);
// True when none of the forbidden full-width marks occurs in the text.
bool checkChineseSymbol(const std::string& text);
// The first rule the name breaks, the byte limit counted in UTF-8 bytes.
NickFault nickNameFault(const std::string& name, int byteLimit);

// ---- honours
// The bar's percentage: truncated, 1 to 5 raised to 6, 0 to 100. A target of 0 or less is full
// with any progress and empty without.
int honorPercent(int progress, int target);

// ---- phone binding
enum class PhoneFault { None, NoCountry, NoNumber, BadNumber, NoCode, BadCode, TooShort };
// Base-10 digits only, 1 to 18 of them.
bool isDecimalId(const std::string& text);
// A viewed user id or phone as a number: 0 unless it is a decimal id.
long long decimalId(const std::string& text);
// The country's rule on the number as typed (86 and 852 have one, the others none).
bool phoneRuleHolds(const std::string& countryCode, const std::string& number);
std::string stripLeadingZeros(const std::string& number);
// The checks of the code request (code empty) or of the binding (withCode).
PhoneFault phoneFault(const std::string& countryCode, const std::string& number, const std::string& code,
                      bool withCode);
// The text-table key of a fault's toast ("" for None).
const char* phoneFaultKey(PhoneFault fault);

// ---- country chooser
// "name:code|name:code|..." up to the first piece without a code.
std::vector<std::pair<std::string, std::string>> parseCountries(const std::string& table);

// ---- figure and pictures
// The figure of a profile: its suffix, or the grade plus one when it has none; a suffix that is
// no plain name takes the first figure.
std::string figureSuffix(const std::string& iconShow, int level);
// Server-named pictures with their fallbacks.
std::string headPicture(const std::string& picId);
// The head picture of a head number, head_12 when that picture is missing.
std::string headPicture(int number);
std::string framePicture(const std::string& picId);
std::string honorPicture(const std::string& icon);
std::string itemPicture(const std::string& picture);
// The VIP badge of a grade; grades without a badge take the first.
std::string vipBadge(int vipGrade);

// ---- bottom bar
enum class BarButtons { None, AnswerApplication, DeleteFriend, OwnAccount };
struct BottomBar {
    bool addFriend = false;
    bool applied = false;
    BarButtons buttons = BarButtons::None;
};
// How a profile window is opened.
namespace OpenMode {
enum : int {
    AppliedSearch = -3,  // a search result already applied to
    OwnFromTopBar = -2,  // the own profile from the top bar
    Application = -1,    // a friend application
    OtherPlayer = 0,
    Friend = 1,
    SearchResult = 3,
};
}  // namespace OpenMode

// The bar of an open mode; a profile of the own id is the own bar in any mode.
BottomBar bottomBarFor(int openMode, bool ownId);

}  // namespace ProfileRules
