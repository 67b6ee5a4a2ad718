#pragma once
#include <string>
#include <unordered_map>
#include <vector>
#include "View/GameScene/Cards/kWeightValue.h"
#include "base/Ref.h"
#include "base/Value.h"

// Plays the game's sounds by key through the sound table "res/Audio/mp3/soundsInfo.plist": a key
// names a file of "res/Audio/mp3/" or a list of files, one chosen at random. Effects play only
// while the stored switch "sound_key" (default on) is on; the table's music goes through
// ZQSoundManager and its music switch.
class GameSoundManager : public eng::Ref {
public:
    static constexpr const char* kSoundFolder = "res/Audio/mp3/";
    static constexpr const char* kSoundTable = "res/Audio/mp3/soundsInfo.plist";

    // The manager, or null while the sound table is missing or empty (the next call tries again).
    static GameSoundManager* getInstance();
    // Tests start without a manager.
    static void destroyInstance();

    void playEffectWithKey(const std::string& key);
    void playRandomEffectWith(const std::vector<std::string>& keys);
    void playEffectWithName(const std::string& name);
    void playEffectWithNameArr(const std::vector<std::string>& names);
    void playEffectWithNameArr(const eng::ValueVector& names);
    void playEffectWithPath(const std::string& path);
    void playBackGroundMusic(const std::string& key);
    void stopBackGroundMusic(bool release);
    // The voice line of a played hand, by its type (and value for singles and pairs).
    void playPokerAudio(const kWeightValue& weight);
    // The folder and the file of the key (one of its list at random); the folder alone for an
    // absent key.
    std::string getFilePathWithKey(const std::string& key);
    // A random index below n (n >= 1).
    int getRandomNumInScope(int n);

    const std::unordered_map<std::string, eng::Value>& getTable() const { return m_table; }

private:
    GameSoundManager() = default;
    static bool effectsOn();
    void playListElement(const std::string& listKey, int value);

    std::unordered_map<std::string, eng::Value> m_table;
};
