#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// The values of a player row's flags, as the lists carry them.
namespace FriendPresence {
enum : int { Online = 1 };  // any other value shows the offline look
}
// Today's gold given to this friend (mDonateFlag).
namespace FriendGiven {
enum : int { No = 0, Yes = 1 };
}
// The gold this friend gave (mReceiveFlag).
namespace FriendGold {
enum : int { Waiting = 1, Taken = 2 };
}
// What the player is to the own one (mRelationship).
namespace FriendRelation {
enum : int { None = 0, Friend = 1, Applied = 2 };
}
// Whether the invitation window may still invite the friend (mInviteStatus).
namespace FriendInvite {
enum : int { Open = 0 };
}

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
