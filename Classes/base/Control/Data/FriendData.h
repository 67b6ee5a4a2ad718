#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One row of a player list: a friend, an application, a search result, an invitee or a match player.
class FriendData : public eng::Ref {
public:
    ~FriendData() override = default;
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, mUserId)
    ZQ_PROPERTY(int, mUserIconId)
    ZQ_PROPERTY(std::string, mUserNickName)
    ZQ_PROPERTY(int, mGrade)
    ZQ_PROPERTY(int, mOnline)
    ZQ_PROPERTY(int, mDonateFlag)
    ZQ_PROPERTY(int, mReceiveFlag)
    ZQ_PROPERTY(std::string, mLastTime)
    ZQ_PROPERTY(int, mMsgId)
    ZQ_PROPERTY(int, mStatus)
    ZQ_PROPERTY(int, mRelationship)
    ZQ_PROPERTY(int, mInviteStatus)
    ZQ_PROPERTY(int, mOfficeLevel)
    ZQ_PROPERTY(std::string, m_IconFramePic)
    ZQ_PROPERTY(int, m_Vip)
    ZQ_PROPERTY(int, m_VipStatus)
};
