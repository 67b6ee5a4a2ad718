#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>
#include "DesktopHostSettings.h"
#include "HostRegistry.h"

namespace host {

// The host the desktop program runs with. It registers a handler for every host call the system
// makes (calls nothing makes stay unregistered and take the calling rule's defaults), answers from
// its settings, and posts its answers through the native entries as a real host would, so they
// arrive at the start of the next step. The settings may be changed while it runs. It prints no
// token, password or order text.
class DesktopHost {
public:
    struct PayCall {
        std::string json;
        std::string order;  // a secret
    };
    struct VoiceLogin {
        std::string userId, nickname, password;  // the password is a secret
        int32_t number = 0;
    };

    explicit DesktopHost(DesktopHostSettings settings = DesktopHostSettings(),
                         HostRegistry* registry = HostRegistry::getInstance());
    // Removes its handlers from the registry.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    DesktopHostSettings& settings() { return m_settings; }

    const std::vector<PayCall>& payCalls() const { return m_payCalls; }
    const std::vector<VoiceLogin>& voiceLogins() const { return m_voiceLogins; }
    // Voice methods in call order: "login", "mic", "unMic", "logout".
    const std::vector<std::string>& voiceCalls() const { return m_voiceCalls; }
    const std::vector<std::string>& videoAdPlacements() const { return m_videoAds; }
    bool isFacebookLoggedIn() const;
    // The voice object getObject returns.
    const HostValue& voiceObject() const { return m_voiceObject; }

    // The desktop's date rewriting: `date` is "yyyy-MM-dd HH:mm:ss" (UTC) or decimal epoch seconds;
    // the pattern's yyyy, MM, dd, HH, mm and ss become that moment in local time, every other
    // character stays. A date in neither form comes back unchanged.
    static std::string formatLocalDate(const std::string& pattern, const std::string& date);

private:
    void on(const char* classPath, const char* method, const char* signature, HostRegistry::Handler handler);
    void onInstance(const char* classPath, const char* method, const char* signature,
                    HostRegistry::InstanceHandler handler);
    void registerAll();
    std::string sdcardPath();

    struct Key {
        std::string classPath, method, signature;
        bool instance;
    };

    DesktopHostSettings m_settings;
    HostRegistry* m_registry;
    std::vector<Key> m_keys;
    std::vector<PayCall> m_payCalls;
    std::vector<VoiceLogin> m_voiceLogins;
    std::vector<std::string> m_voiceCalls;
    std::vector<std::string> m_videoAds;
    bool m_facebookLoggedOut = false;
    HostValue m_voiceObject;
};

// Recordings print their secrets only by length.
void PrintTo(const DesktopHost::PayCall& call, std::ostream* os);
void PrintTo(const DesktopHost::VoiceLogin& login, std::ostream* os);

}  // namespace host
