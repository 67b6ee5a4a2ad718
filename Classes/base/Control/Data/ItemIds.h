#pragma once

// The item ids (a record's FID) that the backpack, the office and the wheel treat apart.
namespace ItemId {
enum : int {
    ChargeCentreCard = 1001605,  // opens the charge centre
    MatchTicket = 1001606,       // opens the match list
    SignInCard = 1001608,        // asks for the sign-in
    PrivateRoomCard = 1001612,   // opens the private-room window
    WheelPrize = 1001616,        // a wheel prize with its own picture
    Gold = 1102,                 // gold, as a wheel or activity reward item
    Diamonds = 1103,             // diamonds, likewise
    OfficeCountCard = 10011301,  // office card: its count dialog
    TaskCompletionCard = 10011302,  // office card: completes office-task progress; the office window
    WheelTicket = 10011502,      // a ticket of the paid wheel
    ChestKeyFirst = 10012005,
    ChestKeyLast = 10012007,
    GameItemA = 10011121,        // shown with the game button
    GameItemB = 10011122,
    HallItemsFirst = 10011107,   // the first run of items that enter a game hall
    HallItemsLast = 10011110,
    HallItem = 10011112,
    HallItemsLaterFirst = 10011116,  // the second run
    HallItemsLaterLast = 10011118,
    ComposeSmall = 10011303,     // the compose items
    ComposeMiddle = 10011305,
    ComposeLarge = 10011307,
    PromotionCardSmall = 10011304,  // the promotion cards, used through the office task request
    PromotionCardMiddle = 10011306,
    PromotionCardLarge = 10011308,
};

// The items whose use enters a game hall.
inline bool entersAHall(int fid) {
    return (fid >= HallItemsFirst && fid <= HallItemsLast) || fid == HallItem ||
           (fid >= HallItemsLaterFirst && fid <= HallItemsLaterLast);
}
// The compose items.
inline bool isCompose(int fid) { return fid == ComposeSmall || fid == ComposeMiddle || fid == ComposeLarge; }
// The promotion cards.
inline bool isPromotionCard(int fid) {
    return fid == PromotionCardSmall || fid == PromotionCardMiddle || fid == PromotionCardLarge;
}
inline bool isOfficeCard(int fid) { return fid == OfficeCountCard || fid == TaskCompletionCard; }
inline bool isChestKey(int fid) { return fid >= ChestKeyFirst && fid <= ChestKeyLast; }
}  // namespace ItemId
