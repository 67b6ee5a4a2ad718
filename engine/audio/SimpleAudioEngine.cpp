/*
 * Keeps the state of a sound player without producing sound, and logs the calls that drive or
 * query it. An operation appends a record through record(), and the caller then fills in the
 * fields that apply. Music is one loaded file name with a playing and a paused flag, while effects
 * live in a map keyed by sound id. A missing file is logged like any other but adds no effect and
 * never becomes the loaded music.
 */
#include "audio/SimpleAudioEngine.h"
#include <cmath>
#include "platform/FileUtils.h"

namespace eng {

namespace {
SimpleAudioEngine* g_audio = nullptr;
}

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    if (!g_audio) g_audio = new SimpleAudioEngine();
    return g_audio;
}

// The next getInstance() builds a new engine with full volumes, no records and ids from 1 again;
// pointers obtained earlier dangle.
void SimpleAudioEngine::destroyInstance() {
    delete g_audio;
    g_audio = nullptr;
}

bool SimpleAudioEngine::exists(const std::string& file) { return FileUtils::getInstance()->isFileExist(file); }

float SimpleAudioEngine::clampVolume(float v) {
    // NaN fails every comparison, so without its own test it would pass both limits and be stored.
    if (std::isnan(v) || v < 0) return 0;
    return v > 1 ? 1 : v;
}

// The reference points into m_records and holds only until the next push_back, so callers fill it
// in at once. Both volumes are copied here, which is why the setters change theirs before
// recording.
AudioRecord& SimpleAudioEngine::record(const std::string& op, const std::string& file) {
    AudioRecord r;
    r.op = op;
    r.file = file;
    r.musicVolume = m_musicVolume;
    r.effectsVolume = m_effectsVolume;
    m_records.push_back(r);
    return m_records.back();
}

std::vector<AudioRecord> SimpleAudioEngine::recordsOf(const std::string& op) const {
    std::vector<AudioRecord> out;
    for (const auto& r : m_records)
        if (r.op == op) out.push_back(r);
    return out;
}

bool SimpleAudioEngine::isEffectPaused(unsigned soundId) const {
    auto it = m_effects.find(soundId);
    return it != m_effects.end() && it->second.paused;
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& file) {
    bool missing = !exists(file);
    record("preloadBackgroundMusic", file).missing = missing;
    if (missing) return;
    // Preloading the file that is already loaded leaves it playing; another file replaces it and
    // ends playback. A missing file has returned above and changes nothing.
    if (file != m_music) {
        m_musicPlaying = false;
        m_musicPaused = false;
    }
    m_music = file;
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    bool missing = !exists(file);
    AudioRecord& r = record("playBackgroundMusic", file);
    r.loop = loop;
    r.missing = missing;
    // Starting other music stops the current one, even when the new file cannot play.
    m_musicPaused = false;
    if (missing) {
        m_music.clear();
        m_musicPlaying = false;
        return;
    }
    m_music = file;
    m_musicPlaying = true;
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    // Recorded before the name is cleared, so the record still tells which music was released.
    record("stopBackgroundMusic", m_music).release = releaseData;
    m_musicPlaying = false;
    m_musicPaused = false;
    if (releaseData) m_music.clear();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic", m_music);
    // Only playing music can become paused, so a resume after a stop starts nothing.
    if (m_musicPlaying) {
        m_musicPlaying = false;
        m_musicPaused = true;
    }
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic", m_music);
    if (m_musicPaused) {
        m_musicPaused = false;
        m_musicPlaying = true;
    }
}

void SimpleAudioEngine::rewindBackgroundMusic() { record("rewindBackgroundMusic", m_music); }

bool SimpleAudioEngine::willPlayBackgroundMusic() {
    record("willPlayBackgroundMusic", m_music);
    return !m_music.empty();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() {
    record("isBackgroundMusicPlaying", m_music);
    return m_musicPlaying;
}

float SimpleAudioEngine::getBackgroundMusicVolume() {
    record("getBackgroundMusicVolume");
    return m_musicVolume;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    // The record keeps the volume as passed beside the clamped one: 1.5 gives value 1.5 and
    // musicVolume 1.
    record("setBackgroundMusicVolume").value = volume;
}

float SimpleAudioEngine::getEffectsVolume() {
    record("getEffectsVolume");
    return m_effectsVolume;
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    record("setEffectsVolume").value = volume;
}

unsigned SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The id is taken before the file check, so a missing file uses one up: if the first call
    // fails it returns 1, and the next call returns 2.
    unsigned id = m_nextId++;
    bool missing = !exists(file);
    AudioRecord& r = record("playEffect", file);
    r.loop = loop;
    r.id = id;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    r.missing = missing;
    // Nothing here ends an effect by itself: even one that does not loop stays active until it is
    // stopped, unloaded or the engine ends.
    if (!missing) m_effects[id] = Effect{file, loop, false};
    return id;
}

void SimpleAudioEngine::pauseEffect(unsigned soundId) {
    auto it = m_effects.find(soundId);
    // An unknown id is still recorded, with an empty file name.
    record("pauseEffect", it != m_effects.end() ? it->second.file : std::string()).id = soundId;
    if (it != m_effects.end()) it->second.paused = true;
}

void SimpleAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& e : m_effects) e.second.paused = true;
}

void SimpleAudioEngine::resumeEffect(unsigned soundId) {
    auto it = m_effects.find(soundId);
    record("resumeEffect", it != m_effects.end() ? it->second.file : std::string()).id = soundId;
    if (it != m_effects.end()) it->second.paused = false;
}

void SimpleAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    // Also resumes effects that were paused one by one.
    for (auto& e : m_effects) e.second.paused = false;
}

void SimpleAudioEngine::stopEffect(unsigned soundId) {
    auto it = m_effects.find(soundId);
    // The file name is read through the iterator, so the record must come before the erase.
    record("stopEffect", it != m_effects.end() ? it->second.file : std::string()).id = soundId;
    if (it != m_effects.end()) m_effects.erase(it);
}

void SimpleAudioEngine::stopAllEffects() {
    record("stopAllEffects");
    m_effects.clear();
}

void SimpleAudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect", file).missing = !exists(file);
}

void SimpleAudioEngine::unloadEffect(const std::string& file) {
    record("unloadEffect", file);
    // Stops every active effect that plays this file, whatever its id. erase() returns the
    // following element, so the loop advances by itself only when it keeps one.
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        if (it->second.file == file)
            it = m_effects.erase(it);
        else
            ++it;
    }
}

// Records and the id counter survive, so ids handed out before are not used again.
void SimpleAudioEngine::end() {
    record("end", m_music);
    m_music.clear();
    m_musicPlaying = false;
    m_musicPaused = false;
    m_effects.clear();
}

}  // namespace eng
