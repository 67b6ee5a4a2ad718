#pragma once
#include <string>
#include <vector>
#include "Control/Data/ChargeMenuData.h"

// The one reader of each charge reply, shared by every window and scene that takes it. Each reads
// the frame being dispatched to its end and returns false, with the frame's one drop line, when
// the frame is cut or a count cannot be right; the caller then drops the reply and changes nothing.
namespace ChargeMenuReader {

// The charge menu reply: header, then items of 26 fields with their rewards interleaved.
bool readChargeMenu(ChargeMenuReply& out);
// The quick-charge menu reply: its own header, items of 14 fields; the header's cash type,
// former price and price are copied into every item, its position only when `copyPosition`.
bool readQuickChargeMenu(QuickChargeReply& out, bool copyPosition);
// The charge result; `withTotals` false stops after the counted list.
bool readChargeResult(ChargeResultData& out, bool withTotals = true);
// The purchase history.
bool readChargeAddListNew(std::vector<chargeListDataNew>& out);
// The older purchase list.
bool readChargeAddList(std::vector<chargeListData>& out);
// The currency log.
bool readBankBeanList(BankBeanLog& out);
// The VIP privilege texts: a count of (number, text) entries; the texts in order.
bool readVipPrivilegeDesc(std::vector<std::string>& out);

}  // namespace ChargeMenuReader
