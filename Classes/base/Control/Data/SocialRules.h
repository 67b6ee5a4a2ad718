#pragma once
#include <map>
#include <string>
#include <vector>
#include "Control/Data/GuildJoinStruct.h"
#include "Control/Data/MyGuildMemberInfoStruct.h"

// The pure rules of the friends and guild windows: paging, profile modes, money and numbers typed
// or sent as text, and the guild's marker texts. No singletons, no nodes.
namespace SocialRules {

constexpr int kPageSize = 10;

// The number of pages of `total` entries, ten a page (0 for none).
int pageCount(int total);
// The 1-based number of the first entry of a page (page from 1).
int firstEntry(int page);
// The profile mode a tapped friend row opens with: the page kind, except on a search result
// (kind 3), where an application already sent gives -3, a friend 1 and anyone else 3.
int profileMode(int pageKind, int relationship);
// A player id typed into a search box: its leading decimal number, or 0 when it has none, is 0,
// or does not fit in an id.
int typedId(const std::string& text);
// A guild marker text "A:B:C:D" cut into its four fields: A, B and C each only when the ':' after
// it exists, D (all after the third ':') only when that ':' exists ("7" gives none, "7:3" only A).
std::vector<std::string> markerFields(const std::string& marker);
// The marker field `index` (from 0), "" when there is none.
std::string markerField(const std::string& marker, size_t index);
// A marker shows a red dot: it is not empty, not "0", and differs from what was last seen.
bool markerIsNew(const std::string& marker, const std::string& seen);

// Stamped paging of a guild list: a reply for the first page (key 1) whose stamp differs from the
// stored one drops the list and every stamp of it; then the reply's stamp is stored under its key.
template <class List>
void applyStamp(std::map<int, std::string>& stamps, List& list, int key, const std::string& stamp) {
    if (key == 1 && stamps[1] != stamp) {
        stamps.clear();
        list.clear();
    }
    stamps[key] = stamp;
}
// A stamp looked up for a request: an absent one is created empty, as the paging expects.
inline std::string& stampOf(std::map<int, std::string>& stamps, int key) { return stamps[key]; }
// Members of a reply merged into a kept list: the first kept member of the same user id is replaced
// in place, anyone else appended; the kept order never changes.
void mergeMembers(std::vector<MyGuildMemberInfoStruct>& kept, const std::vector<MyGuildMemberInfoStruct>& got);
// The kept application of an apply id, or null.
GuildJoinStruct* joinOf(std::vector<GuildJoinStruct>& kept, int applyId);
// The first kept member of a user id, or null.
MyGuildMemberInfoStruct* memberOf(std::vector<MyGuildMemberInfoStruct>& kept, int userId);
// The fill length of the fame bar of width `barWidth` for a fill picture `fillWidth` wide, or 0
// for no fill: at least half the picture, at most the bar less `inset`.
float fameFill(float barWidth, float fillWidth, float inset, int fame, int fameNeeded);
// The badge picture of a guild: four digits at least, "0000" for a missing file.
std::string badgeFile(int guildIcon);

}  // namespace SocialRules
