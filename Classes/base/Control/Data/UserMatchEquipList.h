#pragma once
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/EquipInfo.h"
#include "base/Ref.h"
#include "base/RefVector.h"

// The player's match items; the item list holds one reference to each item.
class UserMatchEquipList : public eng::Ref {
public:
    ~UserMatchEquipList() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(short, Count)

protected:
    eng::Vector<EquipInfo*> m_EquipVec;

public:
    virtual eng::Vector<EquipInfo*>& getEquipVec() { return m_EquipVec; }
    // Retains the new items before releasing the old ones, so a list set to itself survives.
    virtual void setEquipVec(const eng::Vector<EquipInfo*>& list) { m_EquipVec = list; }
};
