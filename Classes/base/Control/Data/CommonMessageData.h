/*
 * Holds a result code with its reason, as text and as a type number, for one user in a
 * reference-counted record.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A generic result message.
class CommonMessageData : public eng::Ref {
public:
    ~CommonMessageData() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserId)
    ZQ_PROPERTY(int, Result)
    ZQ_PROPERTY(std::string, Reason)
    ZQ_PROPERTY(int, ReasonType)
};
