#pragma once
#include <string>
#include <vector>
#include "Control/Data/BuyMagicResp.h"
#include "Control/Data/FundInfoListCell.h"
#include "Control/Data/RespMagicInfo.h"
#include "Control/Data/StoreMagicList.h"

// The readers of the prop shop's and the offer windows' replies. Each reads the frame being
// dispatched, once; false (with the frame's one drop line) when the frame is cut short or a count
// announces more entries than it carries, so that nothing read from it is used.
namespace ShopRead {

// One item of a gift pack as its detail dialog shows it.
struct PackItem {
    int count = 0;
    std::string name;
    std::string picture;
};
struct GiftPack {
    // The count as announced: the dialog's width follows it even when it is 0 or less.
    int announced = 0;
    std::vector<PackItem> items;
};

// Msg::PropStoreList: the records, then their tails (unlock step, in-use flag) in a second pass.
bool storeList(StoreMagicList& list);
// Msg::BuyPropResult.
bool buyResult(BuyMagicResp& resp);
// Msg::SellableList.
bool saleList(RespMagicInfo& list);
// Msg::SellAllResult: the result byte, 0 sold.
bool saleResult(int& result);
// Msg::FundList.
bool fundList(FundListInfo& list);
// Msg::MediaUrl: the banner's address and stamp.
bool mediaUrl(std::string& url, long long& stamp);
// Msg::GiftPackInfo: the pack's items.
bool giftPack(GiftPack& pack);

}  // namespace ShopRead
