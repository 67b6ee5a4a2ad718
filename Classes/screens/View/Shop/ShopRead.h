#pragma once
#include <string>
#include "Control/Data/BuyMagicResp.h"
#include "Control/Data/FundInfoListCell.h"
#include "Control/Data/RespMagicInfo.h"
#include "Control/Data/StoreMagicList.h"

// The readers of the prop shop's and the offer windows' replies. Each reads the frame being
// dispatched, once; false (and one log line) when the frame is cut short, so that nothing read
// from it is used.
namespace ShopRead {

// Msg::PropStoreList: the records, then their tails (unlock step, in-use flag) in a second pass.
bool storeList(StoreMagicList& list);
// Msg::BuyPropResult.
bool buyResult(BuyMagicResp& resp);
// Msg::SellableList.
bool saleList(RespMagicInfo& list);
// Msg::SellAllResult: the result byte, 0 sold; -1 for a cut frame.
int saleResult();
// Msg::FundList.
bool fundList(FundListInfo& list);
// Msg::MediaUrl: the banner's address and stamp.
bool mediaUrl(std::string& url, long long& stamp);

}  // namespace ShopRead
