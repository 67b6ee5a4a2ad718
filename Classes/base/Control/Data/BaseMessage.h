#pragma once

// Root of the card-table messages: every message is deleted through it, which frees the card
// lists the message owns.
class BaseMessage {
public:
    virtual ~BaseMessage() = default;
};
