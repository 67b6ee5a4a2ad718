#pragma once
#include <functional>
#include <string>
#include "base/Action.h"

namespace eng {

// The timeline of a layout file, run on the layout's node. Headless it has a length (frames at
// 60 per second) and nothing to animate: played from a frame it advances with the action steps
// and, on reaching its last frame, calls the last-frame callback; without looping it then stops
// (staying on the node, as a timeline does, until the node's actions are stopped), with looping
// it starts over and calls the callback at every end.
class ActionTimeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60.f;

    static ActionTimeline* create(int durationFrames);
    ActionTimeline() = default;
    bool init(int durationFrames);

    ActionTimeline* clone() const override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    void startWithTarget(Node* target) override;

    void gotoFrameAndPlay(int startIndex);
    void gotoFrameAndPlay(int startIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    void gotoFrameAndPause(int startIndex);
    void pause() { m_playing = false; }
    void resume() { m_playing = true; }
    bool isPlaying() const { return m_playing; }

    void setDuration(int frames) { m_duration = frames > 0 ? frames : 0; }
    int getDuration() const { return m_duration; }
    int getStartFrame() const { return m_startFrame; }
    int getEndFrame() const { return m_endFrame; }
    int getCurrentFrame() const;
    void setTimeSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }
    float getTimeSpeed() const { return m_speed; }
    bool isLooping() const { return m_loop; }

    void setLastFrameCallFunc(std::function<void()> callback) { m_lastFrame = std::move(callback); }
    void clearLastFrameCallFunc() { m_lastFrame = nullptr; }

private:
    int m_duration = 0;
    int m_startFrame = 0;
    int m_endFrame = 0;
    float m_time = 0;  // seconds since the start frame
    float m_speed = 1;
    bool m_loop = false;
    bool m_playing = false;
    std::function<void()> m_lastFrame;
};

}  // namespace eng
