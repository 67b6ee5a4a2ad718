#pragma once
#include <string>
#include <vector>
#include "Control/Data/FriendData.h"
#include "Control/Data/GuildContribEntry.h"
#include "Control/Data/GuildInfoStruct.h"
#include "Control/Data/GuildJoinStruct.h"
#include "Control/Data/MyGuildInfoStruct.h"
#include "base/RefVector.h"

// The readers of the friends and guild replies. Each reads the frame being dispatched, once, into
// a plain record; false (and one log line) when the frame is cut short or announces more entries
// than it carries, so that nothing read from it is used. A negative count reads as none.
namespace SocialRead {

// Msg::FriendPage: the page kind, its limit and total, and the rows with their later blocks.
struct FriendPage {
    int kind = 0;
    int limit = 0;
    int total = 0;
    int count = 0;  // as announced
    eng::Vector<FriendData*> rows;
};
bool friendPage(FriendPage& page);

// Msg::FriendApplications: the total and the applications with their later blocks.
struct FriendApplications {
    int total = 0;
    int count = 0;  // as announced
    eng::Vector<FriendData*> rows;
};
bool friendApplications(FriendApplications& list);

// Msg::GuildInfo: the result, its kind and text and, for result 1, the own guild over `base`.
struct GuildInfoReply {
    int result = 0;
    int kind = 0;
    std::string text;
    MyGuildInfoStruct guild;
};
bool guildInfo(GuildInfoReply& reply, const MyGuildInfoStruct& base);

// Msg::GuildInfoList.
struct GuildList {
    int total = 0;
    std::vector<GuildInfoStruct> guilds;
};
bool guildList(GuildList& list);

// Msg::GuildMembers: one page of members under its stamp.
struct GuildMemberPage {
    int memberCount = 0;
    std::string stamp;
    std::vector<MyGuildMemberInfoStruct> members;
};
bool guildMembers(GuildMemberPage& page);

// Msg::GuildJoinList: the applications, then the user ids and the extra fields, each group by
// position in the reply (a group may be shorter than the applications).
struct GuildJoinExtra {
    int value3 = 0;
    std::string text1;
    int value4 = 0;
    std::string frame;
};
struct GuildJoinPage {
    int total = 0;
    std::string stamp;
    std::vector<GuildJoinStruct> applications;
    std::vector<int> userIds;
    std::vector<GuildJoinExtra> extras;
};
bool guildJoinList(GuildJoinPage& page);

// Msg::GuildDaily: one page of the record lines.
struct GuildDailyPage {
    int total = 0;
    std::string stamp;
    std::vector<std::string> lines;
};
bool guildDaily(GuildDailyPage& page);

// Msg::GuildContribList.
struct GuildContribPage {
    std::string stamp;
    int count = 0;  // as announced
    std::vector<GuildContribEntry> rows;
};
bool guildContribList(GuildContribPage& page);

// Msg::GuildManage: the result of a guild operation on a target.
struct GuildManageResult {
    int target = 0;
    int kind = 0;
    int ok = 0;
    std::string message;
    int value = 0;
};
bool guildManage(GuildManageResult& result);

}  // namespace SocialRead
