#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One prop-store list; the parallel lists describe one item per index, Count items in all.
class StoreMagicList : public eng::Ref {
public:
    ~StoreMagicList() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(int, StoreID)
    ZQ_PROPERTY(short, Count)
    ZQ_PROPERTY(std::vector<int>, StoreMagicID)
    ZQ_PROPERTY(std::vector<int>, MagicID)
    ZQ_PROPERTY(std::vector<int>, Money)
    ZQ_PROPERTY(std::vector<std::string>, Name)
    ZQ_PROPERTY(std::vector<std::string>, Description)
    ZQ_PROPERTY(std::vector<std::string>, Introduce)
    ZQ_PROPERTY(std::vector<int>, magicCount)
    ZQ_PROPERTY(std::vector<int>, fid)
    ZQ_PROPERTY(std::vector<std::string>, expire)
};
