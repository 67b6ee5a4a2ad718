#pragma once
#include <map>
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BackpackDataStruct.h"
#include "Control/Data/FlashMsg.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/GuildInfoStruct.h"
#include "Control/Data/MagicUseInfo.h"
#include "Control/Data/MyGuildInfoStruct.h"
#include "Control/Data/SignInContinuousStruct.h"
#include "Control/Data/SignInDayStruct.h"
#include "Control/Data/TeQuanCardData.h"
#include "Control/Data/TimeLineStruct.h"
#include "base/Ref.h"
#include "base/RefVector.h"

// Item-kind number used to look props up.
typedef int FID;

// The signed-in player's state: one object for the whole run, never saved.
class UserData : public eng::Ref {
public:
    static UserData* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one with the defaults.
    static void destroyInstance();

    UserData();
    ~UserData() override;

    ZQ_PROPERTY(long long, pEnterEnterBackgroundTime)
    ZQ_PROPERTY(bool, pIsMyGameRetina)
    ZQ_PROPERTY(std::string, WinPrecent)
    ZQ_PROPERTY(int, TotalPlay)
    ZQ_PROPERTY(bool, pIsTelLogin)
    ZQ_PROPERTY(std::string, pLoginTelNum)
    ZQ_PROPERTY(bool, pIsLoginInSign)
    ZQ_PROPERTY(bool, IsInGuide)
    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(std::string, UserPwd)
    ZQ_PROPERTY(std::string, Nickname)
    ZQ_PROPERTY(int, IconID)
    ZQ_PROPERTY(int, IconFrameID)
    ZQ_PROPERTY(int, Gender)
    ZQ_PROPERTY(int, VipGrade)
    ZQ_PROPERTY(int, Level)
    ZQ_PROPERTY(std::string, GameGold)
    ZQ_PROPERTY(std::string, GameDiamond)
    ZQ_PROPERTY(std::string, RegisterTime)
    ZQ_PROPERTY(std::string, LastTime)
    ZQ_PROPERTY(std::string, LevelPercent)
    ZQ_PROPERTY(std::string, Region)
    ZQ_PROPERTY(int, OfficeLevel)
    ZQ_PROPERTY(std::string, OfficeNick)
    ZQ_PROPERTY(int, BindTelephone)
    ZQ_PROPERTY(int, BindFacebook)
    ZQ_PROPERTY(std::string, FbName)
    ZQ_PROPERTY(int, NewRegister)
    ZQ_PROPERTY(std::string, BindMdnHint)
    ZQ_PROPERTY(std::string, PlayLimit)
    ZQ_PROPERTY(int, VipStatus)
    ZQ_PROPERTY(int, AdStatus)
    ZQ_PROPERTY(bool, PlayFlag)
    ZQ_PROPERTY(int, FirstCharge)

    // The statistics records hold a reference: a different record is retained, the old released.
protected:
    GameInfoData* m_GameInfoHappy = nullptr;
    GameInfoData* m_GameInfoLaiZi = nullptr;
    GameInfoData* m_GameInfoRank = nullptr;

public:
    virtual GameInfoData* getGameInfoHappy() const { return m_GameInfoHappy; }
    virtual void setGameInfoHappy(GameInfoData* info);
    virtual GameInfoData* getGameInfoLaiZi() const { return m_GameInfoLaiZi; }
    virtual void setGameInfoLaiZi(GameInfoData* info);
    virtual GameInfoData* getGameInfoRank() const { return m_GameInfoRank; }
    virtual void setGameInfoRank(GameInfoData* info);

    ZQ_PROPERTY(bool, pModifyUserUi)
    ZQ_PROPERTY(int, MoneyNum)
    ZQ_PROPERTY(int, MoneyType)
    ZQ_PROPERTY(std::string, BigHornCont)
    ZQ_PROPERTY(bool, pNewFlag)
    ZQ_PROPERTY(bool, pNewActivity)
    ZQ_PROPERTY(bool, pFristUp)
    ZQ_PROPERTY(bool, pNoSingle)
    ZQ_PROPERTY(std::string, pUsedPicInfo)
    ZQ_PROPERTY(std::string, pIconShowPic)
    ZQ_PROPERTY(bool, IsShowBrokeHelp)
    ZQ_PROPERTY(bool, IsTequan)
    ZQ_PROPERTY(bool, IsFund)
    ZQ_PROPERTY(std::string, ShareImg)
    ZQ_PROPERTY(int, BaiRenShare)
    ZQ_PROPERTY(bool, IsHaveDailyFinfished)

public:
    // Wall-clock time in whole seconds.
    static long long getSystemTime();
    // Monotonic time in whole seconds (keeps counting while the device sleeps, ignores clock
    // changes): what durations are measured with, such as the age of enterBackgroundTick.
    static long long getMonotonicTime();

    // Notes the moment the application goes to the background.
    void setEnterBackTime();

    // Releases and clears the ordinary and wildcard statistics; the ranked one stays.
    void deleteUserGameInfo();

    // Named countdowns. The screens own the ticking; these only store, decrement and remove.
    bool applyHandleSchduleTime(const std::string& key, int seconds, bool flag);
    void updateTimeLine(const std::string& key);
    TimeLineStruct getCurTimeOfTimeLine(const std::string& key) const;
    int deleteTimeLineByKey(const std::string& key);
    // Takes the time spent in the background off every countdown; 0 when there is none.
    int modifyTimeLineOnEnterForeground();

    // Grade, VIP and picture names.
    static std::string getOfficeGradeName(int grade, int flag);
    static std::string getOfficeGradePic(int grade, int flag);
    static std::string getVipIconName(int vipGrade);
    static std::string getHeadFramePic(int frameId);
    static std::string getChangjPath(const std::string& name, int kind);
    static std::string getVipPic(int vipGrade);

    // The broadcast queue, by copy; the records' references are managed by who adds and removes.
    std::vector<FlashMsg*> getFlashMsgList() const { return flashMsgVector; }
    void setFlashMsgList(const std::vector<FlashMsg*>& list) { flashMsgVector = list; }

    // First prop of that item kind, or null. Valid until the list is refilled.
    BackpackDataStruct* getMagicByFID(FID fid);
    MagicUseInfo* getMagicUseInfoByFID(FID fid);

    // Set on going to the background and on every return; the network step waits 2 s after
    // enterBackgroundTick (a getMonotonicTime() value) before it runs again.
    bool enterBackgroundFlag = false;
    long long enterBackgroundTick = 0;
    bool isCommonSheetLoaded = false;
    std::map<std::string, TimeLineStruct> timeLineMap;

    std::vector<SignInContinuousStruct> continuousArrVector;
    std::vector<SignInDayStruct> signInDayVector;
    std::vector<BackpackDataStruct> backpackVector;
    // The guild state. The player-state code knows each field by a second name, given with it.
    // The last guild command sent, written by the command writer so that each reply knows what it
    // answers.
    int lastGuildOp = 0;    // the player-state code calls this `guildCommandCode`
    int lastGuildArg1 = 1;  // the player-state code calls this `guildCommandArg1`
    int lastGuildArg2 = 0;  // the player-state code calls this `guildCommandArg2`
    int lastGuildArg3 = 0;  // the player-state code calls this `guildCommandValue`
    int guildListTotal = 0;  // the player-state code calls this `guildListCount`
    // Set by a guild command of the player; each lets one automatic refresh of its kind go out.
    bool guildMemberRefreshMark = false;
    bool guildInfoRefreshMark = false;
    std::vector<GuildInfoStruct> guildList;  // the player-state code calls this `guildInfoVector`
    MyGuildInfoStruct myGuild;               // the player-state code calls this `guildInfo`
    std::vector<BackpackDataStruct> magicVector;
    std::vector<MagicUseInfo> magicUseVector;
    eng::Vector<TeQuanCardData*> teQuanCardVector;

private:
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    std::vector<FlashMsg*> flashMsgVector;
    // Monotonic moment of the last setEnterBackTime(); what the countdown correction measures from.
    double m_enterBackMonotonic = 0;
    bool m_hasEnterBackMonotonic = false;
};
