#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"

// The answer to a prop or table-scene purchase, read once and handed to every window that shows it.
struct BuyMagicResp {
    int result = -1;           // 0 bought, anything else failed
    std::string balance;       // the paid currency's new amount, decimal text
    std::string message;       // the server's text
    int cashType = 0;          // 1 diamonds, any other value gold

    // The record's price, time left, currency used and count bought; no reply fills them.
    ZQ_PROPERTY(int, BuyPrice)
    ZQ_PROPERTY(int, SpareTime)
    ZQ_PROPERTY(int, UseCash)
    ZQ_PROPERTY(int, BuyCount)
};
