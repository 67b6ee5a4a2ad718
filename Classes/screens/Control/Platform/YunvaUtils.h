#pragma once
#include <string>

// The bridge to the voice-chat object of the host's voice SDK: each operation asks the host class
// for its object, then calls the instance method on it. A host without the class, the method or
// the object makes the operation do nothing (isPausePlayAudio answers false), silently.
class YunvaUtils {
public:
    static YunvaUtils* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();
    virtual ~YunvaUtils() = default;

    void login(const std::string& userId, const std::string& nickname, const std::string& password, int number);
    void mic();
    void unMic();
    void logout();
    bool isPausePlayAudio();
    void init();
    void destroy();
    void setPausePlayAudio(bool paused);

    static YunvaUtils* m_pInstance;

private:
    YunvaUtils() = default;
};
