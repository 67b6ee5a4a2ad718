/*
 * Forwards each call to the engine's audio engine and holds no playback state of its own. The
 * stored music switch is tested only when background music is started; stopping, resuming,
 * preloading and volume changes go straight through. The short overloads of play and stop fill in
 * a default and pass the call on.
 */
#include "Control/ZQCSound/ZQSoundManager.h"
#include "audio/SimpleAudioEngine.h"
#include "base/UserDefault.h"

namespace {

ZQSoundManager* g_instance = nullptr;

eng::SimpleAudioEngine* audio() { return eng::SimpleAudioEngine::getInstance(); }

// Consulted only at a start, so switching music off does not silence a track already playing; the
// caller has to stop it.
bool musicOn() { return eng::UserDefault::getInstance()->getBoolForKey("bg_music_key", true); }

}  // namespace

ZQSoundManager* ZQSoundManager::getInstance() {
    if (!g_instance) g_instance = new ZQSoundManager();
    return g_instance;
}

// Releases this wrapper only; the audio engine itself is shut down by end().
void ZQSoundManager::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void ZQSoundManager::preloadBackgroundMusic(const std::string& file) { audio()->preloadBackgroundMusic(file); }

void ZQSoundManager::playBackgroundMusic(const std::string& file) { playBackgroundMusic(file, false); }

void ZQSoundManager::playBackgroundMusic(const std::string& file, bool loop) {
    // With the switch off the request is dropped and the file is not remembered, so switching
    // music on later needs a new call to start it.
    if (musicOn()) audio()->playBackgroundMusic(file, loop);
}

// Passing false stops the track without asking the engine to release its data.
void ZQSoundManager::stopBackgroundMusic() { audio()->stopBackgroundMusic(false); }
void ZQSoundManager::stopBackgroundMusic(bool release) { audio()->stopBackgroundMusic(release); }
void ZQSoundManager::pauseBackgroundMusic() { audio()->pauseBackgroundMusic(); }
void ZQSoundManager::resumeBackgroundMusic() { audio()->resumeBackgroundMusic(); }
void ZQSoundManager::rewindBackgroundMusic() { audio()->rewindBackgroundMusic(); }
bool ZQSoundManager::willPlayBackgroundMusic() { return audio()->willPlayBackgroundMusic(); }
bool ZQSoundManager::isBackgroundMusicPlaying() { return audio()->isBackgroundMusicPlaying(); }
float ZQSoundManager::getBackgroundMusicVolume() { return audio()->getBackgroundMusicVolume(); }
void ZQSoundManager::setBackgroundMusicVolume(float v) { audio()->setBackgroundMusicVolume(v); }
float ZQSoundManager::getEffectsVolume() { return audio()->getEffectsVolume(); }
void ZQSoundManager::setEffectsVolume(float v) { audio()->setEffectsVolume(v); }
// The returned id is what pauseEffect(), resumeEffect() and stopEffect() take, so keep it for a
// sound that must be controlled later.
unsigned int ZQSoundManager::playEffect(const std::string& file) { return playEffect(file, false); }
unsigned int ZQSoundManager::playEffect(const std::string& file, bool loop) {
    // Neutral settings: normal pitch, centred pan and full gain.
    return audio()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}
void ZQSoundManager::pauseEffect(unsigned int id) { audio()->pauseEffect(id); }
void ZQSoundManager::pauseAllEffects() { audio()->pauseAllEffects(); }
void ZQSoundManager::resumeEffect(unsigned int id) { audio()->resumeEffect(id); }
void ZQSoundManager::resumeAllEffects() { audio()->resumeAllEffects(); }
void ZQSoundManager::stopEffect(unsigned int id) { audio()->stopEffect(id); }
void ZQSoundManager::stopAllEffects() { audio()->stopAllEffects(); }
void ZQSoundManager::preloadEffect(const std::string& file) { audio()->preloadEffect(file); }
void ZQSoundManager::unloadEffect(const std::string& file) { audio()->unloadEffect(file); }
void ZQSoundManager::end() { audio()->end(); }
