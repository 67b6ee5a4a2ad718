#pragma once
#include <map>
#include <string>
#include <vector>

namespace eng {

// One recorded call to the audio engine.
struct AudioRecord {
    std::string op;    // the operation's name, e.g. "playEffect"
    std::string file;  // as passed (empty for operations without a file)
    bool loop = false;
    bool release = false;  // stopBackgroundMusic(release)
    unsigned id = 0;       // sound id returned by playEffect or passed to an effect operation
    float pitch = 1, pan = 0, gain = 1;
    float value = 0;                           // the volume passed to a set...Volume call
    float musicVolume = 1, effectsVolume = 1;  // both volumes after the call
    bool missing = false;                      // the file was not found; the call made no sound
};

// The audio engine without a sound device: it keeps the state a real one would report (music
// playing, paused, volumes, active effects) and records every call in order. Files are looked
// up through FileUtils; a missing file is recorded as missing and stays silent.
//
// Music is playing after play or resume until pause or stop. willPlayBackgroundMusic() tells
// whether a music file is loaded (preloaded or played, and not released). Sound ids count up
// from 1, also for missing files, which are never active. Volumes are kept within [0, 1].
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();
    // Tests start from a fresh engine.
    static void destroyInstance();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void pauseEffect(unsigned soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned soundId);
    void resumeAllEffects();
    void stopEffect(unsigned soundId);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Shuts the engine down: music and effects stop, loaded data is dropped. Volumes stay.
    void end();

    // Recorded calls, oldest first.
    const std::vector<AudioRecord>& getRecords() const { return m_records; }
    void clearRecord() { m_records.clear(); }
    // The records of one operation, in order.
    std::vector<AudioRecord> recordsOf(const std::string& op) const;

    // Observation without recording.
    const std::string& getCurrentMusic() const { return m_music; }
    bool isMusicPaused() const { return m_musicPaused; }
    bool isEffectActive(unsigned soundId) const { return m_effects.count(soundId) != 0; }
    bool isEffectPaused(unsigned soundId) const;
    size_t activeEffectCount() const { return m_effects.size(); }

private:
    SimpleAudioEngine() = default;
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    AudioRecord& record(const std::string& op, const std::string& file = std::string());
    static bool exists(const std::string& file);
    static float clampVolume(float v);

    std::vector<AudioRecord> m_records;
    std::string m_music;  // loaded music file ("" = none)
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    unsigned m_nextId = 1;
    std::map<unsigned, Effect> m_effects;
};

}  // namespace eng
