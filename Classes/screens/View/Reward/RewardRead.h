#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Control/Data/ActivityData.h"
#include "Control/Data/ActivityInfoDetail.h"
#include "Control/Data/ActivityMagicData.h"
#include "Control/Data/BackpackDataStruct.h"
#include "Control/Data/SignInContinuousStruct.h"
#include "Control/Data/SignInDayStruct.h"
#include "View/Reward/MagicDataStruct.h"

namespace eng {
class Node;
}

// The new-items message (Msg::NewItems) as one record: both lists and the three texts. The lobby
// and the card table each act on their own kinds of it.
struct NewItemsMsg {
    int number1 = 0;
    int kind = 0;
    std::string text1;
    int count1 = 0;  // as sent (signed); the first list holds max(count1, 0) entries
    std::vector<MagicDataStruct> first;
    int number2 = 0;
    std::string text2;
    int count2 = 0;
    std::vector<MagicDataStruct> second;
    std::string text3;
};

// The sign-in information (Msg::SignInInfo). A list sent empty leaves the one known standing.
struct SignInReply {
    int signState = 0, monthNo = 0, continuousDays = 0, buqianDaysLeft = 0, buqianCost = 0, buqianKind = 0;
    std::string flagCode;
    bool hasMilestones = false;
    std::vector<SignInContinuousStruct> milestones;
    bool hasDays = false;
    std::vector<SignInDayStruct> days;
};

// One privilege card (Msg::RightCardInfo).
struct RightCardRecord {
    int cardType = 0, status = 0, price = 0;
    std::string expireTime, tips, tips2;
};

// A privilege card's reward (Msg::RightCardAward).
struct RightCardAwardReply {
    int kind = 0, currency = 0, amount = 0;
    std::string text;
};

// One reward of a daily task.
struct MagicCell {
    std::string name;
    int count = 0;
    std::string picture;
};

// One daily task as the server lists it.
struct DailyTaskListCell {
    int taskId = 0;
    std::string name;
    int spare = 0;
    int status = 0;  // 0 not finished, 1 to claim, 2 claimed
    int progress = 0;
    int target = 0;
    std::vector<MagicCell> rewards;
};

// The items of a store (Msg::BackpackList).
struct BackpackListReply {
    std::string flag;
    int count = 0;  // as sent
    std::vector<BackpackDataStruct> items;
};

// The result of an item's use (Msg::UseItemResult).
struct ItemUseReply {
    int result = 0;
    std::string message;
    int fid = 0;
    std::string detail;
};

// One prize slot of the wheel.
struct TurnPlateCell {
    int index = 0;
    int extraValue = 0;
    std::string cellId;
    std::string wheelText;
    std::string picture;
    std::string itemName;
    int fid = 0;
    int itemId = 0;
};

// One line of the winners list.
struct OldListCell {
    long long key = 0;
    std::string text;
};

// The wheel's prizes (Msg::Turnplate); cells past the wheel's slots are read and not kept.
struct TurnplateReply {
    int kind = 0;
    std::string cost, help;
    int tickets = 0;
    int count = 0;  // as sent
    std::vector<TurnPlateCell> cells;
};

// A spin's result (Msg::TurnplateResult).
struct SpinReply {
    int kind = 0, result = 0;
    std::string prize, count, third;
};

// The past spins of a tab (Msg::TurnplateHistory).
struct WinnersReply {
    int kind = 0;
    std::vector<OldListCell> winners;
};

// A claim's result (Msg::ActivityResult).
struct ActivityClaimReply {
    int activityId = 0, taskId = 0, result = 0;
    std::string desc;
    std::vector<ActivityMagicData> items;
};

// The activity notice (Msg::ActivityNotice): the notice and its address, as the pop-up takes them.
struct ActivityNoticeReply {
    // The action code (the notice's MagicID) of a reply that carries no notice.
    static constexpr int kNoNotice = -1;
    MagicDataStruct notice, address;
};

// Readers and rules of the reward windows. Each reader reads the frame being dispatched into its
// record, whole, and returns false when the frame was dropped (one log line, by the network
// layer's reading kit), so that nothing read from it is used.
namespace RewardRead {

bool newItems(NewItemsMsg& msg);
bool signInInfo(SignInReply& reply);
bool rightCards(std::vector<RightCardRecord>& cards);
bool rightCardAward(RightCardAwardReply& reply);
bool activityNotice(ActivityNoticeReply& reply);
bool dailyTasks(std::vector<DailyTaskListCell>& tasks);
bool backpackList(BackpackListReply& reply);
// The result byte of a sale (Msg::SellItemResult).
bool saleResult(int& result);
bool itemUse(ItemUseReply& reply);
bool turnplate(TurnplateReply& reply, int slots);
bool spin(SpinReply& reply);
bool winners(WinnersReply& reply);
bool activityList(std::vector<std::unique_ptr<ActivityData>>& list);
bool activityDetail(ActivityInfoDetail& detail);
bool activityClaim(ActivityClaimReply& reply);

// Adds the gold and diamond items of the list to the player's texts, in order; after a list with
// at least one item the lobby is told to refresh its displays.
void creditItems(const std::vector<MagicDataStruct>& items);

// The tap on an item cell: 78 (item information) for the "1100" picture and gift bags, else 68
// for the game with the item id.
void sendItemClick(int magicId, const std::string& picture, bool giftBag);

// The sign-in information request: 65 with the stored "SignFlagCode" once the continuous sign-in
// list is known, else with an empty text.
void sendSignInInfoRequest();

// Removes the parent's child of that tag when there is one (quietly, unlike a lookup that misses).
void dropChild(eng::Node* parent, int tag);

}  // namespace RewardRead
