#pragma once
#include <string>
#include <vector>
#include "base/Ref.h"

// The accounts that logged on from this device, newest first, at most five (an id may repeat).
// The list lives in the user-defaults store under "qv_account_key", joined by "------"; each
// account's password lives in protected storage under the account id, never in plain text.
class AccountUtils : public eng::Ref {
public:
    static constexpr const char* kAccountKey = "qv_account_key";
    static constexpr const char* kSeparator = "------";
    static constexpr size_t kMaxAccounts = 5;

    static AccountUtils* getInstance();
    // Tests start from a fresh, unloaded list.
    static void destroyInstance();
    ~AccountUtils() override = default;

    // Loads the list; an empty stored text leaves the list in memory as it is.
    virtual bool init();
    void saveAccount(const std::string& id, const std::string& password);
    // Removes every occurrence of the id.
    void deletAccount(const std::string& id);
    std::vector<std::string> getAllAccountAry() const { return m_accounts; }
    // The password remembered for the id; "" when none.
    std::string getPwdByUserId(const char* id);
    std::string getPwdByUserId(const std::string& id) { return getPwdByUserId(id.c_str()); }
    void saveAllAccountAry();
    void deletAllAccount();
    void moveIndexToFirst(int index);

private:
    AccountUtils() = default;
    // Moves a password an earlier version kept in plain text under the id into protected storage.
    static std::string migratePlainPassword(const std::string& id);

    std::vector<std::string> m_accounts;
};
