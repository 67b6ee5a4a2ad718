/*
 * Holds one chat line, its sender's id, name and icon beside the text, as a reference-counted
 * record.
 */
#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One chat line of the hundred-player table.
class ChatAMessageData : public eng::Ref {
public:
    // The object comes back autoreleased, so a holder that keeps it must retain it.
    static ChatAMessageData* create() { return eng::createAutoreleased<ChatAMessageData>(); }
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserId)
    ZQ_PROPERTY(int, MessageType)
    ZQ_PROPERTY(std::string, UserName)
    ZQ_PROPERTY(std::string, UserIcon)
    ZQ_PROPERTY(std::string, StrMessage)
};
