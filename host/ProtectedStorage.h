#pragma once
#include <map>
#include <string>
#include <vector>

namespace host {

// Secrets (remembered passwords, Facebook tokens) by key. The store is one file in the writable
// folder, encrypted and authenticated with libsodium under a random key kept in a key file that
// only its owner may read (mode 0600, made on first use); every change replaces the store
// atomically. A store that cannot be read or decrypted gives empty answers, is moved aside (not
// deleted) and is reported by one log line that names no key and no secret. Nothing here ever
// writes a key's secret to the console or a log. Main thread only.
class ProtectedStorage {
public:
    static constexpr const char* kStoreFileName = "protected_secrets.dat";
    static constexpr const char* kKeyFileName = "protected_secrets.key";

    // The store in `folder` (created if missing). Nothing is read until the first use.
    explicit ProtectedStorage(std::string folder);
    ~ProtectedStorage();
    ProtectedStorage(const ProtectedStorage&) = delete;
    ProtectedStorage& operator=(const ProtectedStorage&) = delete;

    // The system's store: in the folder given by setDefaultFolder, else the writable folder.
    static ProtectedStorage* getInstance();
    // Points the system's store at a folder ("" = the writable folder); the next use reads there.
    static void setDefaultFolder(const std::string& folder);

    // Stores (or replaces) a secret; false when it could not be written (it is kept for this run).
    bool setSecret(const std::string& key, const std::string& secret);
    // The secret under the key, "" when there is none.
    std::string getSecret(const std::string& key);
    bool hasSecret(const std::string& key);
    // Removes the secret; false when it could not be written.
    bool removeSecret(const std::string& key);

    const std::string& folder() const { return m_folder; }
    std::string storePath() const;
    std::string keyPath() const;

private:
    void ensureLoaded();
    bool loadKey(bool& createdNew);
    void loadStore();
    bool save();
    bool moveAside(const std::string& path);
    void setAside(const std::string& path);
    void wipe();

    std::string m_folder;
    bool m_loaded = false;
    bool m_keyOk = false;
    std::vector<unsigned char> m_key;
    std::map<std::string, std::string> m_secrets;
};

}  // namespace host
