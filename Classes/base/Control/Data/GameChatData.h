/*
 * Holds one chat entry with its sender and addressee; the text members free themselves when it is
 * deleted through BaseMessage.
 */
#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

// A table chat entry.
class GameChatData : public BaseMessage {
public:
    ~GameChatData() override = default;

    ZQ_PROPERTY(int, GamePlayID)
    ZQ_PROPERTY(int, FromUserID)
    ZQ_PROPERTY(int, Type)
    ZQ_PROPERTY(std::string, ChatContent)
    ZQ_PROPERTY(std::string, UserNick)
    ZQ_PROPERTY(int, ToUserID)
};
