#pragma once
#include <functional>
#include <string>
#include "base/Ref.h"
#include "extension/ArmatureDataManager.h"

namespace eng {

class Armature;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

// Plays one movement of an armature at a time, advanced by the armature's per-frame update.
// play() starts a movement from its beginning; the next update reports START, and every cycle
// end reports LOOP_COMPLETE (looping, one per whole cycle elapsed, also in a long step) or
// COMPLETE (not looping; the movement then stays on its last frame). A movement the armature
// does not know plays as a placeholder cycle of 1 s (logged once). Starting another movement
// reports nothing for the one it replaces. The callback may play another movement.
class ArmatureAnimation : public Ref {
public:
    static constexpr float kPlaceholderDuration = 1.f;
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType movementType, const std::string& movementID)>;

    static ArmatureAnimation* create(Armature* armature);
    ArmatureAnimation() = default;
    bool init(Armature* armature);

    // durationTo: blend frames (recorded); loop: < 0 takes the movement's own flag, 0 plays once,
    // > 0 loops. For an unknown movement a negative loop loops.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isComplete() const { return m_complete; }
    const std::string& getCurrentMovementID() const { return m_movement; }
    float getCurrentDuration() const { return m_duration; }
    bool isCurrentLooping() const { return m_loop; }
    int getLastDurationTo() const { return m_durationTo; }
    // Time into the current cycle.
    float getCurrentTime() const { return m_elapsed; }
    bool hasMovement(const std::string& movementName) const;
    void setSpeedScale(float scale) { m_speedScale = scale > 0 ? scale : 0; }
    float getSpeedScale() const { return m_speedScale; }

    void setMovementEventCallFunc(const MovementEventCallback& callback) { m_callback = callback; }

    void update(float dt);

private:
    // False when the callback started something else (the update then stops).
    bool fire(MovementEventType type);

    Armature* m_armature = nullptr;  // owner, not retained
    std::string m_movement;
    float m_duration = 0;
    bool m_loop = false;
    int m_durationTo = -1;
    float m_elapsed = 0;
    float m_speedScale = 1;
    bool m_playing = false;
    bool m_paused = false;
    bool m_complete = false;
    bool m_pendingStart = false;
    unsigned m_generation = 0;
    MovementEventCallback m_callback;
};

}  // namespace eng
