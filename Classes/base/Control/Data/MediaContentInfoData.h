/*
 * Lists media contents in parallel vectors, one index per content, with single values for the
 * whole reply. Parameter is one int, while Parameter2s is a list of strings.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A list of media contents.
class MediaContentInfoData : public eng::Ref {
public:
    ~MediaContentInfoData() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, Type)
    ZQ_PROPERTY(int, Count)
    ZQ_PROPERTY(int, Parameter)
    ZQ_PROPERTY(int, ImageSize)
    ZQ_PROPERTY_LIST(std::vector<int>, ImageIds)
    ZQ_PROPERTY_LIST(std::vector<int>, MediaType)
    ZQ_PROPERTY_LIST(std::vector<int>, Prices)
    ZQ_PROPERTY_LIST(std::vector<std::string>, Parameter2s)
};
