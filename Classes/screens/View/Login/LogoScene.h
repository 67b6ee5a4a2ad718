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

    // A video form of the splash that no caller uses. The engine layer has no video player, so
    // showVideo only says so and the logo stays; a player's events would come to
    // videoEventCallback, and its completed event (kVideoCompleted) leads to the login scene one
    // second later.
    static constexpr const char* kVideoFile = "res/Images/logo.mp4";
    static constexpr int kVideoCompleted = 3;
    static constexpr float kAfterVideoSeconds = 1.0f;
    void showVideo();
    void videoEventCallback(eng::Ref* sender, int eventType);
    void videoPlayOverCallback();
};
