/*
 * Loads settings from property list files into one key-value table and serves them with typed
 * getters that fall back to a default. A file passes a chain of checks first, and any failure is
 * logged and leaves the table as it was. Reads and writes of the table take the same mutex, and
 * the typed getters go through getValue() for it.
 */
#include "base/Configuration.h"
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace eng {

namespace {
Configuration* g_configuration = nullptr;
}

Configuration* Configuration::getInstance() {
    if (!g_configuration) g_configuration = new Configuration();
    return g_configuration;
}

void Configuration::destroyInstance() {
    delete g_configuration;
    g_configuration = nullptr;
}

bool Configuration::loadConfigFile(const std::string& filename) {
    FileUtils* fu = FileUtils::getInstance();
    if (!fu->isFileExist(filename)) {
        log("Configuration: no configuration file \"%s\"; no keys loaded", filename.c_str());
        return false;
    }
    std::string text = fu->getStringFromFile(filename);
    Value parsed;
    std::string error;
    if (!FileUtils::parsePropertyList(text.data(), text.size(), parsed, error)) {
        log("Configuration: \"%s\" is not a valid property list (%s); no keys loaded", filename.c_str(), error.c_str());
        return false;
    }
    const ValueMap& top = parsed.asValueMap();
    auto meta = top.find("metadata");
    if (meta == top.end() || meta->second.getType() != Value::Type::MAP) {
        log("Configuration: \"%s\" has no metadata dictionary; no keys loaded", filename.c_str());
        return false;
    }
    const ValueMap& metadata = meta->second.asValueMap();
    auto format = metadata.find("format");
    // The number is compared as a double, so an integer 1 and a real 1.0 both pass; a string "1"
    // does not.
    if (format == metadata.end() || !format->second.isNumber() || format->second.asDouble() != 1) {
        log("Configuration: \"%s\" has an unsupported metadata format; no keys loaded", filename.c_str());
        return false;
    }
    auto data = top.find("data");
    if (data == top.end() || data->second.getType() != Value::Type::MAP) {
        log("Configuration: \"%s\" has no data dictionary; no keys loaded", filename.c_str());
        return false;
    }
    // Locked only now, so other threads can keep reading values while the file is read and parsed.
    std::lock_guard<std::mutex> lock(m_mutex);
    // Merges into what is there: a key loaded again takes the newer value, and keys absent from
    // this file stay.
    for (const auto& kv : data->second.asValueMap()) m_values[kv.first] = kv.second;
    return true;
}

// Returns a copy, made while the lock is held, so a later setValue() or clear() cannot touch what
// the caller has.
Value Configuration::getValue(const std::string& key, const Value& defaultValue) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

bool Configuration::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values.count(key) != 0;
}

bool Configuration::getBool(const std::string& key, bool defaultValue) const {
    // A key stored with a null value counts as absent here and yields the default, although
    // hasKey() reports it as present. The other typed getters do the same.
    Value v = getValue(key);
    return v.isNull() ? defaultValue : v.asBool();
}

int Configuration::getInt(const std::string& key, int defaultValue) const {
    Value v = getValue(key);
    return v.isNull() ? defaultValue : v.asInt();
}

float Configuration::getFloat(const std::string& key, float defaultValue) const {
    Value v = getValue(key);
    return v.isNull() ? defaultValue : v.asFloat();
}

double Configuration::getDouble(const std::string& key, double defaultValue) const {
    Value v = getValue(key);
    return v.isNull() ? defaultValue : v.asDouble();
}

std::string Configuration::getString(const std::string& key, const std::string& defaultValue) const {
    Value v = getValue(key);
    return v.isNull() ? defaultValue : v.asString();
}

void Configuration::setValue(const std::string& key, const Value& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[key] = value;
}

void Configuration::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.clear();
}

}  // namespace eng
