/*
 * Carries one seat's answer to doubling as plain integers, so the defaulted destructor has no list
 * to free.
 */
#pragma once
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

// A seat doubled or declined.
class JiaBeiData : public BaseMessage {
public:
    ~JiaBeiData() override = default;

    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, Flag)
    ZQ_PROPERTY(int, NextAction)
    ZQ_PROPERTY(int, NextPlay)
};
