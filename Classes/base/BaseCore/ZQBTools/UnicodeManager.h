#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQXMLManager.h"

// Turns texts that carry escaped ideographs (a backslash, "u" and four lower-case hex digits) into
// UTF-8, through the table "XML/ZQUnicode.xml": elements `string` whose attribute `name` is a row
// key ("4e00" ... "9fa0") and whose content is the sixteen characters of that row. Not a
// singleton: a default instance has no document and frees only its own. The XML operations are
// those of ZQXMLManager.
class UnicodeManager : public ZQXMLManager {
public:
    static constexpr const char* kTablePath = "XML/ZQUnicode.xml";
    // Where the packaged resources keep their XML tables.
    static constexpr const char* kPackagedTablePath = "res/XML/ZQUnicode.xml";

    UnicodeManager() : ZQXMLManager(NoDocument()) {}
    explicit UnicodeManager(const std::string& path) : ZQXMLManager(NoDocument()) { loadXMLFile(path); }
    ~UnicodeManager() override = default;

    // The row text of a row key; the section is only tested for being empty. The table is read
    // again at every call.
    std::string getZQStringFromXML(const std::string& key, const std::string& section);
    // The decoded ideographs of the text; every other character is dropped, and an escape whose
    // row lies outside "4e00" to "9fa0" ends the decoding.
    std::string getUnicodeStringValue(const std::string& text);
};
