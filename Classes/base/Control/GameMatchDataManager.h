/*
 * Keeps the state of one match as plain fields behind getters and setters, in a single object made
 * on first use. The setters store what they are given without a range check, and no field is
 * worked out from another, so code that changes one must also set those that depend on it. Text
 * getters return copies, which stay valid after a reset or after the object is destroyed.
 */
#pragma once
#include <string>

// How a match is won (its win type): by its fortune, which the match views show in coins, or not
// (the sign-up confirmation then adds its own line).
namespace MatchWin {
// Unscoped and based on int, so a value passes to setWinType(), which takes a short, without a
// cast.
enum : int { Fortune = 0, NoFortune = 1 };
}  // namespace MatchWin

// The match being played.
class GameMatchDataManager {
public:
    // Gives the same pointer until destroyInstance() runs; after that a kept pointer dangles and
    // must be fetched again.
    static GameMatchDataManager* getInstance();
    // Tests start from the defaults.
    static void destroyInstance();
    virtual ~GameMatchDataManager() = default;

    int getMatchId() const { return m_MatchId; }
    void setMatchId(int v) { m_MatchId = v; }
    int getInstId() const { return m_InstId; }
    void setInstId(int v) { m_InstId = v; }
    short getStatus() const { return m_Status; }
    void setStatus(short v) { m_Status = v; }
    int getPoint() const { return m_Point; }
    void setPoint(int v) { m_Point = v; }
    int getRank() const { return m_Rank; }
    void setRank(int v) { m_Rank = v; }
    std::string getDesc() const { return m_Desc; }
    void setDesc(const std::string& v) { m_Desc = v; }
    short getCurPart() const { return m_CurPart; }
    void setCurPart(short v) { m_CurPart = v; }
    short getCurSet() const { return m_CurSet; }
    void setCurSet(short v) { m_CurSet = v; }
    short getCurPlay() const { return m_CurPlay; }
    void setCurPlay(short v) { m_CurPlay = v; }
    std::string getPartName() const { return m_PartName; }
    void setPartName(const std::string& v) { m_PartName = v; }
    int getPlayerCount() const { return m_PlayerCount; }
    void setPlayerCount(int v) { m_PlayerCount = v; }
    short getMatchType() const { return m_MatchType; }
    void setMatchType(short v) { m_MatchType = v; }
    short getPartCount() const { return m_PartCount; }
    void setPartCount(short v) { m_PartCount = v; }
    short getRemainTable() const { return m_RemainTable; }
    void setRemainTable(short v) { m_RemainTable = v; }
    short getSelCount() const { return m_SelCount; }
    void setSelCount(short v) { m_SelCount = v; }
    short getAllSelCount() const { return m_AllSelCount; }
    void setAllSelCount(short v) { m_AllSelCount = v; }
    short getOutType() const { return m_OutType; }
    void setOutType(short v) { m_OutType = v; }
    int getStopCount() const { return m_StopCount; }
    void setStopCount(int v) { m_StopCount = v; }
    int getPromotionCount() const { return m_PromotionCount; }
    void setPromotionCount(int v) { m_PromotionCount = v; }
    std::string getPromotionNumStr() const { return m_PromotionNumStr; }
    void setPromotionNumStr(const std::string& v) { m_PromotionNumStr = v; }
    int getEnterFortune() const { return m_EnterFortune; }
    void setEnterFortune(int v) { m_EnterFortune = v; }
    short getWinType() const { return m_WinType; }
    void setWinType(short v) { m_WinType = v; }

    // Back to the defaults, the win type kept.
    void clearCurMatchData();

private:
    // getInstance() and the temporary in clearCurMatchData() both use this constructor, so the
    // initializers below serve as first values and as reset values alike. A new field needs an
    // initializer here to be reset properly.
    GameMatchDataManager() = default;
    int m_MatchId = 0;
    int m_InstId = 0;
    short m_Status = 0;
    int m_Point = 0;
    int m_Rank = 0;
    std::string m_Desc;
    short m_CurPart = 0;
    short m_CurSet = 0;
    short m_CurPlay = 0;
    std::string m_PartName;
    int m_PlayerCount = 0;
    short m_MatchType = 0;
    short m_PartCount = 0;
    short m_RemainTable = 0;
    short m_SelCount = 0;
    short m_AllSelCount = 0;
    // The one number that does not start at 0: a cleared record reads 2 here.
    short m_OutType = 2;
    int m_StopCount = 0;
    int m_PromotionCount = 0;
    std::string m_PromotionNumStr;
    int m_EnterFortune = 0;
    // The default equals MatchWin::Fortune. Once set to 1, it still reads 1 after
    // clearCurMatchData(), while the other fields fall back.
    short m_WinType = 0;
};
