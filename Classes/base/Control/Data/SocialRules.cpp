#include "Control/Data/SocialRules.h"
#include "Control/Data/FriendData.h"
#include "Control/Data/ProfileRules.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace SocialRules {

int pageCount(int total) {
    if (total <= 0) return 0;
    return total / kPageSize + (total % kPageSize ? 1 : 0);
}

int firstEntry(int page) { return (page - 1) * kPageSize + 1; }

int profileMode(int pageKind, int relationship) {
    namespace Mode = ProfileRules::OpenMode;
    if (pageKind != Mode::SearchResult) return pageKind;
    if (relationship == FriendRelation::Applied) return Mode::AppliedSearch;
    if (relationship == FriendRelation::Friend) return Mode::Friend;
    return Mode::SearchResult;
}

int typedId(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno == ERANGE || end == text.c_str() || v <= 0 || v > INT_MAX) return 0;
    return int(v);
}

std::vector<std::string> markerFields(const std::string& marker) {
    std::vector<std::string> out;
    size_t start = 0;
    for (int field = 0; field < 3; ++field) {
        const size_t colon = marker.find(':', start);
        if (colon == std::string::npos) return out;
        out.push_back(marker.substr(start, colon - start));
        start = colon + 1;
    }
    out.push_back(marker.substr(start));
    return out;
}

std::string markerField(const std::string& marker, size_t index) {
    std::vector<std::string> fields = markerFields(marker);
    return index < fields.size() ? fields[index] : std::string();
}

bool markerIsNew(const std::string& marker, const std::string& seen) {
    return !marker.empty() && marker != "0" && marker != seen;
}

void mergeMembers(std::vector<MyGuildMemberInfoStruct>& kept, const std::vector<MyGuildMemberInfoStruct>& got) {
    for (const MyGuildMemberInfoStruct& m : got) {
        if (MyGuildMemberInfoStruct* old = memberOf(kept, m.userId))
            *old = m;
        else
            kept.push_back(m);
    }
}

GuildJoinStruct* joinOf(std::vector<GuildJoinStruct>& kept, int applyId) {
    for (GuildJoinStruct& j : kept)
        if (j.applyId == applyId) return &j;
    return nullptr;
}

MyGuildMemberInfoStruct* memberOf(std::vector<MyGuildMemberInfoStruct>& kept, int userId) {
    for (MyGuildMemberInfoStruct& m : kept)
        if (m.userId == userId) return &m;
    return nullptr;
}

float fameFill(float barWidth, float fillWidth, float inset, int fame, int fameNeeded) {
    if (fame <= 0 || fameNeeded <= 0) return 0;
    float length = barWidth * float(fame) / float(fameNeeded);
    if (length < fillWidth * 0.5f) length = fillWidth * 0.5f;
    if (length > barWidth - inset) length = barWidth - inset;
    return length < fillWidth * 0.5f ? 0 : length;
}

std::string badgeFile(int guildIcon) {
    char path[64];
    snprintf(path, sizeof path, "res/Images/character/guild/%04d.png", guildIcon);
    return path;
}

}  // namespace SocialRules
