/*
 * Holds one notice's text with a few integer marks and ids. The string is the only member that
 * manages memory.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// The content of one notice.
class NoticeContent : public eng::Ref {
public:
    ~NoticeContent() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(std::string, Content)
    ZQ_PROPERTY(int, Response)
    ZQ_PROPERTY(int, HaveNew)
    ZQ_PROPERTY(int, MsgId)
    ZQ_PROPERTY(int, BoxId)
};
