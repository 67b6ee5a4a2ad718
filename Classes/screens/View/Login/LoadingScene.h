#pragma once
#include "2d/Scene.h"
#include "base/EventKeyboard.h"

namespace eng {
class Event;
class Label;
namespace ui {
class Slider;
}
}  // namespace eng

// The transition screen between the big scenes: twelve steps of 0.04 s, each adding at most one
// sprite sheet of the next scene while the bar and the percentage advance, then the next scene.
// Kind 1 leads from the log-on to the lobby, 2 from the lobby to the card table, any other kind
// back to the lobby. While it shows, no touch or key reaches the application and the connection
// is not polled.
class LoadingScene : public eng::Scene {
public:
    static constexpr int kSteps = 12;
    static constexpr float kStepSeconds = 0.04f;

    // The scene of the kind, or null when its background cannot be made.
    static LoadingScene* createWithTag(int kind);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float) override {}
    virtual void onKeyReleased(eng::KeyCode keyCode, eng::Event* event);

    // The transition a loading scene runs (createWithTag's kind): from the login screen to the
    // lobby, from the lobby to the table, back to the lobby.
    enum Kind : int { kLoginToLobby = 1, kLobbyToTable = 2, kBackToLobby = 3 };

    void loadLoginToLobby(float dt);
    void loadGameToLobby(float dt);
    void loadLobbyToGame(float dt);

    int getKind() const { return m_LoadingTag; }
    eng::Label* getLoadingLabel() const { return m_LoadingLabel; }
    eng::ui::Slider* getLoadingBar() const { return m_LoadingBar; }

private:
    // One step of the kind's table; `progress` is that transition's run-long counter.
    void loadStep(const char* const* sheets, int& progress, bool toTable);

    int m_LoadingTag = 0;
    eng::Label* m_LoadingLabel = nullptr;
    eng::ui::Slider* m_LoadingBar = nullptr;
    int m_StepCount = 0;
    int m_CurStep = 0;
};
