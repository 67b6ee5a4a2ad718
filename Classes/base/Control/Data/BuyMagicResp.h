#pragma once
#include <string>

// The answer to a prop or table-scene purchase, read once and handed to every window that shows it.
struct BuyMagicResp {
    int result = -1;           // 0 bought, anything else failed
    std::string balance;       // the paid currency's new amount, decimal text
    std::string message;       // the server's text
    int cashType = 0;          // 1 diamonds, any other value gold
};
