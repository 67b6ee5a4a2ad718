#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include <cstdarg>
#include <cstdio>
#include <tinyxml2.h>
#include <vector>
#include "base/Console.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"

namespace {

ZQXMLManager* g_instance = nullptr;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ZQXMLManager* ZQXMLManager::getInstance() {
    if (!g_instance) g_instance = new ZQXMLManager();
    return g_instance;
}

void ZQXMLManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

ZQXMLManager::ZQXMLManager() { loadXMLFile(kTextTablePath); }

ZQXMLManager::ZQXMLManager(const std::string& path) { loadXMLFile(path); }

ZQXMLManager::~ZQXMLManager() { delete m_document; }

bool ZQXMLManager::loadXMLFile(const std::string& path) {
    if (path == m_path && !m_path.empty()) return true;
    m_path = path;
    delete m_document;
    // Entities decoded, spaces and line breaks kept as written.
    m_document = new tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE);
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) return false;  // the file utilities have logged a missing file
    if (m_document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        eng::log("ZQXMLManager: %s is not well-formed XML (%s); its texts are not available", path.c_str(),
                 m_document->ErrorName());
        return false;
    }
    return true;
}

std::string ZQXMLManager::getZQStringFromXML(const std::string& key, const std::string& section) {
    if (key.empty() || section.empty()) return "";
    tinyxml2::XMLDocument* doc = getInstance()->m_document;
    tinyxml2::XMLElement* root = doc ? doc->RootElement() : nullptr;
    if (!root) return "";
    return textOfKey(root->FirstChildElement(section.c_str()), key);
}

std::string ZQXMLManager::textOfKey(const tinyxml2::XMLElement* parent, const std::string& key) {
    if (!parent) return "";
    for (const tinyxml2::XMLElement* e = parent->FirstChildElement("string"); e; e = e->NextSiblingElement("string")) {
        const char* name = e->Attribute("name");
        if (key != (name ? name : "")) continue;
        const tinyxml2::XMLNode* first = e->FirstChild();
        const tinyxml2::XMLText* text = first ? first->ToText() : nullptr;
        return text && text->Value() ? text->Value() : "";
    }
    return "";
}

bool ZQXMLManager::checkFormat(const std::string& format, const std::string& kinds) {
    size_t next = 0;
    const size_t n = format.size();
    for (size_t i = 0; i < n; ++i) {
        if (format[i] != '%') continue;
        if (++i >= n) return false;
        if (format[i] == '%') continue;
        while (i < n && (format[i] == '-' || format[i] == '+' || format[i] == ' ' || format[i] == '#' ||
                         format[i] == '0' || format[i] == '\''))
            ++i;
        // Widths and precisions of more than three digits are refused: a table entry must not
        // make one text megabytes long.
        size_t widthStart = i;
        while (i < n && isDigit(format[i])) ++i;
        if (i < n && format[i] == '$' && i > widthStart) return false;  // positional argument
        if (i - widthStart > 3) return false;
        if (i < n && format[i] == '*') return false;
        if (i < n && format[i] == '.') {
            ++i;
            if (i < n && format[i] == '*') return false;
            size_t precisionStart = i;
            while (i < n && isDigit(format[i])) ++i;
            if (i - precisionStart > 3) return false;
        }
        std::string length;
        while (i < n && (format[i] == 'h' || format[i] == 'l' || format[i] == 'L' || format[i] == 'q' ||
                         format[i] == 'j' || format[i] == 'z' || format[i] == 't'))
            length.push_back(format[i++]);
        if (i >= n) return false;
        char conversion = format[i];
        char kind = 0;
        switch (conversion) {
            case 'd':
            case 'i':
            case 'o':
            case 'u':
            case 'x':
            case 'X':
                if (length.empty() || length == "h" || length == "hh")
                    kind = 'i';
                else if (length == "l")
                    kind = 'l';
                else if (length == "ll" || length == "q")
                    kind = 'L';
                break;
            case 'c':
                if (length.empty()) kind = 'i';
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                if (length.empty() || length == "l") kind = 'f';
                break;
            case 's':
                if (length.empty()) kind = 's';
                break;
            default:
                break;
        }
        if (!kind || next >= kinds.size() || kinds[next] != kind) return false;
        ++next;
    }
    return next == kinds.size();
}

std::string ZQXMLManager::formatChecked(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buf(size_t(n) + 1);
        vsnprintf(buf.data(), buf.size(), format, args);
        out.assign(buf.data(), size_t(n));
    }
    va_end(args);
    return out;
}

void ZQXMLManager::reportBadFormat(const std::string& key, const std::string& section) {
    eng::log("ZQXMLManager: text \"%s\" of section \"%s\" does not fit its arguments; the key is shown", key.c_str(),
             section.c_str());
}

ZQXMLNode ZQXMLManager::getXMLRootNode() const {
    if (!m_document) return ZQXMLNode();
    return ZQXMLNode(m_document, m_document->RootElement());
}

std::string ZQXMLManager::getXMLRootKeyValue() const {
    tinyxml2::XMLElement* root = m_document ? m_document->RootElement() : nullptr;
    return root && root->Name() ? root->Name() : "";
}

std::string ZQXMLManager::resolveWritePath(const std::string& path) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->isAbsolutePath(path) ? path : files->getWritablePath() + path;
}

bool ZQXMLManager::createXMLFile(const std::string& path, const std::string& rootName) {
    if (path.empty() || rootName.empty()) return false;
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    doc.InsertEndChild(doc.NewElement(rootName.c_str()));
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    std::string full = resolveWritePath(path);
    if (!eng::FileUtils::getInstance()->writeStringToFile(printer.CStr(), full)) return false;
    m_path.clear();
    loadXMLFile(full);
    return true;
}

bool ZQXMLManager::saveXMLFile() {
    if (!m_document) return true;
    tinyxml2::XMLPrinter printer;
    m_document->Print(&printer);
    return eng::FileUtils::getInstance()->writeStringToFile(printer.CStr(), resolveWritePath(m_path));
}

bool ZQXMLManager::isXmlFileExist(const std::string& path) const {
    return eng::FileUtils::getInstance()->isFileExist(path);
}

// ---- user defaults ----

bool ZQXMLManager::getDefaultXMLBoolForKey(const char* key) {
    return eng::UserDefault::getInstance()->getBoolForKey(key);
}
bool ZQXMLManager::getDefaultXMLBoolForKey(const char* key, bool d) {
    return eng::UserDefault::getInstance()->getBoolForKey(key, d);
}
int ZQXMLManager::getDefaultXMLIntegerForKey(const char* key) {
    return eng::UserDefault::getInstance()->getIntegerForKey(key);
}
int ZQXMLManager::getDefaultXMLIntegerForKey(const char* key, int d) {
    return eng::UserDefault::getInstance()->getIntegerForKey(key, d);
}
float ZQXMLManager::getDefaultXMLFloatForKey(const char* key) {
    return eng::UserDefault::getInstance()->getFloatForKey(key);
}
float ZQXMLManager::getDefaultXMLFloatForKey(const char* key, float d) {
    return eng::UserDefault::getInstance()->getFloatForKey(key, d);
}
double ZQXMLManager::getDefaultXMLDoubleForKey(const char* key) {
    return eng::UserDefault::getInstance()->getDoubleForKey(key);
}
double ZQXMLManager::getDefaultXMLDoubleForKey(const char* key, double d) {
    return eng::UserDefault::getInstance()->getDoubleForKey(key, d);
}
std::string ZQXMLManager::getDefaultXMLStringForKey(const char* key) {
    return eng::UserDefault::getInstance()->getStringForKey(key);
}
std::string ZQXMLManager::getDefaultXMLStringForKey(const char* key, const std::string& d) {
    return eng::UserDefault::getInstance()->getStringForKey(key, d);
}
void ZQXMLManager::setDefaultXMLBoolForKey(const char* key, bool v) {
    eng::UserDefault::getInstance()->setBoolForKey(key, v);
}
void ZQXMLManager::setDefaultXMLIntegerForKey(const char* key, int v) {
    eng::UserDefault::getInstance()->setIntegerForKey(key, v);
}
void ZQXMLManager::setDefaultXMLFloatForKey(const char* key, float v) {
    eng::UserDefault::getInstance()->setFloatForKey(key, v);
}
void ZQXMLManager::setDefaultXMLDoubleForKey(const char* key, double v) {
    eng::UserDefault::getInstance()->setDoubleForKey(key, v);
}
void ZQXMLManager::setDefaultXMLStringForKey(const char* key, const std::string& v) {
    eng::UserDefault::getInstance()->setStringForKey(key, v);
}
void ZQXMLManager::purgeSharedUserDefault() { eng::UserDefault::destroyInstance(); }
std::string ZQXMLManager::getDefaultXMLFilePath() { return eng::UserDefault::getXMLFilePath(); }
