/*
 * Moves a clock through one movement and reports its start and cycle ends to a callback. play only
 * sets up state; the events are sent from update. Both play and stop raise m_generation, which
 * fire compares around the callback so that update can abandon a movement that was replaced or
 * stopped. The armature pointer is cleared by the armature's destructor, so lookups test it for
 * null.
 */
#include "extension/ArmatureAnimation.h"
#include "2d/Placeholders.h"
#include "extension/Armature.h"

namespace eng {

namespace {
constexpr float kTolerance = 1e-5f;
}  // namespace

ArmatureAnimation* ArmatureAnimation::create(Armature* armature) {
    return createAutoreleased<ArmatureAnimation>(armature);
}

bool ArmatureAnimation::init(Armature* armature) {
    m_armature = armature;
    return true;
}

bool ArmatureAnimation::hasMovement(const std::string& movementName) const {
    const ArmatureData* data = m_armature ? m_armature->getArmatureData() : nullptr;
    return data && data->findMovement(movementName);
}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    const ArmatureData* data = m_armature ? m_armature->getArmatureData() : nullptr;
    const ArmatureMovementData* movement = data ? data->findMovement(movementName) : nullptr;
    if (movement) {
        m_duration = movement->duration;
        m_loop = loop < 0 ? movement->loop : loop > 0;
    } else {
        Placeholders::reportMissing("armature movement",
                                    (m_armature ? m_armature->getArmatureName() : std::string()) + "/" + movementName);
        m_duration = kPlaceholderDuration;
        m_loop = loop != 0;
    }
    m_movement = movementName;
    m_durationTo = durationTo;
    m_elapsed = 0;
    m_playing = true;
    m_paused = false;
    m_complete = false;
    // START waits for the next update, so a callback set right after play still receives it.
    m_pendingStart = true;
    ++m_generation;
}

void ArmatureAnimation::stop() {
    m_playing = false;
    m_pendingStart = false;
    ++m_generation;
}

void ArmatureAnimation::pause() { m_paused = true; }
void ArmatureAnimation::resume() { m_paused = false; }

bool ArmatureAnimation::fire(MovementEventType type) {
    unsigned generation = m_generation;
    // The callback and the movement name are copied because the callback may replace either one
    // while it runs.
    if (auto cb = m_callback) {
        RefPtr<Ref> holdSelf(this);
        RefPtr<Node> holdArmature(m_armature);
        std::string id = m_movement;
        cb(m_armature, type, id);
    }
    return generation == m_generation;
}

void ArmatureAnimation::update(float dt) {
    if (!m_playing || m_paused) return;
    // fire reads m_generation after its own references are gone, so this one must last for the
    // whole update.
    RefPtr<Ref> hold(this);
    if (m_pendingStart) {
        m_pendingStart = false;
        if (!fire(MovementEventType::START)) return;
    }
    m_elapsed += dt * m_speedScale;
    while (m_playing && m_elapsed + kTolerance >= m_duration) {
        if (!m_loop) {
            // The final state is set before the event, so a play call from the callback is not
            // overwritten afterwards.
            m_elapsed = m_duration;
            m_playing = false;
            m_complete = true;
            fire(MovementEventType::COMPLETE);
            return;
        }
        if (m_duration <= 0) {
            // A cycle of no length ends once per update.
            m_elapsed = 0;
            fire(MovementEventType::LOOP_COMPLETE);
            return;
        }
        // The tolerance can end a cycle slightly early, which would leave a tiny negative time
        // without the max. With a duration of 0.4 s, a step of 1 s reports two cycles and leaves
        // 0.2 s.
        m_elapsed = std::max(0.f, m_elapsed - m_duration);
        if (!fire(MovementEventType::LOOP_COMPLETE)) return;
    }
}

}  // namespace eng
