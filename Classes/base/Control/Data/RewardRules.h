#pragma once
#include <string>
#include <vector>

class ActivityInfoDetail;

// The rules every reward window shares: the reward string ("id:count:name:pic:kind" entries
// joined by "|"), the two currency families credited locally, and the progress percentage.
namespace RewardRules {

constexpr int kGoldFamily = 10010998;
constexpr int kDiamondFamily = 10010999;

// The top VIP grade, which has nothing to upgrade to.
constexpr int kTopVipGrade = 15;

// The sign-in window's state of today (signState).
namespace SignState {
enum : int { Signed = 1, Signable = 2 };
}
// The state of a sign-in day and of a continuous-days milestone: signed (claimed), not yet
// reached, today (the milestone next due).
namespace SignDay {
enum : int { Signed = 1, Ahead = 2, Today = 3 };
}
// What a make-up sign-in costs (buqianKind).
namespace MakeUpKind {
enum : int { Diamonds = 1, MakeUpCards = 2 };
}
// A daily task's status.
namespace DailyTaskStatus {
enum : int { Open = 0, Claimable = 1, Claimed = 2 };
}

// An activity's status on the activity list.
namespace ActivityStatus {
enum : int { StartingSoon = 0, New = 1, Running = 2, Ended = 3 };
}
// The result of an activity claim that grants its rewards.
constexpr int kActivityClaimed = 1;
// An activity task's status.
namespace ActivityTaskStatus {
enum : int { NotReached = 0, Claimable = 1, Claimed = 2, Ended = 3, NotStarted = 4 };
}
// The task types of the activities' pages that a row tap acts on.
namespace ActivityTaskType {
enum : int {
    SignIn1 = 201,
    SignIn2 = 202,
    Charge1 = 301,
    Charge2 = 302,
    Purchase1 = 401,
    Purchase2 = 402,
    Exchange = 501,  // a win task whose rewards are exchanged
    Wins1 = 502,
    Wins2 = 503,
};
}

// Kinds of a reward-string entry; any other value is a week gift bag.
enum EntryKind { kItem = 1, kUnlock = 2, kDayBag = 3 };

struct RewardEntry {
    int MagicID = 0;
    int MagicCount = 0;
    std::string MagicName;
    std::string MagicPic;
    int EntryKind = 0;
    int fields = 0;  // how many fields the entry carried; missing ones read as 0 or empty
    bool isGiftBag() const { return fields > 0 && EntryKind != kItem && EntryKind != kUnlock; }
    // Windows that show an entry by its kind skip one cut short: without its kind it would pass
    // for a week gift bag and answer a tap.
    bool hasKind() const { return fields >= 5; }
};

// The entries of a reward string in order; the walk ends at the first empty entry.
std::vector<RewardEntry> parse(const std::string& text);

// Field i of a split text, or "" when it has fewer.
const std::string& fieldOr(const std::vector<std::string>& fields, size_t i);
// The leading decimal integer of field i, 0 when it is missing or has no digits.
int intFieldOr(const std::vector<std::string>& fields, size_t i);

// A decimal text plus a (possibly negative) amount, as 64-bit decimal text.
std::string addToText(const std::string& text, long long amount);
// Adds the amount to the player's gold (family 10010998) or diamonds (10010999); false for any
// other family, which changes nothing.
bool creditFamily(int family, long long amount);

// A granted claim of a task, mirrored on the detail until the next one arrives: the task's claim
// count grows (its status 2 once all are claimed), an exchange task (kind 501) spends its cost from
// the progress. True when a task before it is still claimable (status 1).
bool applyClaim(ActivityInfoDetail& detail, int taskId);

// The wheel: twelve slots of 30 degrees; the pointer turns eight times and lands on the slot.
constexpr int kWheelSlots = 12;
inline float wheelAngle(int slot) { return 2895.f + 30.f * float(slot); }
// The result of a wheel spin.
enum SpinResult : int { kSpinNoPrize = 0, kSpinPrize = 1, kSpinToldNo = 4 };
// Whether a spin result takes the spin's cost: no prize and a prize do, the others not.
inline bool spinCosts(int result) { return result == kSpinNoPrize || result == kSpinPrize; }

// current / target as a whole percentage, 0 to 100 (rounded down); a target of 0 or less gives
// 0, or 100 when `atTop` is set.
int percentOf(long long current, long long target, bool atTop = false);

}  // namespace RewardRules
