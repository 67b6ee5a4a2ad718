/*
 * Keeps a map of named secrets in memory and mirrors it to one encrypted file, with the key in a
 * second file beside it. Each public call on secrets first goes through ensureLoaded, which once
 * per object gets or makes the key and then decrypts the store into the map. Changes edit the map
 * and then save, which encrypts the whole map again and swaps the file in. m_keyOk gates writing:
 * while it is false the map still works, but nothing reaches the disk.
 */
#include "ProtectedStorage.h"
#include <cstring>
#include <errno.h>
#include <fcntl.h>
#include <memory>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace host {

namespace {

constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Also the associated data: a store of another format or version never decrypts.
constexpr unsigned char kMagic[8] = {'D', 'D', 'Z', 'S', 'E', 'C', '0', '1'};

std::string g_defaultFolder;
std::unique_ptr<ProtectedStorage> g_instance;

std::string join(const std::string& folder, const char* name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Looks at the name itself, not at what a link points to, so a dangling symbolic link counts as
// present.
bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Makes each missing parent in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 keeps a leading
// slash from yielding an empty part. A failed mkdir is not reported here; it shows when loadKey
// cannot write the key file.
void makeFolders(const std::string& folder) {
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            std::string part = folder.substr(0, i);
            if (!part.empty() && !exists(part)) mkdir(part.c_str(), 0700);
        }
    }
}

bool readAll(int fd, std::vector<unsigned char>& out) {
    unsigned char buf[4096];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        out.insert(out.end(), buf, buf + n);
    }
}

bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Writes a whole file owner-only through a temporary name and a rename, so a reader sees the old
// file or the new one, never a part.
bool replaceFile(const std::string& path, const unsigned char* data, size_t size) {
    std::string tmp = path + ".tmp";
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The mode given to open applies only to a file it creates, so fchmod also covers a leftover
    // temporary file. The fsync comes before the rename, so the final name is not given to data
    // still waiting to be written.
    bool ok = fchmod(fd, 0600) == 0 && writeAll(fd, data, size) && fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even when an earlier
    // step failed.
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) unlink(tmp.c_str());
    return ok;
}

// Lowest byte first whatever the machine's byte order: 258 is stored as 2, 1, 0, 0. getU32 must
// mirror this.
void putU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((unsigned char)(v >> (8 * i)));
}

bool getU32(const std::vector<unsigned char>& in, size_t& pos, uint32_t& v) {
    // Callers keep pos at or below in.size(), so this subtraction cannot wrap; comparing pos + 4
    // with the size would lose nothing here, but in getText a sum with a length from the file
    // could overflow where size_t is 32 bits.
    if (in.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(in[pos + i]) << (8 * i);
    pos += 4;
    return true;
}

bool getText(const std::vector<unsigned char>& in, size_t& pos, std::string& out) {
    uint32_t n;
    if (!getU32(in, pos, n) || in.size() - pos < n) return false;
    out.assign(reinterpret_cast<const char*>(in.data() + pos), n);
    pos += n;
    return true;
}

// The bytes are zeroed before clear, which by itself only sets the size to 0 and leaves them in
// memory.
void wipeBuffer(std::vector<unsigned char>& buf) {
    if (!buf.empty()) sodium_memzero(buf.data(), buf.size());
    buf.clear();
}

}  // namespace

ProtectedStorage::ProtectedStorage(std::string folder) : m_folder(std::move(folder)) {}

ProtectedStorage::~ProtectedStorage() { wipe(); }

ProtectedStorage* ProtectedStorage::getInstance() {
    if (!g_instance) {
        std::string folder =
            g_defaultFolder.empty() ? eng::FileUtils::getInstance()->getWritablePath() : g_defaultFolder;
        g_instance.reset(new ProtectedStorage(folder));
    }
    return g_instance.get();
}

void ProtectedStorage::setDefaultFolder(const std::string& folder) {
    g_defaultFolder = folder;
    // Destroys the current instance, so pointers got earlier from getInstance are no longer valid
    // and must be fetched again.
    g_instance.reset();
}

std::string ProtectedStorage::storePath() const { return join(m_folder, kStoreFileName); }
std::string ProtectedStorage::keyPath() const { return join(m_folder, kKeyFileName); }

void ProtectedStorage::wipe() {
    wipeBuffer(m_key);
    for (auto& kv : m_secrets)
        if (!kv.second.empty()) sodium_memzero(&kv.second[0], kv.second.size());
    m_secrets.clear();
}

bool ProtectedStorage::moveAside(const std::string& path) {
    for (int n = 1; n < 10000; ++n) {
        std::string aside = path + ".unreadable-" + std::to_string(n);
        // rename silently replaces an existing target, so taken numbers are skipped: with "-1"
        // present the file becomes "-2".
        if (exists(aside)) continue;
        return rename(path.c_str(), aside.c_str()) == 0;
    }
    return false;
}

void ProtectedStorage::setAside(const std::string& path) {
    if (moveAside(path)) {
        eng::log("ProtectedStorage: the secret store could not be read and was moved aside");
    } else {
        // Never overwrite what could not be moved: nothing is saved this run.
        m_keyOk = false;
        eng::log(
            "ProtectedStorage: the secret store could not be read or moved aside; secrets are kept for this run only");
    }
}

// Leaves a full-length key in m_key or returns false. createdNew tells ensureLoaded that a store
// already on disk cannot belong to this key.
bool ProtectedStorage::loadKey(bool& createdNew) {
    createdNew = false;
    std::string path = keyPath();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        struct stat st;
        bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) == kKeyBytes;
        std::vector<unsigned char> key;
        if (ok) ok = readAll(fd, key) && key.size() == kKeyBytes;
        // Readable by its owner only, whatever made it.
        if (ok && (st.st_mode & 077) != 0) fchmod(fd, 0600);
        close(fd);
        if (ok) {
            m_key = std::move(key);
            return true;
        }
        wipeBuffer(key);
        // A key file of the wrong size or kind is kept under another name, then a new key is made
        // below as if none had existed.
        moveAside(path);
    } else if (errno != ENOENT) {
        // Something is there but cannot be opened, such as a symbolic link refused by O_NOFOLLOW,
        // so no new key is put in its place.
        return false;
    }
    std::vector<unsigned char> key(kKeyBytes);
    randombytes_buf(key.data(), key.size());
    if (!replaceFile(path, key.data(), key.size())) {
        wipeBuffer(key);
        return false;
    }
    m_key = std::move(key);
    createdNew = true;
    return true;
}

void ProtectedStorage::loadStore() {
    std::string path = storePath();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // No store yet is the normal first run: the map stays empty and nothing is set aside.
    if (fd < 0 && errno == ENOENT) return;
    std::vector<unsigned char> file;
    bool ok = fd >= 0 && readAll(fd, file);
    if (fd >= 0) close(fd);
    std::vector<unsigned char> plain;
    std::map<std::string, std::string> secrets;
    const size_t header = sizeof kMagic + kNonceBytes;
    // The size test also keeps the subtraction below from wrapping. With an 8-byte magic, 24-byte
    // nonce and 16-byte tag, fewer than 48 bytes are refused.
    if (ok) ok = file.size() >= header + kTagBytes && memcmp(file.data(), kMagic, sizeof kMagic) == 0;
    if (ok) {
        plain.resize(file.size() - header - kTagBytes);
        unsigned long long plainLen = 0;
        ok = crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainLen, nullptr, file.data() + header,
                                                        file.size() - header, kMagic, sizeof kMagic,
                                                        file.data() + sizeof kMagic, m_key.data()) == 0;
        if (ok) plain.resize(size_t(plainLen));
    }
    if (ok) {
        size_t pos = 0;
        uint32_t count = 0;
        ok = getU32(plain, pos, count);
        // The count reserves no memory, and the loop ends at the first entry that does not fit, so
        // a count that is too large fails quickly.
        for (uint32_t i = 0; ok && i < count; ++i) {
            std::string k, v;
            ok = getText(plain, pos, k) && getText(plain, pos, v);
            if (ok) secrets[k] = std::move(v);
        }
        // Bytes left over after the last entry make the whole store unreadable.
        ok = ok && pos == plain.size();
    }
    wipeBuffer(plain);
    if (ok) {
        m_secrets = std::move(secrets);
        return;
    }
    for (auto& kv : secrets)
        if (!kv.second.empty()) sodium_memzero(&kv.second[0], kv.second.size());
    setAside(path);
}

void ProtectedStorage::ensureLoaded() {
    if (m_loaded) return;
    // Set before the work, so a failed load is not tried again by this object.
    m_loaded = true;
    if (m_folder.empty() || sodium_init() < 0) {
        eng::log("ProtectedStorage: no usable folder; secrets are kept for this run only");
        return;
    }
    makeFolders(m_folder);
    bool createdNew = false;
    m_keyOk = loadKey(createdNew);
    if (!m_keyOk) {
        eng::log("ProtectedStorage: the key file could not be made; secrets are kept for this run only");
        return;
    }
    if (createdNew && exists(storePath())) {
        // Encrypted under a key that is gone: keep it aside and start empty.
        setAside(storePath());
        return;
    }
    loadStore();
}

bool ProtectedStorage::save() {
    if (!m_keyOk) return false;
    std::vector<unsigned char> plain;
    putU32(plain, uint32_t(m_secrets.size()));
    for (const auto& kv : m_secrets) {
        putU32(plain, uint32_t(kv.first.size()));
        plain.insert(plain.end(), kv.first.begin(), kv.first.end());
        putU32(plain, uint32_t(kv.second.size()));
        plain.insert(plain.end(), kv.second.begin(), kv.second.end());
    }
    const size_t header = sizeof kMagic + kNonceBytes;
    // One secret "a" with value "xyz" gives 4 + (4 + 1) + (4 + 3) = 16 plain bytes, so the file
    // takes 8 + 24 + 16 + 16 = 64.
    std::vector<unsigned char> file(header + plain.size() + kTagBytes);
    memcpy(file.data(), kMagic, sizeof kMagic);
    // The key stays the same between saves, so each one needs a fresh nonce; repeating one would
    // break the cipher's protection.
    randombytes_buf(file.data() + sizeof kMagic, kNonceBytes);
    unsigned long long cipherLen = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(file.data() + header, &cipherLen, plain.data(), plain.size(), kMagic,
                                               sizeof kMagic, nullptr, file.data() + sizeof kMagic, m_key.data());
    wipeBuffer(plain);
    bool ok = replaceFile(storePath(), file.data(), header + size_t(cipherLen));
    if (!ok) eng::log("ProtectedStorage: the secret store could not be written");
    return ok;
}

bool ProtectedStorage::setSecret(const std::string& key, const std::string& secret) {
    ensureLoaded();
    std::string& slot = m_secrets[key];
    // The old value is zeroed first, since assigning a shorter or longer one could leave its bytes
    // behind.
    if (!slot.empty()) sodium_memzero(&slot[0], slot.size());
    slot = secret;
    return save();
}

std::string ProtectedStorage::getSecret(const std::string& key) {
    ensureLoaded();
    auto it = m_secrets.find(key);
    // A stored empty secret looks the same as a missing one here; hasSecret tells them apart.
    return it == m_secrets.end() ? std::string() : it->second;
}

bool ProtectedStorage::hasSecret(const std::string& key) {
    ensureLoaded();
    return m_secrets.count(key) != 0;
}

bool ProtectedStorage::removeSecret(const std::string& key) {
    ensureLoaded();
    auto it = m_secrets.find(key);
    // Nothing to remove counts as success and writes no file, even when saving is off.
    if (it == m_secrets.end()) return true;
    if (!it->second.empty()) sodium_memzero(&it->second[0], it->second.size());
    m_secrets.erase(it);
    return save();
}

}  // namespace host
