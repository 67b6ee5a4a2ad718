#pragma once
#include <string>
#include <vector>
#include "View/Reward/MagicDataStruct.h"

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

// Readers and rules of the reward windows. Readers read the frame being dispatched, whole, and
// return false (with one log line) when it was cut short, so that nothing read from it is used.
namespace RewardRead {

bool newItems(NewItemsMsg& msg);

// The text field at the read position; "" when the frame does not hold it.
std::string text();

// Adds the gold and diamond items of the list to the player's texts, in order; after a list with
// at least one item the lobby is told to refresh its displays.
void creditItems(const std::vector<MagicDataStruct>& items);

// The tap on an item cell: 78 (item information) for the "1100" picture and gift bags, else 68
// for the game with the item id.
void sendItemClick(int magicId, const std::string& picture, bool giftBag);

// The sign-in information request: 65 with the stored "SignFlagCode" once the continuous sign-in
// list is known, else with an empty text.
void sendSignInInfoRequest();

}  // namespace RewardRead
