#pragma once
#include "2d/Scene.h"

// The start-up splash: the logo for 3.0 s, then the login scene. It does not poll the network.
class LogoScene : public eng::Scene {
public:
    static constexpr const char* kLogoPicture = "res/Images/LogoScene/logo.jpg";
    static constexpr float kShowSeconds = 3.0f;
    static constexpr int kLogoZOrder = 2;

    static LogoScene* create() { return eng::createAutoreleased<LogoScene>(); }
    bool init() override { return eng::Scene::init(); }
    void onEnter() override;
    void onExit() override;

    // Replaces the running scene by a new login scene.
    void goToLogonScene(float dt);
};
