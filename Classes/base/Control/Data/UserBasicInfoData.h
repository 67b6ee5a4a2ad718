/*
 * Carries one player's profile as plain values from the code that fills it to the code that shows
 * it. Setters store what they are given without checking it and getters return copies, so no call
 * depends on another and range checks fall to the caller. Numbers start at 0 and texts empty, so a
 * field that was never filled looks the same as one filled with 0 or an empty text.
 */
#pragma once
#include "Control/Data/VipState.h"
#include <string>
#include "base/Ref.h"

// A player's gender.
namespace Gender {
// A record whose gender was never set holds 0, which is neither value, so "not Male" does not mean
// Female.
enum : int { Male = 1, Female = 2 };
}
// A phone or Facebook binding flag.
namespace Binding {
enum : int { Bound = 1 };
}

// A player's basic profile as the profile window shows it. Lives only while its reply is handled.
// UserPwd is set only from the log-on profile and never logged or shown.
class UserBasicInfoData : public eng::Ref {
public:
    ~UserBasicInfoData() override = default;

    int getUserId() { return m_UserId; }
    void setUserId(int v) { m_UserId = v; }
    int getNewRegister() { return m_NewRegister; }
    void setNewRegister(int v) { m_NewRegister = v; }
    std::string getUserPwd() { return m_UserPwd; }
    void setUserPwd(std::string v) { m_UserPwd = std::move(v); }
    std::string getNickName() { return m_NickName; }
    void setNickName(std::string v) { m_NickName = std::move(v); }
    int getIconID() { return m_IconID; }
    void setIconID(int v) { m_IconID = v; }
    int getIconFrameID() { return m_IconFrameID; }
    void setIconFrameID(int v) { m_IconFrameID = v; }
    int getGender() { return m_Gender; }
    void setGender(int v) { m_Gender = v; }
    int getVipGrade() { return m_VipGrade; }
    void setVipGrade(int v) { m_VipGrade = v; }
    int getLevel() { return m_Level; }
    void setLevel(int v) { m_Level = v; }
    // Kept as text, so comparing two amounts compares characters: "9" sorts after "10". Convert
    // before ordering or adding.
    std::string getGameCash() { return m_GameCash; }
    void setGameCash(std::string v) { m_GameCash = std::move(v); }
    std::string getGameCash2() { return m_GameCash2; }
    void setGameCash2(std::string v) { m_GameCash2 = std::move(v); }
    std::string getRegisterTime() { return m_RegisterTime; }
    void setRegisterTime(std::string v) { m_RegisterTime = std::move(v); }
    std::string getLastTime() { return m_LastTime; }
    void setLastTime(std::string v) { m_LastTime = std::move(v); }
    std::string getLevelPercent() { return m_LevelPercent; }
    void setLevelPercent(std::string v) { m_LevelPercent = std::move(v); }
    std::string getRegion() { return m_Region; }
    void setRegion(std::string v) { m_Region = std::move(v); }
    int getOfficeLevel() { return m_OfficeLevel; }
    void setOfficeLevel(int v) { m_OfficeLevel = v; }
    std::string getOfficeNick() { return m_OfficeNick; }
    void setOfficeNick(std::string v) { m_OfficeNick = std::move(v); }
    std::string getIconShow() { return m_IconShow; }
    void setIconShow(std::string v) { m_IconShow = std::move(v); }
    // A text here, so it cannot be compared directly with the integer Binding::Bound.
    std::string getBindPhone() { return m_BindPhone; }
    void setBindPhone(std::string v) { m_BindPhone = std::move(v); }
    int getVipStatus() { return m_VipStatus; }
    void setVipStatus(int v) { m_VipStatus = v; }

protected:
    int m_UserId = 0;
    int m_NewRegister = 0;
    std::string m_UserPwd;
    std::string m_NickName;
    int m_IconID = 0;
    int m_IconFrameID = 0;
    int m_Gender = 0;
    int m_VipGrade = 0;
    int m_Level = 0;
    std::string m_GameCash;
    std::string m_GameCash2;
    std::string m_RegisterTime;
    std::string m_LastTime;
    std::string m_LevelPercent;
    std::string m_Region;
    int m_OfficeLevel = 0;
    std::string m_OfficeNick;
    std::string m_IconShow;
    // The default 0 equals VipState::Active, so a record whose status was never set counts as
    // active, not lapsed.
    int m_VipStatus = 0;
    std::string m_BindPhone;
};
