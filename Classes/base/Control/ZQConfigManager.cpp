/*
 * Keeps one dictionary at a time: each load replaces it whole, never merging, and lookups read
 * only the latest.
 */
#include "Control/ZQConfigManager.h"
#include "platform/FileUtils.h"

void ZQConfigManager::loadXML(const std::string& path) {
    m_dictionary.reset();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (path.empty() || !files->isFileExist(path)) return;
    eng::ValueMap map = files->getValueMapFromFile(path);
    // An empty map counts as not loaded, so isLoaded() implies at least one entry.
    if (map.empty()) return;
    m_dictionary.reset(new eng::ValueMap(std::move(map)));
}

std::string ZQConfigManager::getValue(const std::string& key) const {
    if (key.empty() || !m_dictionary) return "";
    auto it = m_dictionary->find(key);
    return it == m_dictionary->end() ? "" : it->second.asString();
}
