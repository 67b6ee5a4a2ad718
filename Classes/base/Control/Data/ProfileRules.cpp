#include "Control/Data/ProfileRules.h"
#include <cmath>
#include <cstring>
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/UserData.h"
#include "platform/FileUtils.h"

namespace ProfileRules {

namespace {
constexpr const char* kMarks[] = {"，", "。", "／", "《", "》", "？", "；", "‘", "：", "“", "［",
                                  "］", "、", "｛", "｝", "｜", "｀", "～", "！", "@",  "＃", "¥",
                                  "％", "……", "&", "＊", "（", "）", "－", "＝", "——", "＋"};

bool exists(const std::string& path) { return eng::FileUtils::getInstance()->isFileExist(path); }

std::string named(const std::string& prefix, const std::string& id, const std::string& fallback) {
    if (!StringTool::isPlainPictureName(id)) return fallback;
    std::string path = prefix + id + ".png";
    return exists(path) ? path : fallback;
}
}  // namespace

bool inputCheckOfLetterAndNumberWithChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool checkChineseSymbol(const std::string& text) {
    for (const char* mark : kMarks)
        if (text.find(mark) != std::string::npos) return false;
    return true;
}

NickFault nickNameFault(const std::string& name, int byteLimit) {
    if (name.empty()) return NickFault::Empty;
    if (int(name.size()) > byteLimit) return NickFault::TooLong;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x80 && !inputCheckOfLetterAndNumberWithChar(c)) return NickFault::BadChar;
    if (!checkChineseSymbol(name)) return NickFault::BadMark;
    return NickFault::None;
}

int honorPercent(int progress, int target) {
    if (target <= 0) return progress > 0 ? 100 : 0;
    float p = float(progress) / float(target) * 100.0f;
    if (!std::isfinite(p)) return 0;
    p = std::fmax(0.0f, std::fmin(100.0f, p));
    int whole = int(p);
    return whole >= 1 && whole <= 5 ? 6 : whole;
}

bool isDecimalId(const std::string& text) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

long long decimalId(const std::string& text) { return isDecimalId(text) ? std::stoll(text) : 0; }

bool phoneRuleHolds(const std::string& code, const std::string& number) {
    if (code == "86") {
        if (number.size() != 11 || number[0] != '1') return false;
        const char second = number[1];
        return second == '3' || second == '4' || second == '5' || second == '8';
    }
    if (code == "852") return !number.empty() && (number[0] == '5' || number[0] == '6' || number[0] == '9');
    return true;
}

std::string stripLeadingZeros(const std::string& number) {
    size_t i = 0;
    while (i < number.size() && number[i] == '0') ++i;
    return number.substr(i);
}

PhoneFault phoneFault(const std::string& code, const std::string& number, const std::string& maCode, bool withCode) {
    if (code.empty()) return PhoneFault::NoCountry;
    if (number.empty()) return PhoneFault::NoNumber;
    // Digits only, so typed letters never go to the server as a phone number.
    if (!isDecimalId(number) || !phoneRuleHolds(code, number)) return PhoneFault::BadNumber;
    if (withCode) {
        if (maCode.empty()) return PhoneFault::NoCode;
        // The code likewise: six characters that are not all digits are no code the server sent.
        if (maCode.size() != 6 || !isDecimalId(maCode)) return PhoneFault::BadCode;
    }
    if (stripLeadingZeros(number).size() <= 5) return PhoneFault::TooShort;
    return PhoneFault::None;
}

const char* phoneFaultKey(PhoneFault fault) {
    switch (fault) {
        case PhoneFault::NoCountry: return "u_pls_select_country";
        case PhoneFault::NoNumber: return "u_pls_phone_num";
        case PhoneFault::BadNumber: return "u_pls_right_phone_num";
        case PhoneFault::NoCode: return "u_pls_yanzma";
        case PhoneFault::BadCode: return "u_pls_right_yanzma";
        case PhoneFault::TooShort: return "u_info_number_error";
        case PhoneFault::None: break;
    }
    return "";
}

std::vector<std::pair<std::string, std::string>> parseCountries(const std::string& table) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& piece : StringTool::splitByArr(table, "|")) {
        std::vector<std::string> parts = StringTool::splitByArr(piece, ":");
        if (parts.size() < 2) break;
        out.emplace_back(parts[0], parts[1]);
    }
    return out;
}

std::string figureSuffix(const std::string& iconShow, int level) {
    if (iconShow.empty()) return std::to_string(level + 1);
    return StringTool::isPlainPictureName(iconShow) ? iconShow : "1";
}

std::string headPicture(const std::string& picId) {
    return named("res/Images/character/head/head_", picId, "res/Images/character/head/head_12.png");
}
std::string headPicture(int number) { return headPicture(std::to_string(number)); }
std::string framePicture(const std::string& picId) {
    return named("res/Images/character/head/", picId, "res/Images/character/head/2710.png");
}
std::string honorPicture(const std::string& icon) {
    return named("res/Images/character/honor/", icon, "res/Images/character/honor/30001.png");
}
std::string itemPicture(const std::string& picture) {
    return named("res/Images/character/item/", picture, "res/Images/character/item/1101.png");
}

std::string vipBadge(int vipGrade) {
    std::string name = UserData::getVipIconName(vipGrade);
    return name.empty() ? UserData::getVipIconName(0) : name;
}

BottomBar bottomBarFor(int openMode, bool ownId) {
    BottomBar bar;
    if (openMode == OpenMode::OwnFromTopBar || ownId) {
        bar.buttons = BarButtons::OwnAccount;
        return bar;
    }
    switch (openMode) {
        case OpenMode::Application: bar.buttons = BarButtons::AnswerApplication; break;
        case OpenMode::AppliedSearch: bar.applied = true; break;
        case OpenMode::OtherPlayer:
        case OpenMode::SearchResult: bar.addFriend = true; break;
        case OpenMode::Friend: bar.buttons = BarButtons::DeleteFriend; break;
        default: bar.addFriend = true, bar.applied = true; break;
    }
    return bar;
}

}  // namespace ProfileRules
