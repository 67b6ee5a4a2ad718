#pragma once
#include <map>
#include <string>
#include "base/Value.h"

namespace eng {

// Small persistent settings: a real XML file in the writable folder ("UserDefault.xml"), replaced
// atomically on every set (temporary file, fsync, rename), so a crash leaves the old file or the
// new one, never a torn one.
//
// Any text is a key. Keys and values are stored as attribute text of <entry> elements, never as
// element names; texts that XML cannot carry exactly (control characters, invalid UTF-8) are
// stored hex-encoded. Values keep their type (bool, integer, float, double, text); a read of
// another type converts as Value does.
//
// Loading: a missing file gives an empty store (one console line). An unreadable or malformed
// file gives an empty store and one console line, and is first moved aside to
// "UserDefault.xml.corrupt-N" (N the first free number); when it cannot be moved the store does
// not write, so the file is never overwritten in place.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Tests destroy and re-create the instance to simulate a restart.
    static void destroyInstance();
    static std::string getXMLFilePath();
    static bool isXMLFileExist();

    bool getBoolForKey(const std::string& key);
    bool getBoolForKey(const std::string& key, bool defaultValue);
    int getIntegerForKey(const std::string& key);
    int getIntegerForKey(const std::string& key, int defaultValue);
    float getFloatForKey(const std::string& key);
    float getFloatForKey(const std::string& key, float defaultValue);
    double getDoubleForKey(const std::string& key);
    double getDoubleForKey(const std::string& key, double defaultValue);
    std::string getStringForKey(const std::string& key);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const { return m_values.count(key) != 0; }
    // Every set already wrote the file.
    void flush() {}

    // False when a malformed file could not be moved aside: values then live in memory only.
    bool isWritable() const { return m_writable; }

private:
    UserDefault();
    void load();
    bool save();
    void set(const std::string& key, Value value);
    const Value* find(const std::string& key) const;

    std::string m_path;
    std::map<std::string, Value> m_values;
    bool m_writable = true;
};

}  // namespace eng
