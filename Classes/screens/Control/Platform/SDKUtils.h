#pragma once
#include <map>
#include <string>
#include "base/Ref.h"

// A registry of SDK objects by name with empty platform hooks, kept for builds with other SDKs.
class SDKUtils : public eng::Ref {
public:
    static SDKUtils* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();
    ~SDKUtils() override;
    virtual bool init() { return true; }

    // Holds a reference; a name registered again releases the object it had.
    void addSDK(const std::string& name, eng::Ref* object);
    eng::Ref* getSDKHelper(const std::string& name) const;

    void initPlatform() {}
    void initSDK() {}
    void logonSDK() {}
    void logoutSDK() {}
    void loginFailed() {}
    void ccCallBack(eng::Ref*) {}
    void pay(int, const char*, const char*, const char*, float, const char*) {}
    bool isSDKAndroidSDK() const { return false; }
    bool isIOSSDK() const { return false; }

private:
    std::map<std::string, eng::Ref*> m_sdks;
    std::string m_text;
};
