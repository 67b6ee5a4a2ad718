#pragma once
#include <memory>
#include <string>
#include "base/Ref.h"
#include "base/Value.h"

// Text values by key from a property-list dictionary.
class ZQConfigManager : public eng::Ref {
public:
    ZQConfigManager() = default;
    ~ZQConfigManager() override = default;
    virtual bool init() { return true; }

    // Drops the dictionary held before, then reads the one at the path; a file that cannot be
    // read leaves none.
    void loadXML(const std::string& path);
    // The value under the key as text; "" for an empty key, without a dictionary or for an
    // absent key.
    std::string getValue(const std::string& key) const;
    bool isLoaded() const { return m_dictionary != nullptr; }

private:
    std::unique_ptr<eng::ValueMap> m_dictionary;
};
