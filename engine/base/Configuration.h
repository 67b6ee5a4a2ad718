#pragma once
#include <mutex>
#include <string>
#include "base/Value.h"

namespace eng {

// Read-only application settings loaded from a property list:
//   <dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict>
//         <key>data</key><dict> ...the keys... </dict></dict>
// The file is taken only when "metadata" is a dictionary whose "format" is 1 and "data" is a
// dictionary; otherwise it adds no keys and logs one console line. Typed reads convert from the
// stored type as Value does.
class Configuration {
public:
    static Configuration* getInstance();
    static void destroyInstance();

    // True when the file was taken; its "data" entries are added (replacing keys of the same name).
    bool loadConfigFile(const std::string& filename);

    Value getValue(const std::string& key, const Value& defaultValue = Value::Null) const;
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    double getDouble(const std::string& key, double defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;

    // Tests and the launch code may set a key directly.
    void setValue(const std::string& key, const Value& value);
    void clear();

private:
    Configuration() = default;
    mutable std::mutex m_mutex;
    ValueMap m_values;
};

}  // namespace eng
