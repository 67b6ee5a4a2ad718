#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// One player of the hundred-player table: a seat, the banker, the own bar, or an entry of a round's
// settlement list (user id 0 there is the system banker). Reference-counted: each holder keeps one
// reference to the record it shows.
class BaiRenInfos : public eng::Ref {
public:
    BaiRenInfos() { m_UserId = -1; }
    static BaiRenInfos* create() { return eng::createAutoreleased<BaiRenInfos>(); }
    virtual bool init() { return true; }

    ZQ_PROPERTY(int, UserId)
    ZQ_PROPERTY(std::string, UserName)
    // The head description: the number before the first ":" is the head picture number.
    ZQ_PROPERTY(std::string, UserIcon)
    // Gold as decimal text.
    ZQ_PROPERTY(std::string, UserClip)
    ZQ_PROPERTY(int, Seat)
    ZQ_PROPERTY(int, Grade)
    ZQ_PROPERTY(int, OfficeLv)
    // The signed income of the last round as decimal text.
    ZQ_PROPERTY(std::string, InCome)
    // 0 draw, 1 win, 2 loss; below 0 no part in the round.
    ZQ_PROPERTY(signed char, WinLoseFlag)
    ZQ_PROPERTY_IS(Bank)
    ZQ_PROPERTY(std::string, mIconPic)
    ZQ_PROPERTY(int, VipLv)
    ZQ_PROPERTY(int, ShareFlag)
    ZQ_PROPERTY(int, VipStatus)
};

// The jackpot's opening configuration: the third value is the payout ratio in hundredths of a percent.
struct _openAwardConfig {
    int c1 = 0;
    int c2 = 0;
    int c3 = 0;
    int c4 = 0;
    std::string text;
};

// One player without a seat, as the no-seat list shows it.
struct NoSeatUser {
    int userId = 0;
    std::string userName;
    std::string userIcon;
    std::string gold;
    int vipLv = 0;
    std::string headFrame;
    int vipStatus = 0;
};

// One past round of the results history: per area in the table's order, 2 the area lost, any other
// value it won.
struct WinLine {
    static constexpr int kLost = 2;
    int areas[4] = {0, 0, 0, 0};
};
