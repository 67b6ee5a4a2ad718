/*
 * Picks a sound file and hands its path to ZQSoundManager. Keys are looked up in a table loaded
 * once, when the manager is created; names skip the table but get the sound folder in front, and
 * paths are used as given. Each effect tests the stored effects switch before it plays, while
 * background music leaves the test of its own switch to ZQSoundManager. A played hand is turned
 * into a key, or into a position in a list of voice lines, and then takes the same route.
 */
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "base/Console.h"
#include "base/Random.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"

namespace {

GameSoundManager* g_instance = nullptr;

bool fileExists(const std::string& path) { return eng::FileUtils::getInstance()->isFileExist(path); }

}  // namespace

// Can return null, so callers must test the result before using it.
GameSoundManager* GameSoundManager::getInstance() {
    if (g_instance) return g_instance;
    GameSoundManager* manager = new GameSoundManager();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    eng::ValueMap table;
    if (files->isFileExist(kSoundTable)) table = files->getValueMapFromFile(kSoundTable);
    if (table.empty()) {
        // The half-built manager is dropped and g_instance stays null, which is what lets a later
        // call load the table afresh.
        manager->release();
        return nullptr;
    }
    for (auto& kv : table) manager->m_table.emplace(kv.first, kv.second);
    g_instance = manager;
    return g_instance;
}

void GameSoundManager::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

// Read from the store at each call, so a changed setting counts from the next effect on.
bool GameSoundManager::effectsOn() { return eng::UserDefault::getInstance()->getBoolForKey("sound_key", true); }

int GameSoundManager::getRandomNumInScope(int n) {
    // Avoids a modulo by zero. The 0 is no valid index into an empty list, so callers rule out
    // empty lists first.
    if (n < 1) return 0;
    // The engine's random source stands in for the reseeded C generator, so choices replay in
    // tests and differ between calls of one millisecond.
    int x = int(double(eng::Random::getInstance()->nextInt()) / 2147483648.0 * 1000);
    // The draw is scaled to a thousand steps, then reduced to the range: a draw of 1073741824
    // gives x = 500, and with n = 3 the result is 500 % 3 = 2.
    return x % n;
}

// A list entry is drawn anew at each call, so two calls with one key may give different paths. An
// empty list, or an entry that is neither list nor text, leaves the name empty, just as an absent
// key does.
std::string GameSoundManager::getFilePathWithKey(const std::string& key) {
    std::string name;
    auto it = m_table.find(key);
    if (it != m_table.end()) {
        const eng::Value& v = it->second;
        if (v.getType() == eng::Value::Type::VECTOR) {
            const eng::ValueVector& list = v.asValueVector();
            if (!list.empty()) name = list[size_t(getRandomNumInScope(int(list.size())))].asString();
        } else if (v.getType() == eng::Value::Type::STRING) {
            name = v.asString();
        }
    }
    std::string path = std::string(kSoundFolder) + name;
    // A missing file is only logged; the path is still returned, so callers cannot take it as
    // proof that the file exists.
    if (!fileExists(path))
        eng::platformLog(eng::LogPriority::Error, "GameSoundManager", "getFilePathWithKey: no file %s", path.c_str());
    return path;
}

void GameSoundManager::playEffectWithKey(const std::string& key) {
    // Tested before the lookup, so with effects off there is no random draw and no log line about
    // a missing file.
    if (!effectsOn()) return;
    if (key.empty()) eng::platformLog(eng::LogPriority::Error, "GameSoundManager", "playEffectWithKey: empty key");
    ZQSoundManager::getInstance()->playEffect(getFilePathWithKey(key));
}

void GameSoundManager::playRandomEffectWith(const std::vector<std::string>& keys) {
    if (!effectsOn() || keys.empty()) return;
    // Up to two draws happen: one among the keys here, and another if the chosen key names a list.
    playEffectWithKey(keys[size_t(getRandomNumInScope(int(keys.size())))]);
}

void GameSoundManager::playEffectWithName(const std::string& name) {
    if (!effectsOn()) return;
    ZQSoundManager::getInstance()->playEffect(std::string(kSoundFolder) + name);
}

// Chooses among file names, not keys, so the table is not consulted. The empty test must come
// before the draw, which would otherwise index an empty list.
void GameSoundManager::playEffectWithNameArr(const std::vector<std::string>& names) {
    if (!effectsOn() || names.empty()) return;
    std::string path = std::string(kSoundFolder) + names[size_t(getRandomNumInScope(int(names.size())))];
    if (!fileExists(path))
        eng::platformLog(eng::LogPriority::Error, "GameSoundManager", "playEffectWithNameArr: no file %s",
                         path.c_str());
    ZQSoundManager::getInstance()->playEffect(path);
}

// The overload called at the end tests the switch and the empty list, so neither is tested here.
void GameSoundManager::playEffectWithNameArr(const eng::ValueVector& names) {
    std::vector<std::string> list;
    list.reserve(names.size());
    for (const eng::Value& v : names) list.push_back(v.asString());
    playEffectWithNameArr(list);
}

void GameSoundManager::playEffectWithPath(const std::string& path) {
    if (!effectsOn()) return;
    ZQSoundManager::getInstance()->playEffect(path);
}

// Always asks for looping. The file is looked up, and a missing one logged, even when the music
// switch then keeps it silent.
void GameSoundManager::playBackGroundMusic(const std::string& key) {
    ZQSoundManager::getInstance()->playBackgroundMusic(getFilePathWithKey(key), true);
}

void GameSoundManager::stopBackGroundMusic(bool release) {
    ZQSoundManager::getInstance()->stopBackgroundMusic(release);
}

void GameSoundManager::playListElement(const std::string& listKey, int value) {
    auto it = m_table.find(listKey);
    if (it == m_table.end() || it->second.getType() != eng::Value::Type::VECTOR) return;
    const eng::ValueVector& list = it->second.asValueVector();
    // The card value comes from the server: outside the list it plays nothing.
    if (value < 1 || size_t(value) > list.size()) return;
    // Values count from 1, so value 3 takes list[2]. An element may be a list of names, one of
    // which is drawn, or a single name.
    const eng::Value& element = list[size_t(value - 1)];
    if (element.getType() == eng::Value::Type::VECTOR)
        playEffectWithNameArr(element.asValueVector());
    else if (element.getType() == eng::Value::Type::STRING)
        playEffectWithName(element.asString());
}

// Singles and pairs have one line per card value, so they play from a list and return at once. The
// other named types set a fixed key, played after the switch.
void GameSoundManager::playPokerAudio(const kWeightValue& weight) {
    if (!effectsOn()) return;
    const char* key = "";
    switch (weight.type) {
        case HandType::None:
            key = "buyao";
            break;
        case HandType::Single:
            playListElement("outPoker_one", weight.value);
            return;
        case HandType::Pair:
            playListElement("outPoker_two", weight.value);
            return;
        case HandType::Three:
            key = "sanzhang";
            break;
        case HandType::Bomb:
        case HandType::SoftBomb:
        case HandType::WildcardBomb:
            key = "zhadan";
            break;
        case HandType::Straight:
            key = "shunzi";
            break;
        case HandType::PairRun:
            key = "liandui";
            break;
        case HandType::TripleRun:
            key = "feiji";
            break;
        case HandType::ThreeWithOne:
            // One key serves the plain hand and another the longer run of it: a count of 4 gives
            // "sandaiyi", while 8 gives "feiji".
            key = weight.count <= 4 ? "sandaiyi" : "feiji";
            break;
        case HandType::ThreeWithPair:
            // The same split with a pair attached: a count of 5 gives "sandaier", and 10 gives
            // "feiji".
            key = weight.count <= 5 ? "sandaier" : "feiji";
            break;
        case HandType::FourWithTwo:
        case HandType::FourWithTwoPairs:
            key = "sidaier";
            break;
        case HandType::Rocket:
            key = "rocket";
            break;
        default:
            break;
    }
    playEffectWithKey(key);
}
