/*
 * Spreads each notice over five lists at one index. No count is stored, so the length has to come
 * from the lists themselves.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A page of notices as parallel lists.
class NoticeList : public eng::Ref {
public:
    ~NoticeList() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY_LIST(std::vector<int>, MsgID)
    ZQ_PROPERTY_LIST(std::vector<int>, Owner)
    ZQ_PROPERTY_LIST(std::vector<int>, OwnerID)
    ZQ_PROPERTY_LIST(std::vector<std::string>, ModifyTime)
    ZQ_PROPERTY_LIST(std::vector<std::string>, Subject)
};
