// Arbitrary bytes as the user-defaults file found at start-up: the store is destroyed and made
// again over it, as after a restart, and a few keys are read with every typed getter.
//
// Input layout: byte 0 holds flags; the rest makes the settings file: as it is when bits 2-3 are
// 0, else the bytes drive a generator of settings-shaped XML (entries with plain or hex-encoded
// keys and values of every type, some of them wrong), so an empty corpus soon reaches files the
// store takes. With flag 1 a few values made from the input (any text as key and value, any bits
// as numbers) are stored and must read back unchanged after another restart.
//
// Checked besides the sanitizers: a file the store refuses is moved aside whole, with one console
// line, and the store starts empty; a file it takes is left as it was, without a console line.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sanitizer/common_interface_defs.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "base/Console.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"

namespace {

using eng::UserDefault;

size_t g_lines = 0;
std::string g_dir;
volatile double g_sink = 0;  // keeps the typed reads

const char* const kKeys[] = {"a", "key", "", "b\x01", "\xe4\xb8\xad"};

const char* const kAttributeNames[] = {"key", "keyHex", "type", "value", "valueHex", "other"};
const char* const kTexts[] = {
    "a",      "key",   "",         "6201",          "e4b8ad",       "61",          "6",    "zz",
    "string", "bool",  "int",      "float",         "double",       "text",        "true", "false",
    "0",      "1",     "-1",       "2147483647",    "2147483648",   "-2147483649", "1.5",  "1e40",
    "-1e-45", "1e400", "nan",      "inf",           "-0",           "0x10",        " 7",   "7 ",
    "&amp;",  "&#1;",  "&#x4E2D;", "&lt;entry&gt;", "\xe4\xb8\xad",
};

std::string generate(const uint8_t* data, size_t size) {
    size_t pos = 0;
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };
    auto text = [&]() { return kTexts[next() % (sizeof kTexts / sizeof kTexts[0])]; };
    std::string out;
    uint8_t head = next();
    if (head & 1) out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    out += (head & 2) ? "<other>" : "<userDefaultRoot version=\"1\">";
    while (pos < size) {
        uint8_t shape = next();
        out += (shape & 0x80) ? "<other" : "<entry";
        for (int n = shape % 5; n > 0; --n) {
            out += ' ';
            out += kAttributeNames[next() % 6];
            out += "=\"";
            out += text();
            out += '"';
        }
        // Mostly whole entries: a key, a type and a value.
        if (!(shape & 0x40)) {
            uint8_t form = next();
            out += (form & 1) ? " keyHex=\"" : " key=\"";
            out += text();
            out += "\" type=\"";
            out += kTexts[8 + (form >> 1) % 6];
            out += (form & 0x80) ? "\" valueHex=\"" : "\" value=\"";
            out += text();
            out += '"';
        }
        out += (shape & 0x20) ? "></entry>" : "/>";
    }
    out += (head & 2) ? "</other>" : "</userDefaultRoot>";
    return out;
}

std::string settingsPath() { return UserDefault::getXMLFilePath(); }
std::string movedPath() { return settingsPath() + ".corrupt-1"; }

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string readFile(const std::string& path) {
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

void removeFiles() {
    std::string path = settingsPath();
    ::unlink(path.c_str());
    ::unlink((path + ".tmp").c_str());
    for (int n = 1; n <= 3; ++n) ::unlink((path + ".corrupt-" + std::to_string(n)).c_str());
}

void removeTemp() {
    removeFiles();
    if (!g_dir.empty()) ::rmdir(g_dir.c_str());
}

// A failed check, like a sanitizer report, ends the run; the temporary folder goes first.
void check(bool condition) {
    if (condition) return;
    removeTemp();
    std::abort();
}

bool setUp() {
    eng::setConsoleSink([](const std::string&) { ++g_lines; });
    // Every store writes and syncs the file, and each input replaces it; a memory-backed folder
    // keeps that cheap.
    struct stat st;
    std::string base = (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode)) ? "/dev/shm" : "/tmp";
    std::string tmpl = base + "/ddz-fuzz-userdefault-XXXXXX";
    if (!mkdtemp(&tmpl[0])) std::abort();
    g_dir = tmpl;
    eng::FileUtils::getInstance()->setWritablePath(g_dir + "/");
    std::atexit(removeTemp);
    __sanitizer_set_death_callback(removeTemp);
    return true;
}

void restart() {
    UserDefault::destroyInstance();
    UserDefault::getInstance();
}

void readKeys(UserDefault* store) {
    for (const char* key : kKeys) {
        g_sink = g_sink + double(store->getBoolForKey(key)) + double(store->getBoolForKey(key, true)) +
                 store->getIntegerForKey(key) + store->getIntegerForKey(key, -3) + store->getFloatForKey(key) +
                 store->getFloatForKey(key, 2.5f) + store->getDoubleForKey(key) + store->getDoubleForKey(key, 0.25);
        std::string s = store->getStringForKey(key);
        check(store->getStringForKey(key, "fallback") == (store->hasKey(key) ? s : "fallback"));
    }
}

bool sameNumber(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = setUp();
    (void)ready;
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const std::string file =
        (flags & 12) ? generate(data + 1, size - 1) : std::string(reinterpret_cast<const char*>(data + 1), size - 1);

    UserDefault::destroyInstance();
    removeFiles();
    FILE* f = std::fopen(settingsPath().c_str(), "wb");
    if (!f) std::abort();
    if (!file.empty() && std::fwrite(file.data(), 1, file.size(), f) != file.size()) std::abort();
    std::fclose(f);

    g_lines = 0;
    UserDefault* store = UserDefault::getInstance();
    check(store->isWritable());
    if (exists(movedPath())) {
        // Refused: kept aside byte for byte, reported once, nothing taken from it.
        check(!exists(settingsPath()));
        check(readFile(movedPath()) == file);
        check(g_lines == 1);
        for (const char* key : kKeys) check(!store->hasKey(key));
    } else {
        check(readFile(settingsPath()) == file);
        check(g_lines == 0);
    }
    readKeys(store);

    if (flags & 1) {
        const std::string key = file.substr(0, 8);
        int integer = 0;
        double real = 0;
        float single = 0;
        std::memcpy(&integer, data, std::min(size, sizeof integer));
        std::memcpy(&real, data, std::min(size, sizeof real));
        std::memcpy(&single, data, std::min(size, sizeof single));
        store->setStringForKey(key, file);
        store->setIntegerForKey(key + "#i", integer);
        store->setDoubleForKey(key + "#d", real);
        store->setFloatForKey(key + "#f", single);
        store->setBoolForKey(key + "#b", (flags & 2) != 0);
        std::string before[5];
        for (int i = 0; i < 5; ++i) before[i] = store->getStringForKey(kKeys[i], "-");

        g_lines = 0;
        restart();
        store = UserDefault::getInstance();
        check(g_lines == 0);
        check(store->getStringForKey(key) == file);
        check(store->getIntegerForKey(key + "#i") == integer);
        check(sameNumber(store->getDoubleForKey(key + "#d"), real));
        check(sameNumber(store->getFloatForKey(key + "#f"), single));
        check(store->getBoolForKey(key + "#b") == ((flags & 2) != 0));
        for (int i = 0; i < 5; ++i) check(store->getStringForKey(kKeys[i], "-") == before[i]);
        readKeys(store);
    }

    UserDefault::destroyInstance();
    removeFiles();
    return 0;
}
