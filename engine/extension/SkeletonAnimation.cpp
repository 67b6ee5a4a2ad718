/*
 * Plays named animations as timers on numbered tracks, with lengths taken from the skeleton's
 * JSON. setAnimation puts an entry on a track, update advances it, and notify reports start,
 * complete and end. Listeners may call back into the node, so a dispatch counter delays
 * destruction: entries that leave a track wait in a retired list until the counter is back at
 * zero. For the same reason update and endTrack look the track up again after a listener returns.
 */
#include "extension/SkeletonAnimation.h"
#include <algorithm>
#include <rapidjson/document.h>
#include "2d/Placeholders.h"
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace eng {

namespace {
// Summed frame times can land a hair short of a cycle's length; within this margin the cycle
// counts as finished instead of waiting for another frame.
constexpr float kTolerance = 1e-5f;

// The latest keyframe time anywhere below a value.
float latestTime(const rapidjson::Value& v) {
    // Starting from 0 gives an animation without keyframe times a length of 0. Bones whose last
    // times are 0.5 and 1.2 give 1.2, whatever their depth.
    float best = 0;
    if (v.IsObject()) {
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            if (it->name == "time" && it->value.IsNumber())
                best = std::max(best, float(it->value.GetDouble()));
            else
                best = std::max(best, latestTime(it->value));
        }
    } else if (v.IsArray()) {
        for (const rapidjson::Value& e : v.GetArray()) best = std::max(best, latestTime(e));
    }
    return best;
}
}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonJsonFile,
                                                         const std::string& atlasFile, float scale) {
    return createAutoreleasedWith<SkeletonAnimation>(
        [&](SkeletonAnimation* s) { return s->initWithJsonFile(skeletonJsonFile, atlasFile, scale); });
}

bool SkeletonAnimation::initWithJsonFile(const std::string& skeletonJsonFile, const std::string& atlasFile,
                                         float scale) {
    m_skeletonFile = skeletonJsonFile;
    m_atlasFile = atlasFile;
    m_scale = scale;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(skeletonJsonFile)) {
        Placeholders::reportMissing("skeleton", skeletonJsonFile);
        if (!Placeholders::isEnabled()) return false;
        m_placeholder = true;
    } else if (!readAnimations(files->getStringFromFile(skeletonJsonFile), m_animations)) {
        // Init still succeeds here: the caller gets a node without animations, not null.
        log("SkeletonAnimation: unreadable skeleton %s; it has no animations", skeletonJsonFile.c_str());
    }
    // A missing atlas is only reported, since timing needs nothing from it.
    if (!files->isFileExist(atlasFile)) Placeholders::reportMissing("skeleton atlas", atlasFile);
    scheduleUpdate();
    return true;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // again after a clean-up took it away
}

bool SkeletonAnimation::readAnimations(const std::string& text, std::map<std::string, float>& out) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    auto anims = doc.FindMember("animations");
    // A skeleton without the member is readable and simply has no animations; a member of the
    // wrong type counts as unreadable.
    if (anims == doc.MemberEnd()) return true;
    if (!anims->value.IsObject()) return false;
    for (auto it = anims->value.MemberBegin(); it != anims->value.MemberEnd(); ++it)
        out[std::string(it->name.GetString(), it->name.GetStringLength())] = latestTime(it->value);
    return true;
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return m_placeholder || m_animations.count(name) != 0;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    if (m_placeholder) return kPlaceholderDuration;
    auto it = m_animations.find(name);
    return it == m_animations.end() ? 0.f : it->second;
}

// Names come out in sorted order. A placeholder lists none, although hasAnimation accepts any name
// for it.
std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& a : m_animations) names.push_back(a.first);
    return names;
}

// Raises the counter around the call, so an entry retired by the listener stays readable. With
// nested calls only the outermost one empties the retired list.
template <class F>
void SkeletonAnimation::notify(const F& listener, TrackEntry* entry) {
    if (!listener) return;
    F copy = listener;  // the listener may replace itself
    ++m_dispatching;
    copy(entry);
    --m_dispatching;
    if (m_dispatching == 0) m_retired.clear();
}

void SkeletonAnimation::retire(int trackIndex) {
    auto it = m_tracks.find(trackIndex);
    if (it == m_tracks.end()) return;
    // Ownership moves to the list before the track is erased, so pointers held further up the call
    // stack stay valid while a dispatch is running.
    m_retired.push_back(std::move(it->second));
    m_tracks.erase(it);
    if (m_dispatching == 0) m_retired.clear();
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    auto it = m_tracks.find(trackIndex);
    return it == m_tracks.end() ? nullptr : it->second.get();
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (!hasAnimation(name)) {
        log("SkeletonAnimation: %s has no animation '%s'", m_skeletonFile.c_str(), name.c_str());
        return nullptr;
    }
    RefPtr<SkeletonAnimation> hold(this);
    if (TrackEntry* old = getCurrent(trackIndex)) {
        // An entry already marked as ending means this call comes from its own end listener; it is
        // retired without a second end report.
        if (!old->ending)
            endTrack(trackIndex);
        else
            retire(trackIndex);
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animationName = name;
    entry->duration = getAnimationDuration(name);
    entry->loop = loop;
    TrackEntry* raw = entry.get();
    m_tracks[trackIndex] = std::move(entry);
    notify(m_startListener, raw);
    // The start listener may have replaced or cleared the new entry, in which case the caller gets
    // null, not a pointer to an entry that has left the track.
    return getCurrent(trackIndex) == raw ? raw : nullptr;
}

void SkeletonAnimation::endTrack(int trackIndex) {
    auto it = m_tracks.find(trackIndex);
    if (it == m_tracks.end()) return;
    TrackEntry* entry = it->second.get();
    // Set before the listener runs, so that clearing or replacing the track from inside it does
    // not report end again.
    entry->ending = true;
    ++m_dispatching;  // the entry outlives the listener call
    notify(m_endListener, entry);
    // The listener may have set another animation on the track; that one stays.
    it = m_tracks.find(trackIndex);
    // The raised counter keeps the old entry allocated, so a replacement cannot share its address
    // and the comparison is reliable.
    if (it != m_tracks.end() && it->second.get() == entry) retire(trackIndex);
    --m_dispatching;
    if (m_dispatching == 0) m_retired.clear();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    RefPtr<SkeletonAnimation> hold(this);
    TrackEntry* entry = getCurrent(trackIndex);
    if (entry && !entry->ending) endTrack(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    RefPtr<SkeletonAnimation> hold(this);
    std::vector<int> tracks;
    // Indices are copied first because listeners may add or remove tracks, which would upset a
    // loop over the map itself.
    for (const auto& t : m_tracks) tracks.push_back(t.first);
    for (int t : tracks) clearTrack(t);
}

void SkeletonAnimation::update(float dt) {
    RefPtr<SkeletonAnimation> hold(this);
    ++m_dispatching;  // entries that leave during this update stay readable until it ends
    std::vector<int> tracks;
    for (const auto& t : m_tracks) tracks.push_back(t.first);
    for (int index : tracks) {
        TrackEntry* entry = getCurrent(index);
        if (!entry || entry->ending) continue;
        entry->time += dt * m_timeScale;
        // One long frame can finish several cycles: with length 0.5, time 0.4 and a step of 1.2,
        // time becomes 1.6, complete is reported three times and 0.1 remains. The track is looked
        // up on each pass, as a listener may have changed it.
        while (getCurrent(index) == entry && entry->time + kTolerance >= entry->duration) {
            if (entry->loop && entry->duration > 0) {
                // The tolerance can admit a time slightly below the length, which would leave a
                // negative remainder.
                entry->time = std::max(0.f, entry->time - entry->duration);
                ++entry->loopCount;
                notify(m_completeListener, entry);
                continue;
            }
            ++entry->loopCount;
            notify(m_completeListener, entry);
            // The complete listener replaced or cleared the track, and that path has already dealt
            // with this entry's end.
            if (getCurrent(index) != entry) break;
            if (entry->loop) break;  // a looping animation of no length completes once per update
            // Drops the overshoot, so the end listener reads the exact length as the time.
            entry->time = entry->duration;
            endTrack(index);
            break;
        }
    }
    --m_dispatching;
    if (m_dispatching == 0) m_retired.clear();
}

}  // namespace eng
