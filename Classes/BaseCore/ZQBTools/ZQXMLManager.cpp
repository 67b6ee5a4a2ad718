/*
 * Loads the text table into one document tree when the single instance is first asked for, and
 * answers each lookup by walking that tree. If the file is empty or cannot be parsed the object
 * still exists, and lookups then find no root and give "". The parsed tree is not changed
 * afterwards.
 */
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include <tinyxml2.h>
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace {
const char* const kTextTable = "res/XML/ZQString.xml";
}

ZQXMLManager* ZQXMLManager::getInstance() {
    static ZQXMLManager* s_instance = new ZQXMLManager();  // kept for the whole run
    return s_instance;
}

ZQXMLManager::ZQXMLManager() {
    m_path = kTextTable;
    // Entities decoded, spaces and line breaks kept as written.
    m_document = new tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE);
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(m_path);
    if (text.empty()) return;  // the file utilities have logged the missing file
    if (m_document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        eng::log("ZQXMLManager: %s is not valid XML (%s); texts stay empty", m_path.c_str(),
                 m_document->ErrorStr());
    }
}

ZQXMLManager::~ZQXMLManager() { delete m_document; }

// Section and entry names are matched exactly, and the first matching entry decides, even when its
// text is empty. Only a leading text node counts, so an entry that begins with a child element
// gives "".
std::string ZQXMLManager::getZQStringFromXML(const std::string& key, const std::string& section) {
    if (key.empty() || section.empty() || !m_document) return "";
    tinyxml2::XMLElement* root = m_document->RootElement();
    if (!root) return "";
    tinyxml2::XMLElement* sec = root->FirstChildElement(section.c_str());
    if (!sec) return "";
    for (tinyxml2::XMLElement* e = sec->FirstChildElement("string"); e; e = e->NextSiblingElement("string")) {
        const char* name = e->Attribute("name");
        if (key != (name ? name : "")) continue;
        const tinyxml2::XMLNode* first = e->FirstChild();
        const tinyxml2::XMLText* text = first ? first->ToText() : nullptr;
        return text && text->Value() ? text->Value() : "";
    }
    return "";
}
