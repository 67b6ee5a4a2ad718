#pragma once
#include <string>
#include "base/Ref.h"

// A thin layer over the engine's audio engine. Background music plays only while the stored
// switch "bg_music_key" (default on) is on; effects play without a gate of their own, so callers
// that must respect the effects switch test it themselves.
class ZQSoundManager : public eng::Ref {
public:
    static ZQSoundManager* getInstance();
    // Tests start from a fresh manager.
    static void destroyInstance();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void stopBackgroundMusic(bool release);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);
    unsigned int playEffect(const std::string& file);
    unsigned int playEffect(const std::string& file, bool loop);
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Shuts the audio engine down.
    void end();

private:
    ZQSoundManager() = default;
};
