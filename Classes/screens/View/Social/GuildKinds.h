#pragma once

// The numbers the guild window routes by: its pages, its buttons' tags, the member list orders and
// the answers to a join application, as the guild command carries them.

// The page the guild window shows. A player in no guild sees the list, founding or a search
// result; a member sees the own guild, management, the applications or a member list. The list
// view of a page carries the page as its tag.
namespace GuildPage {
enum : int {
    GuildList = 0,
    Founding = 1,
    SearchResult = 2,
    MyGuild = 0,
    Management = 1,
    Applications = 101,
    MembersByLogin = 102,
    MembersByWeek = 103,
};
}  // namespace GuildPage

// The order of a member page (the third number of the member page command).
namespace GuildMemberOrder {
enum : int {
    Default = 0,
    ByLogin = 1,
    ByWeek = 2,
};
}  // namespace GuildMemberOrder

// The answer to a join application.
namespace GuildJoinAnswer {
enum : int {
    Accept = 1,
    Refuse = 2,
};
}  // namespace GuildJoinAnswer

// The tags of the guild window's buttons.
namespace GuildButton {
enum : int {
    ListTab = 10001,
    FoundTab = 10002,
    Search = 10003,
    BackToList = 10004,
    Found = 10005,
    Rename = 10006,
    LevelUp = 10007,
    EditNotice = 10008,
    Contribute = 10009,
    Manage = 10010,
    Record = 10011,
    Talk = 10012,
    Fight = 10013,
    Back = 10014,
    Applications = 10015,
    MembersByLogin = 10016,
    MembersByWeek = 10017,
    Quit = 10018,
    Bonus = 10019,
    Benefit = 10020,
};
}  // namespace GuildButton

// A member's rank in the own guild.
namespace GuildRank {
enum : int {
    Member = 0,
    Deputy = 1,
    Leader = 2,
};
}  // namespace GuildRank

// The guild id of the own guild information while there is no guild to name.
namespace GuildId {
enum : int {
    None = -1,     // the player is in no guild
    Unknown = -2,  // no guild information came yet
};
}  // namespace GuildId

// The deputy rank command's value: a member made deputy, or a deputy made a plain member again.
namespace GuildDeputy {
enum : int {
    Appoint = 1,
    Dismiss = 2,
};
}  // namespace GuildDeputy

// The deputy rank result's value: the rank the member now holds.
namespace GuildDeputyResult {
enum : int {
    NowMember = 1,
    NowDeputy = 2,
};
}  // namespace GuildDeputyResult

// The mute command's value, and the mute result's: the member may not, or may, talk.
namespace GuildTalk {
enum : int {
    Silenced = 1,
    Allowed = 2,
};
}  // namespace GuildTalk

// The removal command's value: first asked, then confirmed once the guild asked back.
namespace GuildRemoval {
enum : int {
    Asked = 0,
    Confirmed = 1,
};
}  // namespace GuildRemoval

// The own guild information's result and kind: the kind that answers the guild's standing reads a
// result of "no guild" as the founding price in its text.
namespace GuildInfoResult {
enum : int {
    Ok = 1,
    NoGuild = 2,
};
}  // namespace GuildInfoResult

namespace GuildInfoKind {
enum : int {
    Standing = 3,
};
}  // namespace GuildInfoKind

// A member's talk byte in a member page: the member is muted (any other value may talk).
namespace GuildMemberTalk {
enum : int { Muted = 2 };
}  // namespace GuildMemberTalk
