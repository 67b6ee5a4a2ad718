#pragma once
#include <string>

namespace tinyxml2 {
class XMLDocument;
}

// The text table "res/XML/ZQString.xml": every player-visible text, looked up by key and section.
// Parsed once, on the first lookup, through the engine's search paths.
class ZQXMLManager {
public:
    static ZQXMLManager* getInstance();
    virtual ~ZQXMLManager();

    // The text of the first element `string` whose attribute `name` is the key, inside the first
    // element named after the section; "" when anything is missing.
    std::string getZQStringFromXML(const std::string& key, const std::string& section);

private:
    ZQXMLManager();
    ZQXMLManager(const ZQXMLManager&) = delete;
    ZQXMLManager& operator=(const ZQXMLManager&) = delete;

    tinyxml2::XMLDocument* m_document = nullptr;
    std::string m_path;
};
