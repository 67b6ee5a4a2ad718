#pragma once
#include "Control/Data/ChargeMenuData.h"

class SocketClient;

// The one reader of each charge reply, shared by every window and scene that takes it. Each reads
// the frame it is given (the frame being dispatched: recvFrame()) to its end and returns false,
// with one log line, when the frame is cut or a count cannot be right; the caller then drops the
// reply and changes nothing.
namespace ChargeMenuReader {

// The charge menu reply: header, then items of 26 fields with their rewards interleaved.
bool readChargeMenu(SocketClient& s, ChargeMenuReply& out);
// The quick-charge menu reply: its own header, items of 14 fields; the header's cash type,
// former price and price are copied into every item, its position only when `copyPosition`.
bool readQuickChargeMenu(SocketClient& s, QuickChargeReply& out, bool copyPosition);
// The charge result; `withTotals` false stops after the counted list.
bool readChargeResult(SocketClient& s, ChargeResultData& out, bool withTotals = true);
// The purchase history.
bool readChargeAddListNew(SocketClient& s, std::vector<chargeListDataNew>& out);
// The older purchase list.
bool readChargeAddList(SocketClient& s, std::vector<chargeListData>& out);
// The currency log.
bool readBankBeanList(SocketClient& s, BankBeanLog& out);

}  // namespace ChargeMenuReader
