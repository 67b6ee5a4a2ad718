#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "2d/Node.h"

namespace eng {

// An animation playing on a track of a skeleton-animation node.
struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    float duration = 0;  // seconds per cycle
    bool loop = false;
    float time = 0;     // time into the current cycle
    int loopCount = 0;  // cycles completed
    bool ending = false;
};

// A skeleton animation from a JSON skeleton and an atlas at a scale. Headless no art is drawn:
// the animations and their lengths are read from the skeleton's "animations" object (a length is
// the latest keyframe "time" anywhere inside the animation). When the skeleton file is missing,
// every animation name plays as a placeholder of 1 s while placeholders are on (logged once);
// with them off the node is not made. An existing skeleton that cannot be read, or lacks a name,
// has no such animation: setAnimation logs one line and returns null.
//
// Timing is real: the per-frame update advances every track by dt times the time scale. A
// looping animation reports complete at each cycle end; one that does not loop reports complete
// at its end, then end, and leaves its track. Replacing a track's animation (setAnimation) or
// clearing the tracks reports end for the animation that goes; the new one reports start.
// Listeners receive the entry (its track, its animation name); during end it is still the
// track's current entry, so getCurrent(track) names the animation that ended.
class SkeletonAnimation : public Node {
public:
    static constexpr float kPlaceholderDuration = 1.f;
    using StartListener = std::function<void(TrackEntry* entry)>;
    using EndListener = std::function<void(TrackEntry* entry)>;
    using CompleteListener = std::function<void(TrackEntry* entry)>;

    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonJsonFile, const std::string& atlasFile,
                                                 float scale = 1.f);
    static SkeletonAnimation* createWithFile(const std::string& skeletonJsonFile, const std::string& atlasFile,
                                             float scale = 1.f) {
        return createWithJsonFile(skeletonJsonFile, atlasFile, scale);
    }
    SkeletonAnimation();
    ~SkeletonAnimation() override;
    virtual bool initWithJsonFile(const std::string& skeletonJsonFile, const std::string& atlasFile, float scale = 1.f);

    const std::string& getSkeletonFile() const { return m_skeletonFile; }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    float getSkeletonScale() const { return m_scale; }
    bool isPlaceholder() const { return m_placeholder; }
    bool hasAnimation(const std::string& name) const;
    // The animation's length; 0 when unknown.
    float getAnimationDuration(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;

    // Null when the skeleton has no such animation.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    void setTimeScale(float scale) { m_timeScale = scale > 0 ? scale : 0; }
    float getTimeScale() const { return m_timeScale; }

    void setStartListener(const StartListener& listener) { m_startListener = listener; }
    void setEndListener(const EndListener& listener) { m_endListener = listener; }
    void setCompleteListener(const CompleteListener& listener) { m_completeListener = listener; }

    void update(float dt) override;
    void onEnter() override;

private:
    static bool readAnimations(const std::string& text, std::map<std::string, float>& out);
    // Reports end for the track's entry and removes it, unless a listener already replaced it.
    void endTrack(int trackIndex);
    void retire(int trackIndex);
    template <class F>
    void notify(const F& listener, TrackEntry* entry);

    std::string m_skeletonFile, m_atlasFile;
    float m_scale = 1;
    bool m_placeholder = false;
    std::map<std::string, float> m_animations;
    std::map<int, std::unique_ptr<TrackEntry>> m_tracks;
    // Entries that left their track during a listener call; kept until no listener runs, so a
    // listener may still read the entry it was given.
    std::vector<std::unique_ptr<TrackEntry>> m_retired;
    int m_dispatching = 0;
    float m_timeScale = 1;
    StartListener m_startListener;
    EndListener m_endListener;
    CompleteListener m_completeListener;
};

}  // namespace eng
