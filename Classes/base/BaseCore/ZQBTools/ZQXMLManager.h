#pragma once
#include <string>
#include <type_traits>
#include "BaseCore/ZQBTools/ZQXMLNode.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// The text table "res/XML/ZQString.xml": every player-visible text, looked up by key and section,
// and a small XML reader and writer. The singleton holds the text table, parsed once for the whole
// run through the engine's search paths; further instances (on the stack) read other XML files
// and free their own document.
class ZQXMLManager {
public:
    static constexpr const char* kTextTablePath = "res/XML/ZQString.xml";

    static ZQXMLManager* getInstance();
    // Drops the instance; the next getInstance() reads the text table again.
    static void destroyInstance();

    // Loads the text table.
    ZQXMLManager();
    // Loads the file at the path instead.
    explicit ZQXMLManager(const std::string& path);
    virtual ~ZQXMLManager();
    ZQXMLManager(const ZQXMLManager&) = delete;
    ZQXMLManager& operator=(const ZQXMLManager&) = delete;

    // The text of the first element `string` whose attribute `name` is the key, inside the first
    // element named after the section, in the singleton's table; "" when anything is missing.
    std::string getZQStringFromXML(const std::string& key, const std::string& section);

    // A text-table entry used as a printf format with these arguments. The entry's conversions
    // are checked against the arguments first (a downloaded table may replace the packaged one);
    // an entry that does not fit is logged and its key is returned instead.
    template <class... Args>
    std::string formatZQString(const std::string& key, const std::string& section, const Args&... args) {
        std::string format = getZQStringFromXML(key, section);
        std::string kinds;
        int expand[] = {0, (kinds.push_back(FormatKind<Args>::value), 0)...};
        (void)expand;
        if (!checkFormat(format, kinds)) {
            reportBadFormat(key, section);
            return key;
        }
        return formatChecked(format.c_str(), formatArg(args)...);
    }

    // Whether a printf format takes exactly these arguments, in order: 'i' an int-sized integer,
    // 'l' a long, 'L' a long long, 'f' a double, 's' a text. "%%" takes none; "*" widths,
    // positional arguments and "%n" never fit.
    static bool checkFormat(const std::string& format, const std::string& kinds);

    // ---- documents ----
    // Loads an XML file (search paths apply); the path already loaded is not read again.
    bool loadXMLFile(const std::string& path);
    ZQXMLNode getXMLRootNode() const;
    std::string getXMLRootKeyValue() const;
    // Writes a file holding an XML declaration and an empty root, then loads it. A relative path
    // is taken in the writable folder.
    bool createXMLFile(const std::string& path, const std::string& rootName);
    // Writes the document back to its path (a relative path in the writable folder); true also
    // when there is no document.
    bool saveXMLFile();
    bool isXmlFileExist(const std::string& path) const;
    const std::string& getPath() const { return m_path; }

    // ---- the engine's user-defaults store ----
    bool getDefaultXMLBoolForKey(const char* key);
    bool getDefaultXMLBoolForKey(const char* key, bool defaultValue);
    int getDefaultXMLIntegerForKey(const char* key);
    int getDefaultXMLIntegerForKey(const char* key, int defaultValue);
    float getDefaultXMLFloatForKey(const char* key);
    float getDefaultXMLFloatForKey(const char* key, float defaultValue);
    double getDefaultXMLDoubleForKey(const char* key);
    double getDefaultXMLDoubleForKey(const char* key, double defaultValue);
    std::string getDefaultXMLStringForKey(const char* key);
    std::string getDefaultXMLStringForKey(const char* key, const std::string& defaultValue);
    void setDefaultXMLBoolForKey(const char* key, bool value);
    void setDefaultXMLIntegerForKey(const char* key, int value);
    void setDefaultXMLFloatForKey(const char* key, float value);
    void setDefaultXMLDoubleForKey(const char* key, double value);
    void setDefaultXMLStringForKey(const char* key, const std::string& value);
    void purgeSharedUserDefault();
    std::string getDefaultXMLFilePath();

protected:
    struct NoDocument {};
    // Starts with no document (the Unicode table's manager).
    explicit ZQXMLManager(NoDocument) {}
    tinyxml2::XMLDocument* document() const { return m_document; }
    // The text of the first child `string` of the parent whose attribute `name` is the key; "" when
    // there is none or it holds no text.
    static std::string textOfKey(const tinyxml2::XMLElement* parent, const std::string& key);

private:
    template <class T, class = void>
    struct FormatKind;
    static std::string formatChecked(const char* format, ...);
    static void reportBadFormat(const std::string& key, const std::string& section);
    static const char* formatArg(const std::string& s) { return s.c_str(); }
    static const char* formatArg(const char* s) { return s ? s : ""; }
    template <class T, std::enable_if_t<std::is_integral<T>::value && (sizeof(T) < sizeof(int)), int> = 0>
    static int formatArg(T v) {
        return int(v);
    }
    template <class T, std::enable_if_t<std::is_integral<T>::value && (sizeof(T) >= sizeof(int)), int> = 0>
    static T formatArg(T v) {
        return v;
    }
    static double formatArg(double v) { return v; }
    static std::string resolveWritePath(const std::string& path);

    tinyxml2::XMLDocument* m_document = nullptr;
    std::string m_path;
};

template <class T>
struct ZQXMLManager::FormatKind<T, std::enable_if_t<std::is_integral<T>::value && sizeof(T) <= sizeof(int)>> {
    static constexpr char value = 'i';
};
template <>
struct ZQXMLManager::FormatKind<long> {
    static constexpr char value = 'l';
};
template <>
struct ZQXMLManager::FormatKind<unsigned long> {
    static constexpr char value = 'l';
};
template <>
struct ZQXMLManager::FormatKind<long long> {
    static constexpr char value = 'L';
};
template <>
struct ZQXMLManager::FormatKind<unsigned long long> {
    static constexpr char value = 'L';
};
template <class T>
struct ZQXMLManager::FormatKind<T, std::enable_if_t<std::is_floating_point<T>::value>> {
    static constexpr char value = 'f';
};
template <>
struct ZQXMLManager::FormatKind<std::string> {
    static constexpr char value = 's';
};
template <>
struct ZQXMLManager::FormatKind<const char*> {
    static constexpr char value = 's';
};
template <>
struct ZQXMLManager::FormatKind<char*> {
    static constexpr char value = 's';
};
template <size_t N>
struct ZQXMLManager::FormatKind<char[N]> {
    static constexpr char value = 's';
};
