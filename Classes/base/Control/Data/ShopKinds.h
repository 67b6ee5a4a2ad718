#pragma once

// The numbers the shop's requests and replies carry to say what they are about.

// What a price is paid in or a purchase buys: a prop's money type, a buy result's cash type, the
// charge centre's tab and currency page, a purchase's kind and a currency log's type.
namespace Currency {
enum : int {
    Diamonds = 1,
    Gold = 2,
    GoldForDiamonds = 3,  // the charge centre's exchange tab and purchase
};
}  // namespace Currency

// The menu kind of a charge menu request and its reply.
namespace ChargeMenuKind {
enum : int {
    Centre = 0,          // the charge centre's products; the page is the currency
    QuickCharge = 2,     // the quick-charge menu of a window short of a currency
    Exchange = 4,        // gold bought with diamonds
    FirstPurchase = 5,   // the first-purchase offer
    PrivilegeCards = 6,  // the privilege cards; one kind per card follows
    History = 11,        // the purchase history
    GiftBags = 17,
    QuickPurchaseGift = 18,
};
}  // namespace ChargeMenuKind

// The menu of a charge menu request: a kind's whole menu, the charge centre's products by
// currency, the history's first page (else a product's item id: its pay channels).
namespace ChargeMenu {
enum : int {
    Whole = 0,
    Diamonds = 1,
    Gold = 2,
    HistoryFirstPage = 1,
};
}  // namespace ChargeMenu

// The place that asks for a quick-charge menu (its third value); the menu value names the
// currency that is short.
namespace QuickChargeFrom {
enum : int {
    RoomStart = 1,
    PropShop = 3,
    SignIn = 4,
    Guild = 5,
    BaiRen = 8,
};
}  // namespace QuickChargeFrom

// The fourth value a quick-charge request sends, by the group of its asker.
namespace QuickChargeGroup {
enum : int {
    RoomStart = 1,  // starting a room
    BaiRen = 2,     // the hundred-player scene
    Purchase = 3,   // a prop, a make-up sign-in, a guild founding
};
}  // namespace QuickChargeGroup

// The store a backpack list or a prop store request asks for.
namespace StoreId {
enum : int {
    TableProps = 1004,  // the props the card table shows
    Props = 1006,       // the backpack; the prop shop's props page
    Scenes = 1007,      // the prop shop's scenes page
    SelfAsking = 1008,  // the prop shop that asks for its own list
};
}  // namespace StoreId

// The pay channel of a charge item (QVChargeData::ChargeType).
namespace ChargeType {
enum : int {
    Sms = 11,
    Alipay = 13,
    GooglePlay = 19,
    AppStore = 27,
    WeChatPay = 35,
};
}  // namespace ChargeType

// A fund row's state (FundInfoListCell::state) and a fund's buy state (FundListInfo::buyState).
namespace FundState {
enum : int {
    Claimable = 1,
    Claimed = 2,
};
}  // namespace FundState
// A fund window's tab (FundListInfo::tab): the office fund, the rank-up fund.
namespace FundTab {
enum : int {
    Office = 1,
    UpLevel = 2,
};
}  // namespace FundTab
namespace FundBuy {
enum : int {
    CanBuy = 1,
    Bought = 2,
};
}  // namespace FundBuy

// The picture of a prop whose tap asks for its information instead of a purchase.
constexpr const char* kInfoPropPicture = "1100";

// The first value of the request that puts a scene the player owns on the table.
constexpr int kUseSceneAct = 1;

// The result of a prop purchase or a sale (BuyMagicResp::result, the sale reply): 0 done, any
// other value failed.
constexpr int kShopDone = 0;

// The result of a purchase (ChargeResultData::result).
namespace ChargeResult {
enum : int { Succeeded = 1 };
}

// The kind of a payment order (Msg::ChargeOrder): a product paid through a pay channel, or gold
// bought with diamonds.
namespace OrderKind {
enum : int {
    Channel = 3,
    Exchange = 4,
};
}  // namespace OrderKind

// The media address request that fetches the first-purchase offer: what it asks for and the
// picture size, by the screen's density.
namespace MediaAsk {
enum : int {
    FirstPurchase = 1,
    StandardSize = 1,
    RetinaSize = 2,
};
}  // namespace MediaAsk
