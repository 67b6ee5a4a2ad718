/*
 * Holds one quick-charge offer in a reference-counted record: its price and display texts, the
 * command and data for paying, and the props that come with it. The props are spread over parallel
 * vectors rather than one list of records.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A quick-charge item record.
class FasterChargeData : public eng::Ref {
public:
    ~FasterChargeData() override = default;
    virtual bool init() { return true; }

    // Nothing here ties the lengths of the Magic lists to each other or to MagicNum, so check each
    // list's own size before indexing.
    ZQ_PROPERTY(int, Position)
    ZQ_PROPERTY(std::string, Title)
    ZQ_PROPERTY(int, CashType)
    ZQ_PROPERTY(int, DisplayMoney)
    ZQ_PROPERTY(int, Money)
    ZQ_PROPERTY(int, MenuId)
    ZQ_PROPERTY(std::string, Name)
    ZQ_PROPERTY(std::string, Icon)
    ZQ_PROPERTY(int, ChargeType)
    ZQ_PROPERTY(std::string, ChargeCommand)
    ZQ_PROPERTY(std::string, ChargeData)
    ZQ_PROPERTY(int, SP)
    ZQ_PROPERTY(int, SPServiceId)
    ZQ_PROPERTY(int, Cash)
    ZQ_PROPERTY(int, DonateCash)
    ZQ_PROPERTY(std::string, Descripition1)
    ZQ_PROPERTY(std::string, Descripition2)
    ZQ_PROPERTY(int, TMagicId)
    ZQ_PROPERTY(int, MagicNum)
    ZQ_PROPERTY_LIST(std::vector<int>, MagicIds)
    ZQ_PROPERTY_LIST(std::vector<std::string>, MagicNames)
    ZQ_PROPERTY_LIST(std::vector<int>, MagicCounts)
    ZQ_PROPERTY_LIST(std::vector<int>, MagicFIDs)
    ZQ_PROPERTY_LIST(std::vector<std::string>, MagicPicInfos)
};
