/*
 * Keeps one retained object for each name in a singleton made on first use; lookups lend the
 * pointer without adding a reference.
 */
#include "Control/Platform/SDKUtils.h"

namespace {
SDKUtils* g_instance = nullptr;
}

SDKUtils* SDKUtils::getInstance() {
    if (!g_instance) {
        g_instance = new SDKUtils();
        g_instance->init();
    }
    return g_instance;
}

void SDKUtils::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

SDKUtils::~SDKUtils() {
    if (g_instance == this) g_instance = nullptr;
    for (auto& kv : m_sdks) kv.second->release();
}

void SDKUtils::addSDK(const std::string& name, eng::Ref* object) {
    if (!object) return;
    // Retained before the old object is released, so registering the same object again under its
    // name cannot free it in between.
    object->retain();
    auto it = m_sdks.find(name);
    if (it != m_sdks.end()) {
        it->second->release();
        it->second = object;
    } else {
        m_sdks.emplace(name, object);
    }
}

eng::Ref* SDKUtils::getSDKHelper(const std::string& name) const {
    auto it = m_sdks.find(name);
    return it == m_sdks.end() ? nullptr : it->second;
}
