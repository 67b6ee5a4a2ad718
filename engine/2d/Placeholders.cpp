#include "2d/Placeholders.h"
#include <atomic>
#include <mutex>
#include <unordered_set>
#include "base/Console.h"

namespace eng {

namespace {
std::atomic<bool> g_enabled{true};
std::mutex g_mutex;
std::unordered_set<std::string>& logged() {
    static std::unordered_set<std::string> names;
    return names;
}
}  // namespace

void Placeholders::setEnabled(bool enabled) { g_enabled = enabled; }
bool Placeholders::isEnabled() { return g_enabled; }

bool Placeholders::reportMissing(const char* what, const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!logged().insert(name).second) return false;
    }
    eng::log("missing %s: \"%s\"%s", what, name.c_str(), g_enabled ? " (placeholder)" : "");
    return true;
}

bool Placeholders::wasReported(const std::string& name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return logged().count(name) != 0;
}

void Placeholders::resetLogged() {
    std::lock_guard<std::mutex> lock(g_mutex);
    logged().clear();
}

}  // namespace eng
