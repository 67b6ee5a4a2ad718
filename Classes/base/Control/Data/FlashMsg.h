#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One broadcast message of the scrolling banner.
class FlashMsg : public eng::Ref {
public:
    ~FlashMsg() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, MsgID)
    ZQ_PROPERTY(int, Type)
    ZQ_PROPERTY(std::string, Content)
    ZQ_PROPERTY(int, Language)
    // Where the message is shown: codes separated by ","; "1" the lobby, "2" the card table.
    ZQ_PROPERTY(std::string, ShowPos)
};
