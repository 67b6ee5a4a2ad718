#include "Control/AccountUtils.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "ProtectedStorage.h"
#include "base/UserDefault.h"

namespace {
AccountUtils* g_instance = nullptr;
}

AccountUtils* AccountUtils::getInstance() {
    if (!g_instance) g_instance = new AccountUtils();
    return g_instance;
}

void AccountUtils::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

bool AccountUtils::init() {
    std::string stored = eng::UserDefault::getInstance()->getStringForKey(kAccountKey, "");
    if (stored.empty()) return true;
    m_accounts = StringTool::split(stored, kSeparator);
    // Plain-text passwords of earlier versions leave the user-defaults store as soon as their
    // accounts are known, not only when they are next read.
    for (const std::string& id : m_accounts)
        if (!id.empty()) migratePlainPassword(id);
    return true;
}

std::string AccountUtils::migratePlainPassword(const std::string& id) {
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    if (!defaults->hasKey(id)) return "";
    std::string plain = defaults->getStringForKey(id, "");
    host::ProtectedStorage* secrets = host::ProtectedStorage::getInstance();
    if (!secrets->hasSecret(id)) {
        // Kept in plain text until protected storage has it.
        if (!secrets->setSecret(id, plain)) return plain;
    }
    defaults->deleteValueForKey(id);
    return plain;
}

void AccountUtils::saveAccount(const std::string& id, const std::string& password) {
    // A plain-text copy of an earlier version is stale once protected storage has kept the
    // password; until then it is the only one a restart would find.
    if (host::ProtectedStorage::getInstance()->setSecret(id, password) && eng::UserDefault::getInstance()->hasKey(id))
        eng::UserDefault::getInstance()->deleteValueForKey(id);
    m_accounts.insert(m_accounts.begin(), id);
    if (m_accounts.size() > kMaxAccounts) m_accounts.resize(kMaxAccounts);
    saveAllAccountAry();
}

void AccountUtils::deletAccount(const std::string& id) {
    std::vector<std::string> kept;
    for (const std::string& a : m_accounts)
        if (a != id) kept.push_back(a);
    m_accounts.swap(kept);
    saveAllAccountAry();
}

std::string AccountUtils::getPwdByUserId(const char* id) {
    if (!id) return "";
    std::string key = id;
    host::ProtectedStorage* secrets = host::ProtectedStorage::getInstance();
    if (secrets->hasSecret(key)) return secrets->getSecret(key);
    return migratePlainPassword(key);
}

void AccountUtils::saveAllAccountAry() {
    std::string joined;
    for (size_t i = 0; i < m_accounts.size(); ++i) {
        if (i) joined += kSeparator;
        joined += m_accounts[i];
    }
    eng::UserDefault::getInstance()->setStringForKey(kAccountKey, joined);
}

void AccountUtils::deletAllAccount() {
    eng::UserDefault::getInstance()->setStringForKey(kAccountKey, "");
    m_accounts.clear();
}

void AccountUtils::moveIndexToFirst(int index) {
    if (index < 0 || size_t(index) >= m_accounts.size()) return;
    std::string id = m_accounts[size_t(index)];
    m_accounts.erase(m_accounts.begin() + index);
    m_accounts.insert(m_accounts.begin(), id);
}
