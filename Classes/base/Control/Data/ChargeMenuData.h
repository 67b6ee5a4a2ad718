#pragma once
#include <string>
#include <vector>
#include "Control/Data/QVChargeData.h"
#include "base/Ref.h"

// Records of the charge replies and the rules every purchase window shares. The readers that fill
// them live with the windows; these hold no connection.

// A list of charge items. Each entry holds its own reference: a record lives while any list,
// selection or running purchase refers to it, and refilling a list drops only the list's own.
using ChargeItems = std::vector<eng::RefPtr<QVChargeData>>;

// The charge menu reply: its header and the items in wire order.
struct ChargeMenuReply {
    int menuId = 0;
    int kind = 0;
    int position = 0;
    std::string vipGradeInfo;
    int count = 0;
    ChargeItems items;
};

// The quick-charge menu reply: a title and four values that hold for every item.
struct QuickChargeReply {
    int reqType = 0;
    int position = 0;
    std::string title;
    int cashType = 0;
    int displayMoney = 0;
    int money = 0;
    int count = 0;
    ChargeItems items;
};

// The charge result, the fields that anything uses.
struct ChargeResultData {
    int result = 0;            // 1 the purchase succeeded
    std::string notice;        // shown whatever the result
    int purchaseKind = 0;      // 1 diamonds, 2 gold, 3 gold bought with diamonds
    int menuKind = 0;          // the bought item's menu kind; 5 the first-purchase offer
    std::string newBalance;    // diamonds (kind 1) or gold (kinds 2, 3)
    std::string newMenuData;   // kind 3: the exchanged item's purchase counter
    int diamondsSpent = 0;     // kind 3
    std::string itemId;        // kind 3, decimal text
    std::string vipInfo;       // kind 1: "grade,a,b"
    int count = 0;             // the reward entries read past
    std::string diamondTotal;  // the balances kept after the purchase
    std::string goldTotal;
};

// One line of the purchase history: the amount in hundredths around its two texts.
struct chargeListDataNew {
    int amount = 0;
    std::string before;
    std::string after;
};

// One record of the older purchase list; read and dropped.
struct chargeListData {
    int first = 0;
    std::string text;
    int flag = 0;
    int last = 0;
};

// One currency log reply: its type (1 diamonds, anything else gold) and its lines.
struct BankBeanLog {
    int type = 0;
    std::vector<std::string> lines;
};

namespace chargerules {

// Which list of the charge centre a charge menu reply fills.
enum class CentreList { None, Products, Channels, Cash };
CentreList centreListFor(int kind, int menuId);
// The tab a reply puts the charge centre on (1 diamonds, 2 gold, 3 gold for diamonds), 0 none.
int centreTabFor(int kind, int menuId);

// The price of an item in money: "￥%.2f" of Money / 100.
std::string priceText(const QVChargeData& item);
// The former price, "￥%.2f" of DisplayMoney / 100.
std::string displayPriceText(const QVChargeData& item);
// The buy label of product cell `index` on a charge-centre tab: the store price of the diamond
// product at that index on the diamonds tab, else (gold cells, a missing price) the buy text.
std::string cellPriceText(int tab, int index, const std::vector<std::string>& diamondPrices,
                          const std::string& buyText);

// The VIP grade of a charge result's VIP text "grade,a,b"; false unless it has exactly three pieces.
bool vipGradeFromInfo(const std::string& info, int* grade);
// Product picture 1 to 6 by amount: up to 60, 200, 400, 1000, 5000, above.
int pictureIndex(long long amount);
// The VIP bar's percent from "current,next[,note]": 5 at least, 100 at most.
int vipPercent(long long current, long long next);
// A reward count the wire gave signed: negative counts as none.
int rewardCount(int magicNum);
// A purchase counter "left/total" of an exchange: true when no exchange is left ("0/3"; "0/0" is
// no limit).
bool exchangeUsedUp(const std::string& menuData);

}  // namespace chargerules
