#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A generic result.
class ResultInfoData : public eng::Ref {
public:
    ~ResultInfoData() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, Type)
    ZQ_PROPERTY(int, Result)
    ZQ_PROPERTY(std::string, Description)
    ZQ_PROPERTY(int, Parameter)
    ZQ_PROPERTY(std::string, Parameter2)
    ZQ_PROPERTY(std::string, Parameter3)
};
