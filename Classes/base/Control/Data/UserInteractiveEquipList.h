#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// The interaction items; the parallel lists describe one item per index, Count items in all.
class UserInteractiveEquipList : public eng::Ref {
public:
    ~UserInteractiveEquipList() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(short, Count)
    ZQ_PROPERTY(std::vector<int>, EquipID)
    ZQ_PROPERTY(std::vector<int>, Price)
    ZQ_PROPERTY(std::vector<std::string>, picFile)
    ZQ_PROPERTY(std::vector<int>, Fid)
    ZQ_PROPERTY(std::vector<int>, EquipCount)
};
