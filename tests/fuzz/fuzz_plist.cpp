// Arbitrary bytes as a property list: the parser, the map and array readers built on it, the
// writer's round trip, the value conversions on whatever was read, the settings store's load rule
// on the same bytes as a configuration file, and the sprite-sheet and animation-list readers on
// the same file and map.
//
// Input layout: byte 0 picks how the rest becomes the document, so that an empty corpus soon
// reaches well-formed lists as well as broken ones:
//   0  the bytes as they are;
//   1  every byte a token (an element tag, a key the readers look for, a number) or, from 0x80
//      up, one text character;
//   2  the bytes drive a generator of well-formed lists made of those tokens.
//
// Checked besides the sanitizers: a rejected document logs exactly one console line and gives an
// empty result; an accepted dictionary writes out to text that reads back as the same values; the
// settings store takes the file exactly when its metadata and data dictionaries are as required,
// and then answers every data key with the stored value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sanitizer/common_interface_defs.h>
#include <string>
#include <unistd.h>
#include "2d/AnimationCache.h"
#include "2d/Placeholders.h"
#include "2d/SpriteFrameCache.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

size_t g_lines = 0;
volatile double g_sink = 0;  // keeps the typed reads
std::string g_dir;
std::string g_configPath;
eng::Texture2D* g_sheetTexture = nullptr;

void removeTemp() {
    if (!g_configPath.empty()) ::unlink(g_configPath.c_str());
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
    char tmpl[] = "/tmp/ddz-fuzz-plist-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) std::abort();
    g_dir = dir;
    g_configPath = g_dir + "/config.plist";
    std::atexit(removeTemp);
    __sanitizer_set_death_callback(removeTemp);
    // Names in a sheet or an animation list are looked up in this folder only.
    eng::FileUtils::getInstance()->setResourceRoot(g_dir + "/");
    eng::FileUtils::getInstance()->setWritablePath(g_dir + "/");
    eng::Director::getInstance();
    g_sheetTexture = new eng::Texture2D();
    g_sheetTexture->initWithSize(256, 128, "sheet.png");
    return true;
}

const char* const kTokens[] = {
    "<plist>",
    "</plist>",
    "<dict>",
    "</dict>",
    "<key>",
    "</key>",
    "<array>",
    "</array>",
    "<string>",
    "</string>",
    "<integer>",
    "</integer>",
    "<real>",
    "</real>",
    "<true/>",
    "<false/>",
    "<date>",
    "</date>",
    "<data>",
    "</data>",
    "<dict/>",
    "<array/>",
    "<key/>",
    "<string/>",
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    "<!-- note -->",
    "<![CDATA[<x>]]>",
    "<other>",
    "&amp;",
    "&#13;",
    "&lt;",
    "&#x10FFFF;",
    " ",
    "\n",
    "\r\n",
    "\t",
    "metadata",
    "format",
    "data",
    "frames",
    "frame",
    "textureRect",
    "rotated",
    "textureRotated",
    "offset",
    "spriteOffset",
    "sourceSize",
    "spriteSourceSize",
    "sourceColorRect",
    "aliases",
    "x",
    "y",
    "width",
    "height",
    "offsetX",
    "offsetY",
    "originalWidth",
    "originalHeight",
    "textureFileName",
    "realTextureFileName",
    "animations",
    "properties",
    "spritesheets",
    "delay",
    "delayPerUnit",
    "loops",
    "spriteframe",
    "delayUnits",
    "restoreOriginalFrame",
    "notification",
    "config.plist",
    "sheet.png",
    "{{0,0},{8,8}}",
    "{{-5,3},{100000,2}}",
    "{1,2}",
    "{",
    "}",
    ",",
    "0",
    "1",
    "2",
    "-1",
    "9",
    "1.5",
    "-0",
    "1e308",
    "1e-320",
    "nan",
    "inf",
    "0x10",
    "99999999999999999999",
    "-9223372036854775808",
    "2147483648",
    "true",
    "false",
    "YES",
};
constexpr size_t kTokenCount = sizeof kTokens / sizeof kTokens[0];
constexpr size_t kFirstText = 28;  // "&amp;" and what follows it make texts
const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789{},.-+ <>/=\"'&;#!?[]\x01\xe4\xb8\xad\xff";

std::string expand(const uint8_t* data, size_t size) {
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] < 0x80)
            out += kTokens[data[i] % kTokenCount];
        else
            out += kChars[(data[i] - 0x80) % (sizeof kChars - 1)];
    }
    return out;
}

// Well-formed lists from a byte stream; a stream that runs out ends every open element.
class Generator {
public:
    Generator(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    std::string document() {
        std::string out;
        if (next() & 1) out += kTokens[24];  // the XML declaration
        if (next() & 1) {
            out += "<plist version=\"1.0\">";
            value(out, 0);
            out += "</plist>";
        } else {
            value(out, 0);
        }
        return out;
    }

private:
    uint8_t next() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Texts: one or two of the entities, blanks, keys and numbers.
    std::string token() {
        std::string t = kTokens[kFirstText + next() % (kTokenCount - kFirstText)];
        uint8_t more = next();
        if (more & 1) t += kTokens[kFirstText + more / 2 % (kTokenCount - kFirstText)];
        return t;
    }

    void value(std::string& out, int depth) {
        uint8_t kind = next();
        switch (depth > 12 ? 2 + kind % 6 : kind % 8) {
            case 0: {
                out += "<dict>";
                for (int n = next() % 6; n > 0; --n) {
                    out += "<key>";
                    out += token();
                    out += "</key>";
                    value(out, depth + 1);
                }
                out += "</dict>";
                break;
            }
            case 1:
                out += "<array>";
                for (int n = next() % 6; n > 0; --n) value(out, depth + 1);
                out += "</array>";
                break;
            case 2:
                out += "<string>";
                out += token();
                out += "</string>";
                break;
            case 3:
                out += "<integer>";
                out += token();
                out += "</integer>";
                break;
            case 4:
                out += "<real>";
                out += token();
                out += "</real>";
                break;
            case 5:
                out += (kind & 8) ? "<true/>" : "<false/>";
                break;
            case 6:
                out += (kind & 8) ? "<date>" : "<data>";
                out += token();
                out += (kind & 8) ? "</date>" : "</data>";
                break;
            default:
                out += kTokens[next() % kTokenCount];
                break;
        }
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Equal values, NaN counting as equal to NaN.
bool same(const Value& a, const Value& b) {
    if (a.getType() != b.getType()) return false;
    switch (a.getType()) {
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE: {
            double x = a.asDouble(), y = b.asDouble();
            return (std::isnan(x) && std::isnan(y)) || x == y;
        }
        case Value::Type::VECTOR: {
            const ValueVector& va = a.asValueVector();
            const ValueVector& vb = b.asValueVector();
            if (va.size() != vb.size()) return false;
            for (size_t i = 0; i < va.size(); ++i)
                if (!same(va[i], vb[i])) return false;
            return true;
        }
        case Value::Type::MAP: {
            const ValueMap& ma = a.asValueMap();
            const ValueMap& mb = b.asValueMap();
            if (ma.size() != mb.size()) return false;
            for (const auto& kv : ma) {
                auto it = mb.find(kv.first);
                if (it == mb.end() || !same(kv.second, it->second)) return false;
            }
            return true;
        }
        default:
            return a == b;
    }
}

// Every typed read of every value, as callers do on settings they did not write.
void readAll(const Value& v, int& budget) {
    if (--budget < 0) return;
    g_sink = g_sink + double(v.asBool()) + v.asInt() + double(v.asInt64()) + v.asFloat() + v.asDouble();
    std::string s = v.asString();
    if (v.getType() == Value::Type::STRING) check(s == v.asString());
    for (const Value& item : v.asValueVector()) readAll(item, budget);
    for (const auto& kv : v.asValueMap()) readAll(kv.second, budget);
}

void writeFile(const std::string& path, const char* data, size_t size) {
    // A new file each time: truncating the old one would make the file system flush it to disk.
    ::unlink(path.c_str());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// The settings file's shape, as the store documents it.
bool takenAsConfiguration(bool parsed, const Value& top) {
    if (!parsed || top.getType() != Value::Type::MAP) return false;
    const ValueMap& map = top.asValueMap();
    auto meta = map.find("metadata");
    if (meta == map.end() || meta->second.getType() != Value::Type::MAP) return false;
    auto format = meta->second.asValueMap().find("format");
    if (format == meta->second.asValueMap().end() || !format->second.isNumber() || format->second.asDouble() != 1)
        return false;
    auto data = map.find("data");
    return data != map.end() && data->second.getType() == Value::Type::MAP;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = setUp();
    (void)ready;
    if (size == 0) return 0;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string document;
    switch (data[0] % 3) {
        case 0:
            document.assign(reinterpret_cast<const char*>(data + 1), size - 1);
            break;
        case 1:
            document = expand(data + 1, size - 1);
            break;
        default:
            document = Generator(data + 1, size - 1).document();
            break;
    }
    const char* text = document.data();
    size = document.size();

    Value top;
    std::string error;
    bool parsed = eng::FileUtils::parsePropertyList(text, size, top, error);
    if (!parsed) check(!error.empty() && top.isNull());
    const bool isMap = parsed && top.getType() == Value::Type::MAP;
    const bool isVector = parsed && top.getType() == Value::Type::VECTOR;

    g_lines = 0;
    ValueMap map = files->getValueMapFromData(text, size);
    check(g_lines == (isMap ? 0u : 1u));
    check(isMap ? same(Value(map), top) : map.empty());

    g_lines = 0;
    ValueVector vector = files->getValueVectorFromData(text, size);
    check(g_lines == (isVector ? 0u : 1u));
    check(isVector ? same(Value(vector), top) : vector.empty());

    int budget = 20000;
    readAll(top, budget);

    if (isMap) {
        std::string written = eng::FileUtils::valueMapToPlist(map);
        Value back;
        std::string backError;
        check(eng::FileUtils::parsePropertyList(written.data(), written.size(), back, backError));
        check(same(back, top));
    }

    eng::Configuration* config = eng::Configuration::getInstance();
    config->clear();
    writeFile(g_configPath, text, size);
    g_lines = 0;
    bool taken = config->loadConfigFile(g_configPath);
    check(taken == takenAsConfiguration(parsed, top));
    check(g_lines == (taken ? 0u : 1u));
    if (taken) {
        int keys = 0;
        for (const auto& kv : top.asValueMap().at("data").asValueMap()) {
            if (++keys > 64) break;
            check(config->hasKey(kv.first));
            check(same(config->getValue(kv.first), kv.second));
            g_sink = g_sink + double(config->getBool(kv.first)) + config->getInt(kv.first) +
                     config->getFloat(kv.first) + config->getDouble(kv.first);
            check(config->getString(kv.first) == kv.second.asString());
        }
    }
    config->clear();

    // The same bytes as a sprite sheet, and the parsed map as an animation list over its frames.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(g_configPath, g_sheetTexture);
    if (isMap) eng::AnimationCache::getInstance()->addAnimationsWithDictionary(map, g_configPath);
    frames->removeSpriteFramesFromFile(g_configPath);
    eng::AnimationCache::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
    eng::AutoreleasePool::getInstance()->clear();
    eng::Director::getInstance()->getTextureCache()->removeAllTextures();
    // Missing names are logged once per run; the record of them would only grow here.
    eng::Placeholders::resetLogged();
    return 0;
}
