#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One purchasable item of a charge menu, offered through one pay channel. Lives while a holder
// keeps a reference: each list that shows it retains it, and so does a pending order.
class QVChargeData : public eng::Ref {
public:
    ~QVChargeData() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, MenuId)
    ZQ_PROPERTY(int, ItemId)
    ZQ_PROPERTY(std::string, Name)
    ZQ_PROPERTY(std::string, Icon)
    ZQ_PROPERTY(int, Hot)
    ZQ_PROPERTY(int, CashType)
    ZQ_PROPERTY(int, ChargeType)
    ZQ_PROPERTY(int, ToUser)
    ZQ_PROPERTY(std::string, SendTo)
    ZQ_PROPERTY(std::string, Command)
    ZQ_PROPERTY(std::string, MenuData)
    ZQ_PROPERTY(int, DisplayMoney)
    ZQ_PROPERTY(int, Money)
    ZQ_PROPERTY(int, SP)
    ZQ_PROPERTY(int, SPServiceId)
    ZQ_PROPERTY(int, Cash)
    ZQ_PROPERTY(int, DonateCash)
    ZQ_PROPERTY(std::string, MenuKey)
    ZQ_PROPERTY(std::string, Descripition1)
    ZQ_PROPERTY(std::string, Descripition2)
    ZQ_PROPERTY(std::string, Descripition3)
    ZQ_PROPERTY(int, Confirm)
    ZQ_PROPERTY(int, SmsType)
    ZQ_PROPERTY(std::string, SmsOrder)
    ZQ_PROPERTY(int, MenuType)
    ZQ_PROPERTY(int, TMagicId)
    ZQ_PROPERTY(int, MagicNum)
    // Parallel reward lists: entry i of each describes reward item i.
    ZQ_PROPERTY_LIST(std::vector<int>, MagicIds)
    ZQ_PROPERTY_LIST(std::vector<std::string>, MagicNames)
    ZQ_PROPERTY_LIST(std::vector<int>, MagicCounts)
    ZQ_PROPERTY_LIST(std::vector<int>, MagicFIDs)
    ZQ_PROPERTY_LIST(std::vector<std::string>, MagicPicInfos)
    ZQ_PROPERTY(int, Position)
    ZQ_PROPERTY(int, UserId)
};
