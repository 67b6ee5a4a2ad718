/*
 * Supplies an empty node and a timeline of configured length for a layout file, checking only that
 * the file exists and not reading it. The lengths sit in process-wide statics that createTimeline
 * reads once, so a length has to be set before the timeline is made.
 */
#include "extension/TimelineLoader.h"
#include <cmath>
#include "2d/Node.h"
#include "2d/Placeholders.h"
#include "extension/ActionTimeline.h"
#include "platform/FileUtils.h"

namespace eng {

std::map<std::string, float>& TimelineLoader::lengths() {
    // Built on first call, so it is usable even from another file's static initialisation.
    static std::map<std::string, float> m;
    return m;
}

float& TimelineLoader::defaultLength() {
    static float seconds = kDefaultLength;
    return seconds;
}

void TimelineLoader::setTimelineLength(const std::string& filename, float seconds) {
    lengths()[filename] = std::max(0.f, seconds);
}

void TimelineLoader::setDefaultTimelineLength(float seconds) { defaultLength() = std::max(0.f, seconds); }

float TimelineLoader::getTimelineLength(const std::string& filename) {
    auto it = lengths().find(filename);
    return it == lengths().end() ? defaultLength() : it->second;
}

void TimelineLoader::resetTimelineLengths() {
    lengths().clear();
    defaultLength() = kDefaultLength;
}

Node* TimelineLoader::createNode(const std::string& filename) {
    bool exists = FileUtils::getInstance()->isFileExist(filename);
    if (!exists) {
        Placeholders::reportMissing("layout", filename);
        if (!Placeholders::isEnabled()) return nullptr;
    }
    Node* node = Node::create();
    if (!exists) node->setContentSize(Placeholders::size());
    return node;
}

ActionTimeline* TimelineLoader::createTimeline(const std::string& filename) {
    if (!FileUtils::getInstance()->isFileExist(filename)) {
        Placeholders::reportMissing("layout", filename);
        if (!Placeholders::isEnabled()) return nullptr;
    }
    // Rounds to the nearest frame; a product such as 59.9999 gives 60, where a plain cast would
    // give 59.
    int frames = int(std::lround(getTimelineLength(filename) * ActionTimeline::kFramesPerSecond));
    return ActionTimeline::create(frames);
}

}  // namespace eng
