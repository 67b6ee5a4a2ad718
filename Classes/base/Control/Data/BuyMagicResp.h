#pragma once
#include <string>

// The answer to a prop or table-scene purchase, read once and handed to every window that shows it.
//
// The prop records beside it (BuyMagicReq) declared the purchase answer under this name. The store's
// reader keeps the name for what a window shows of the answer; the price, time left, currency used
// and count bought declared with it (BuyPrice, SpareTime, UseCash, BuyCount) are left out, as no
// window shows them.
struct BuyMagicResp {
    int result = -1;           // 0 bought, anything else failed
    std::string balance;       // the paid currency's new amount, decimal text
    std::string message;       // the server's text
    int cashType = 0;          // 1 diamonds, any other value gold
};
