/*
 * Keeps one position and a mode, and hands the work between them. The touch handlers, setRange and
 * scrollTo choose the mode; update, run once per frame, carries it out and is what moves a fling
 * or an easing on. A fling that runs out goes through checkBounce, which starts the way back when
 * the position lies outside the range.
 */
#include "View/Lobby/Scroller.h"
#include <cmath>
#include <cstdlib>
#include "base/Touch.h"

bool Scroller::TouchBegan(eng::Touch*, eng::Event*) {
    // One finger at a time: a second touch is refused until TouchEnded clears the flag.
    if (m_pIsTouching) return false;
    m_pMode = kTouching;
    m_pIsTouching = true;
    return true;
}

void Scroller::TouchMoved(eng::Touch* touch, eng::Event*) {
    if (touch) moveBy(touch->getDelta().x);
}

void Scroller::moveBy(float dx) {
    float p = m_pPos + dx;
    // Past a bound, the drag counts half with bounce on. With a range of 0 to 100 and a position
    // of 98, a move of 10 gives 103; with bounce off it stops at 100.
    if (p < m_pRangeMin) {
        m_pPos = m_pAllowBounce ? float(double(m_pPos) + double(dx) * 0.5) : m_pRangeMin;
    } else if (p > m_pRangeMax) {
        m_pPos = m_pAllowBounce ? float(double(m_pPos) + double(dx) * 0.5) : m_pRangeMax;
    } else {
        m_pPos = p;
    }
}

void Scroller::TouchEnded(eng::Touch*, eng::Event*) {
    m_pIsTouching = false;
    m_pMode = kIdle;
    // No samples means no update ran during the touch, so there is nothing to fling with.
    if (m_samples.empty()) {
        checkBounce();
        return;
    }
    int sum = 0;
    for (float s : m_samples) sum += std::abs(static_cast<int>(s));
    int mean = sum / static_cast<int>(m_samples.size());
    m_pSpeed = (static_cast<float>(mean) + m_pPos) * 8;
    m_pMode = kFling;
}

void Scroller::TouchCancelled(eng::Touch*, eng::Event*) {}

void Scroller::update(float dt) {
    if (m_pMode == kFling) {
        bool outside = m_pPos < m_pRangeMin || m_pPos > m_pRangeMax;
        // Outside the range the fling brakes five times as hard.
        float a = outside ? 1000.f : 200.f;
        float old = m_pSpeed;
        float speed = old >= 0 ? old - a * dt : old + a * dt;
        // Stopped once the speed crossed or reached zero (a magnitude below 1 also stops).
        if (speed * static_cast<float>(static_cast<int>(old)) <= 0) {
            m_pMode = kIdle;
            m_pSpeed = 0;
            checkBounce();
        } else {
            m_pSpeed = speed;
            m_pPos += dt * speed;
        }
    } else if (m_pMode == kBounceBack || m_pMode == kEasing) {
        float p = m_pPos + (m_pTargetPos - m_pPos) * 5 * dt;
        int gap = static_cast<int>(m_pTargetPos - p);
        // Within 4 units it snaps, since easing alone would only creep closer.
        if (gap >= -4 && gap <= 4) {
            m_pMode = kIdle;
            m_pPos = m_pTargetPos;
        } else {
            m_pPos = p;
        }
    }
    if (m_pIsTouching) {
        // Keeps the last five frame positions of the held touch.
        if (m_samples.size() >= kSamples) m_samples.pop_front();
        m_samples.push_back(m_pPos);
    } else {
        m_samples.clear();
    }
    if (!m_pAllowBounce) {
        if (m_pPos < m_pRangeMin) {
            m_pPos = m_pRangeMin;
            m_pMode = kIdle;
            m_pSpeed = 0;
        } else if (m_pPos > m_pRangeMax) {
            m_pPos = m_pRangeMax;
            m_pMode = kIdle;
            m_pSpeed = 0;
        }
    }
}

void Scroller::checkBounce() {
    if (m_pPos < m_pRangeMin) {
        m_pMode = kBounceBack;
        m_pTargetPos = m_pRangeMin;
    } else if (m_pPos > m_pRangeMax) {
        m_pMode = kBounceBack;
        m_pTargetPos = m_pRangeMax;
    }
}

void Scroller::setRange(float min, float max) {
    m_pRangeMin = min;
    m_pRangeMax = max;
    // A touch or fling in progress is left alone here.
    if (m_pMode != kTouching && m_pMode != kFling) checkBounce();
}

void Scroller::scrollTo(float x, bool animated) {
    if (m_pIsTouching) return;
    if (animated) {
        m_pMode = kEasing;
        m_pTargetPos = x;
    } else {
        m_pPos = x;
    }
}
