/*
 * Runs a clock over a stretch of frames and calls back at its end. The goto calls choose the
 * stretch, rewind m_time and set the playing flag; step adds scaled time while playing, and
 * getCurrentFrame turns the time back into a frame. The stretch is clamped to the duration known
 * at that moment, so setDuration must come before the goto call.
 */
#include "extension/ActionTimeline.h"
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Absorbs float rounding, in seconds in step and in frames in getCurrentFrame: sixty steps of 1/60
// may add up to slightly under 1.
constexpr float kTolerance = 1e-5f;
}  // namespace

ActionTimeline* ActionTimeline::create(int durationFrames) {
    return createAutoreleased<ActionTimeline>(durationFrames);
}

bool ActionTimeline::init(int durationFrames) {
    setDuration(durationFrames);
    m_endFrame = m_duration;
    return true;
}

// Playback state is not carried over: the copy is stopped at frame 0 with the full range.
ActionTimeline* ActionTimeline::clone() const {
    ActionTimeline* copy = create(m_duration);
    copy->m_speed = m_speed;
    copy->m_lastFrame = m_lastFrame;
    return copy;
}

void ActionTimeline::startWithTarget(Node* target) { Action::startWithTarget(target); }

void ActionTimeline::gotoFrameAndPlay(int startIndex) { gotoFrameAndPlay(startIndex, true); }

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, m_duration, loop); }

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    m_startFrame = std::max(0, std::min(startIndex, m_duration));
    m_endFrame = std::max(m_startFrame, std::min(endIndex, m_duration));
    m_time = 0;
    m_loop = loop;
    m_playing = true;
}

void ActionTimeline::gotoFrameAndPause(int startIndex) {
    m_startFrame = std::max(0, std::min(startIndex, m_duration));
    m_endFrame = m_duration;
    m_time = 0;
    m_playing = false;
}

int ActionTimeline::getCurrentFrame() const {
    return std::min(m_endFrame, m_startFrame + int(std::floor(m_time * kFramesPerSecond + kTolerance)));
}

void ActionTimeline::step(float dt) {
    if (!m_playing) return;
    // The callback may release the last other reference to this action.
    RefPtr<ActionTimeline> hold(this);
    float length = float(m_endFrame - m_startFrame) / kFramesPerSecond;
    m_time += dt * m_speed;
    while (m_playing && m_time + kTolerance >= length) {
        // A stretch of zero length stops after one callback even when looping, as subtracting zero
        // would never end the loop.
        if (m_loop && length > 0) {
            // Time is taken off before the call, so a goto inside the callback keeps its rewind.
            // With a length of 0.5 s, a step of 1.2 s calls back twice and leaves 0.2 s.
            m_time -= length;
            if (auto cb = m_lastFrame) cb();
            continue;
        }
        m_time = length;
        m_playing = false;
        if (auto cb = m_lastFrame) cb();
    }
}

}  // namespace eng
