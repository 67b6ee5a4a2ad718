/*
 * Keeps typed settings in a map in memory and mirrors them to an XML file in the writable
 * directory. The single instance loads the file when first requested; getters read only the map,
 * while each setter changes the map and writes the whole file again through save. An entry holds
 * key, type and value as attributes, and text that XML might alter is stored in hex under a second
 * attribute name. A file that cannot be read in full is moved aside or, failing that, saving is
 * switched off so it is not overwritten.
 */
#include "base/UserDefault.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>
#include "base/Console.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"

namespace eng {

namespace {

UserDefault* g_userDefault = nullptr;
const char* const kFileName = "UserDefault.xml";
const char* const kRoot = "userDefaultRoot";
const char* const kEntry = "entry";

// Text that survives an XML attribute unchanged: valid UTF-8 without control characters
// (parsers normalise CR and may reject the others).
bool isPlainText(const std::string& s) {
    // Unsigned, since with a signed char the bytes of multi-byte characters would be negative and
    // fail the < 0x20 test.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return false;
    return StringUtils::isValidUTF8(s);
}

std::string toHex(const std::string& s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Fails on an odd length or a non-hex digit, when out may hold the bytes decoded so far; an empty
// string decodes to empty text.
bool fromHex(const char* hex, std::string& out) {
    out.clear();
    size_t n = std::strlen(hex);
    if (n % 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < n; i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// Reads the text attribute `name` (or its hex-encoded form `name`Hex).
bool readText(const tinyxml2::XMLElement* e, const char* name, std::string& out) {
    if (const char* plain = e->Attribute(name)) {
        out = plain;
        return true;
    }
    std::string hexName = std::string(name) + "Hex";
    if (const char* hex = e->Attribute(hexName.c_str())) return fromHex(hex, out);
    return false;
}

void writeText(tinyxml2::XMLPrinter& p, const char* name, const std::string& text) {
    if (isPlainText(text)) {
        p.PushAttribute(name, text.c_str());
    } else {
        // A value made of a, newline and b is written as valueHex="610a62".
        std::string hexName = std::string(name) + "Hex";
        p.PushAttribute(hexName.c_str(), toHex(text).c_str());
    }
}

// These names must match the ones parseTyped accepts, or load would reject the file; any other
// type is labelled as a string and loads back as one.
const char* typeName(Value::Type t) {
    switch (t) {
        case Value::Type::BOOLEAN:
            return "bool";
        case Value::Type::INTEGER:
            return "int";
        case Value::Type::FLOAT:
            return "float";
        case Value::Type::DOUBLE:
            return "double";
        default:
            return "string";
    }
}

// Succeeds only if the whole text fits the named type; otherwise out keeps its old value.
bool parseTyped(const std::string& type, const std::string& text, Value& out) {
    char* end = nullptr;
    if (type == "string") {
        out = Value(text);
    } else if (type == "bool") {
        if (text == "true")
            out = Value(true);
        else if (text == "false")
            out = Value(false);
        else
            return false;
    } else if (type == "int") {
        errno = 0;
        long long v = std::strtoll(text.c_str(), &end, 10);
        // end stops at the first unused character, so 12x fails; empty text needs its own test
        // because end then points at the terminator. The wide type lets values beyond int be seen
        // and refused instead of cut.
        if (text.empty() || *end || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
        out = Value(static_cast<int>(v));
    } else if (type == "float") {
        float v = std::strtof(text.c_str(), &end);
        if (text.empty() || *end) return false;
        out = Value(v);
    } else if (type == "double") {
        double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end) return false;
        out = Value(v);
    } else {
        return false;
    }
    return true;
}

bool pathExists(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a dangling link also counts as present.
    return ::lstat(path.c_str(), &st) == 0;
}

// Moves `path` to a free "<path>.corrupt-N" without replacing an earlier one.
bool moveAside(const std::string& path, std::string& movedTo) {
    for (int n = 1; n < 10000; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            movedTo = candidate;
            return true;
        }
        // A taken name moves on to the next number; other errors, unless they mean the flag is
        // unsupported, give up.
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // File systems without no-replace renames.
        if (pathExists(candidate)) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) return false;
        movedTo = candidate;
        return true;
    }
    return false;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!g_userDefault) g_userDefault = new UserDefault();
    return g_userDefault;
}

// Writes nothing, as each change already went through save. Pointers from getInstance become
// invalid; a later call builds a new instance and reads the file again.
void UserDefault::destroyInstance() {
    delete g_userDefault;
    g_userDefault = nullptr;
}

std::string UserDefault::getXMLFilePath() { return FileUtils::getInstance()->getWritablePath() + kFileName; }

bool UserDefault::isXMLFileExist() { return pathExists(getXMLFilePath()); }

UserDefault::UserDefault() : m_path(getXMLFilePath()) { load(); }

void UserDefault::load() {
    m_values.clear();
    // A temporary file left by an interrupted save never became the settings file.
    ::unlink((m_path + ".tmp").c_str());

    struct stat st;
    std::string problem;
    std::string text;
    if (::stat(m_path.c_str(), &st) != 0) {
        // A missing file is the normal first run: nothing is moved aside and m_writable is left
        // alone.
        if (errno == ENOENT || errno == ENOTDIR) {
            log("UserDefault: no settings file at %s yet; starting empty", m_path.c_str());
            return;
        }
        problem = std::string("cannot stat: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file";
    } else if (FILE* f = std::fopen(m_path.c_str(), "rb")) {
        char buf[16384];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        // fread returns 0 both at the end and on an error; only ferror tells them apart.
        if (std::ferror(f)) problem = "read error";
        std::fclose(f);
    } else {
        problem = std::string("cannot open: ") + std::strerror(errno);
    }

    // Entries gather here first, so a bad one late in the file leaves m_values empty rather than
    // half filled.
    std::map<std::string, Value> values;
    if (problem.empty()) {
        tinyxml2::XMLDocument doc;
        const tinyxml2::XMLElement* root = nullptr;
        if (text.empty())
            problem = "empty file";
        else if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
            problem = stringFormat("XML error at line %d", doc.ErrorLineNum());
        else if (!(root = doc.RootElement()) || std::strcmp(root->Name(), kRoot) != 0)
            problem = "unexpected root element";
        for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement() : nullptr; e && problem.empty();
             e = e->NextSiblingElement()) {
            std::string key, type, value;
            Value parsed;
            const char* t = e->Attribute("type");
            // One bad entry condemns the whole file: skipping it would lose that setting at the
            // next save, which rewrites everything.
            if (std::strcmp(e->Name(), kEntry) != 0 || !t || !readText(e, "key", key) || !readText(e, "value", value) ||
                !parseTyped(t, value, parsed)) {
                problem = stringFormat("bad entry at line %d", e->GetLineNum());
                break;
            }
            // A repeated key keeps its last value.
            values[key] = std::move(parsed);
        }
    }
    if (problem.empty()) {
        m_values.swap(values);
        return;
    }
    std::string movedTo;
    // Moving the file keeps its contents for recovery and frees the name for the next save.
    if (moveAside(m_path, movedTo)) {
        log("UserDefault: settings file %s is unreadable (%s); moved to %s, starting empty", m_path.c_str(),
            problem.c_str(), movedTo.c_str());
    } else {
        // With the flag off, save returns at once and cannot replace the file still there; setters
        // then change memory only.
        m_writable = false;
        log("UserDefault: settings file %s is unreadable (%s) and cannot be moved aside; starting empty, "
            "settings will not be saved",
            m_path.c_str(), problem.c_str());
    }
}

bool UserDefault::save() {
    if (!m_writable) return false;
    tinyxml2::XMLPrinter p;
    p.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    p.OpenElement(kRoot);
    p.PushAttribute("version", "1");
    for (const auto& kv : m_values) {
        p.OpenElement(kEntry);
        writeText(p, "key", kv.first);
        p.PushAttribute("type", typeName(kv.second.getType()));
        writeText(p, "value", kv.second.asString());
        p.CloseElement();
    }
    p.CloseElement();
    // CStrSize counts the terminating zero, which must not reach the file: 120 gives 119 bytes.
    size_t size = p.CStrSize() > 0 ? size_t(p.CStrSize() - 1) : 0;
    if (!FileUtils::getInstance()->writeDataToFile(p.CStr(), size, m_path, 0600)) {
        log("UserDefault: cannot save settings to %s: %s", m_path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// The new value stays in memory even when save fails, so this run goes on using it; the result of
// save is dropped.
void UserDefault::set(const std::string& key, Value value) {
    m_values[key] = std::move(value);
    save();
}

// Null means the key is absent. The pointer refers into the map, so it holds only until that key
// is erased or the map is cleared.
const Value* UserDefault::find(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

// In this and the getters below, the default is used only when the key is absent and is not
// stored; a value of another type goes through Value's own conversion.
bool UserDefault::getBoolForKey(const std::string& key) { return getBoolForKey(key, false); }
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* v = find(key);
    return v ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key) { return getIntegerForKey(key, 0); }
int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* v = find(key);
    return v ? v->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key) { return getFloatForKey(key, 0.f); }
float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const Value* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key) { return getDoubleForKey(key, 0.0); }
double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value* v = find(key);
    return v ? v->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key) { return getStringForKey(key, std::string()); }
std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* v = find(key);
    return v ? v->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, Value(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, Value(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }

void UserDefault::deleteValueForKey(const std::string& key) {
    // erase returns 0 for an unknown key, so the file is then left alone.
    if (m_values.erase(key)) save();
}

}  // namespace eng
