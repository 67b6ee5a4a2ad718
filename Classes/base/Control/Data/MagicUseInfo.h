#pragma once

// A prop the own player may use in the current hand, in reply order.
struct MagicUseInfo {
    int FID = 0;  // item kind
    int value1 = 0;
    int value2 = 0;
    int useCount = 0;  // the prop button is offered once the owned count reaches it
};
