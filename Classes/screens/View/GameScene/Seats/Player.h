#pragma once
#include <string>
#include "2d/LayerColor.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// Status codes of a seat's status word; any other code hides the word.
enum PlayStatusCode : int {
    kStatusPassed = 1,
    kStatusCalled = 5,
    kStatusNotCalled = 6,
    kStatusGrabbed = 7,
    kStatusNotGrabbed = 8,
    kStatusOpened = 9,
    kStatusNotOpened = 10,
    kStatusDoubled = 11,
    kStatusSuperDoubled = 12,
    kStatusNotDoubled = 13,
    kStatusReady = 15,
};

// One seat of the card table: the record of the player sitting there, the player's character
// figure with its change into the landlord behind a puff of smoke, and eleven status words of
// which at most one shows. The own seat and the two opponents derive from it.
//
// The seat holds a reference to its current figure; the figure's parent is chosen by whoever
// adds it. The status marks are built by the subclass's createPlayStatus before any other use.
class Player : public eng::LayerColor {
public:
    static constexpr int kSmokeTag = 200;
    static constexpr int kFigureRoleLandlord = 1;
    static constexpr int kFigureRoleFarmer = 2;

    Player();
    ~Player() override;

    virtual void resetAllData();
    virtual bool createPlayStatus() = 0;
    virtual void updateUserInfo(bool resetFigure) = 0;
    // Changes the cards-left count by a signed amount (the count may go below zero).
    virtual void updateLeftCardCount(int delta) = 0;
    virtual void updateRole(int role);
    virtual void resetHead();
    virtual void onHeadDepress(eng::Ref* sender);
    virtual void showSmogAnimation();
    virtual void onSmogAnimEnd();
    virtual void hidePlayStatus();
    virtual void setPlayStatus(int code);

    virtual PlayerObj* getpPlayerObj() const { return m_pPlayerObj; }
    // Stores the pointer as it is, taking no reference.
    virtual void setpPlayerObj(PlayerObj* figure) { m_pPlayerObj = figure; }

    ZQ_PROPERTY(int, Userid)
    ZQ_PROPERTY(std::string, NickName)
    ZQ_PROPERTY(int, IsVip)
    ZQ_PROPERTY(int, Vip)
    ZQ_PROPERTY(int, Grade)
    ZQ_PROPERTY(int, OfficeLevel)
    ZQ_PROPERTY(int, HeadImgId)
    ZQ_PROPERTY(int, pHeadImgFrameId)
    ZQ_PROPERTY(std::string, Cash)
    ZQ_PROPERTY(std::string, EnterCash)
    ZQ_PROPERTY(int, Crystal)
    ZQ_PROPERTY(int, JiFenLevel)
    ZQ_PROPERTY(bool, IsSubstituted)
    ZQ_PROPERTY(int, Gender)
    ZQ_PROPERTY(std::string, WinPercent)
    ZQ_PROPERTY(int, Escape)
    ZQ_PROPERTY(int, PlayCount)
    ZQ_PROPERTY(int, OffRate)
    ZQ_PROPERTY(int, GamePoints)
    ZQ_PROPERTY(int, MatchPoints)
    ZQ_PROPERTY(long long, InvitePoints)
    ZQ_PROPERTY(int, WinCount)
    ZQ_PROPERTY(std::string, OnlineType)
    ZQ_PROPERTY(bool, IsQiangdizhu)
    ZQ_PROPERTY(bool, IsMingpai)
    ZQ_PROPERTY(std::string, PlayerLevelName)
    ZQ_PROPERTY(int, PlayerWaDou)
    ZQ_PROPERTY(std::string, mAddress)
    ZQ_PROPERTY(int, LeftPokersCount)
    ZQ_PROPERTY(bool, IsRecvJiaBei)
    ZQ_PROPERTY(int, PlayMultile)
    ZQ_PROPERTY(bool, IsInviteOut)
    ZQ_PROPERTY(int, InviteSeatId)
    ZQ_PROPERTY(int, KeepWin)
    ZQ_PROPERTY(int, MaxFan)
    ZQ_PROPERTY(int, DailyWinTop)
    ZQ_PROPERTY(int, QuarterWinTop)
    ZQ_PROPERTY(int, OfficeGradeTop)
    ZQ_PROPERTY(int, WealthTop)
    ZQ_PROPERTY(int, VIPTop)
    ZQ_PROPERTY(int, CharmTop)
    ZQ_PROPERTY(std::string, BackGround)
    ZQ_PROPERTY(std::string, IconShowPic)
    ZQ_PROPERTY(int, VipStatus)
    ZQ_PROPERTY(int, ZoneKeepWin)

public:
    void hideHead();
    void removeHead();
    void showHead();
    void setPlayerObj(ObjType kind, std::string name);
    void TransToLandlord();
    void TransToReal();
    void setHeadAfterSmogAnim();

    eng::Sprite* getLandlordMark() const { return landlordMark; }
    void setLandlordMark(eng::Sprite* mark) { landlordMark = mark; }
    int getFigureRole() const { return figureRole; }
    // The mark shown for a status code, or null for a code without one.
    eng::Sprite* statusMarkFor(int code) const;

protected:
    // The figure tag of this seat: 2 left, 3 right, 1 own (also an empty seat); its facing flag.
    int figureSide(bool* faceRight, int* grade) const;

    eng::Sprite* statusCallLord = nullptr;
    eng::Sprite* statusNotCall = nullptr;
    eng::Sprite* statusGrabLord = nullptr;
    eng::Sprite* statusNotGrab = nullptr;
    eng::Sprite* statusMingCard = nullptr;
    eng::Sprite* statusNotMing = nullptr;
    eng::Sprite* statusSuperJiabei = nullptr;
    eng::Sprite* statusJiabei = nullptr;
    eng::Sprite* statusBujiabei = nullptr;
    eng::Sprite* statusNoTout = nullptr;
    eng::Sprite* statusReady = nullptr;
    eng::Sprite* landlordMark = nullptr;
    eng::Sprite* gradeBadge = nullptr;
    eng::Sprite* vipBadge = nullptr;
    eng::Label* vipLevelLabel = nullptr;
    int figureRole = kFigureRoleFarmer;
    PlayerObj* m_pPlayerObj = nullptr;

    // The eleven marks in declaration order, for building and hiding them together.
    eng::Sprite** statusMarks[11];
    static const char* const kStatusPictures[11];
};
