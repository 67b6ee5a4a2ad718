#pragma once
#include <map>
#include <string>

namespace eng {

class ActionTimeline;
class Node;

// Loads ".csb" layout files. Headless a layout is an empty node and its timeline has a length
// chosen by configuration: per file (setTimelineLength) or the default (1 s), which stands in for
// the file's own. A file that exists loads; a missing one gives a placeholder node (of the
// placeholder size) and a timeline of the configured length while placeholders are on (logged
// once), and null from both while they are off.
class TimelineLoader {
public:
    static constexpr float kDefaultLength = 1.f;

    static Node* createNode(const std::string& filename);
    static ActionTimeline* createTimeline(const std::string& filename);

    static void setTimelineLength(const std::string& filename, float seconds);
    static void setDefaultTimelineLength(float seconds);
    static float getTimelineLength(const std::string& filename);
    // Back to a 1 s default and no per-file lengths.
    static void resetTimelineLengths();

private:
    static std::map<std::string, float>& lengths();
    static float& defaultLength();
};

// The loader under its usual name.
using CSLoader = TimelineLoader;

}  // namespace eng
