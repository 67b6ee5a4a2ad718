#pragma once
#include <string>

// Charge requests: menus, exchange, payment order and its report. "game.op" and "game.sp" come from
// the configuration store.
class MsgChargeRequest {
public:
    virtual ~MsgChargeRequest() = default;

    static void requestChargeCenterMenu(int menu, int page);                          // Msg::ChargeMenuRequest
    static void requestFasterChargeMenu(int menu, int page, int kind, int d, int e);  // Msg::ChargeMenuRequest
    static void requestJinbiChange(int item);                                         // Msg::ChargeOrder
    static void requestChargeOrder(int item, int payKind, const std::string& text1, const std::string& text2, int sp,
                                   const std::string& text3, const std::string& text4, int position);
    // The pay report: the order's fields without the position byte, sent without the wait indicator.
    static void requestChargeOrderReport(int item, int b, const std::string& text1, const std::string& text2,
                                         int result, const std::string& text3, const std::string& text4);
};
