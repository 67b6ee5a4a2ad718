#include "BaseCore/ZQBTools/UnicodeManager.h"
#include <tinyxml2.h>
#include "platform/FileUtils.h"

std::string UnicodeManager::getZQStringFromXML(const std::string& key, const std::string& section) {
    if (key.empty() || section.empty()) return "";
    UnicodeManager table;
    const char* path = eng::FileUtils::getInstance()->isFileExist(kTablePath) ? kTablePath : kPackagedTablePath;
    if (!table.loadXMLFile(path)) return "";
    tinyxml2::XMLElement* root = table.document() ? table.document()->RootElement() : nullptr;
    return textOfKey(root, key);
}

std::string UnicodeManager::getUnicodeStringValue(const std::string& text) {
    std::string result;
    if (text.empty()) return result;
    const size_t width = 3;  // UTF-8 length of one ideograph
    size_t u = text.find('u');
    if (u == std::string::npos) return result;
    while (true) {
        size_t p = u + 1;
        std::string digits = text.substr(p, 4);
        if (digits.size() < 3) break;
        std::string rowKey = digits.substr(0, 3) + "0";
        if (rowKey < "4e00" || rowKey > "9fa0") break;
        std::string row = getZQStringFromXML(rowKey, "unicode");
        int column = 0;
        if (digits.size() == 4) {
            char c = digits[3];
            if (c >= '0' && c <= '9')
                column = c - '0';
            else if (c >= 'a' && c <= 'f')
                column = c - 'a' + 10;
        }
        size_t offset = width * size_t(column);
        if (row.size() >= offset + width) result.append(row, offset, width);
        if (p >= text.size()) break;
        u = text.find('u', p);
        if (u == std::string::npos) break;
    }
    return result;
}
