/*
 * Collects the outcome of one landlord hand: single values for the table, parallel lists for the
 * seats and three raw card lists. The card lists alone need manual ownership, which is why copying
 * is barred and the destructor is written by hand. The strings and vectors free themselves.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

// A seat's result in a hand result (PlayResults): the seat won, else it lost.
constexpr int kHandWon = 1;

// A forward declaration is enough, since the class holds pointers only.
class PokerObject;

// End of a landlord hand. Per-seat lists hold one entry per seat in the message's seat order.
class LordGameOverData : public BaseMessage {
public:
    // Declaring the copy constructor suppresses the implicit default one, so it is asked for here.
    LordGameOverData() = default;
    // A member-wise copy would leave two messages deleting the same lists.
    LordGameOverData(const LordGameOverData&) = delete;  // owns its card lists
    // Assignment would also overwrite the target's list pointers without freeing them.
    LordGameOverData& operator=(const LordGameOverData&) = delete;
    // Clears repeated pointers before deleting, so slots holding A, B, A free A once.
    ~LordGameOverData() override;

    // Three owned card lists; the hand-result reader leaves them null.
    std::vector<PokerObject*>* seatPokers[3] = {nullptr, nullptr, nullptr};

    // Some names differ by little: Fan is one int and Fans a list, BankScore one int and Scores a
    // list.
    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, WinnerUserID)
    ZQ_PROPERTY(std::string, Unit)
    ZQ_PROPERTY(std::string, Data)
    ZQ_PROPERTY(int, ZoneWin)
    ZQ_PROPERTY(int, Multiple)
    ZQ_PROPERTY(std::string, Time)
    ZQ_PROPERTY(int, BankUserID)
    ZQ_PROPERTY(int, BankScore)
    ZQ_PROPERTY(int, BoomCount)
    ZQ_PROPERTY(int, Fan)
    ZQ_PROPERTY(int, FortuneBase)
    ZQ_PROPERTY(int, BigBoomCount)
    ZQ_PROPERTY(int, IsChunTian)
    ZQ_PROPERTY(int, BeanTax)
    ZQ_PROPERTY(int, MagicCount)
    ZQ_PROPERTY_LIST(std::vector<std::string>, MagicNames)
    ZQ_PROPERTY_LIST(std::vector<int>, MagicIDs)
    ZQ_PROPERTY_LIST(std::vector<int>, MagicNums)
    ZQ_PROPERTY_LIST(std::vector<int>, MagicFID)
    ZQ_PROPERTY_LIST(std::vector<std::string>, MagicPic)
    ZQ_PROPERTY(int, Count)
    ZQ_PROPERTY_LIST(std::vector<int>, UserIDs)
    ZQ_PROPERTY_LIST(std::vector<int>, Scores)
    ZQ_PROPERTY_LIST(std::vector<int>, ZoneScore)
    ZQ_PROPERTY_LIST(std::vector<int>, TScores)
    ZQ_PROPERTY_LIST(std::vector<int>, Levels)
    ZQ_PROPERTY_LIST(std::vector<std::string>, Card)
    ZQ_PROPERTY_LIST(std::vector<int>, DLWLs)
    ZQ_PROPERTY_LIST(std::vector<int>, Fans)
    ZQ_PROPERTY_LIST(std::vector<int>, GamePoints)
    ZQ_PROPERTY_LIST(std::vector<int>, TGamePoints)
    ZQ_PROPERTY_LIST(std::vector<std::string>, GameLevelNames)
    ZQ_PROPERTY_LIST(std::vector<int>, AllPlayCounts)
    ZQ_PROPERTY_LIST(std::vector<int>, KeepWins)
    ZQ_PROPERTY_LIST(std::vector<int>, NextKeepWins)
    ZQ_PROPERTY_LIST(std::vector<int>, PlayResults)
    ZQ_PROPERTY_LIST(std::vector<int>, CurrLevel)
    ZQ_PROPERTY_LIST(std::vector<int>, OfficeLevel)
    ZQ_PROPERTY_LIST(std::vector<int>, CurrExp)
    ZQ_PROPERTY_LIST(std::vector<int>, AddExp)
    ZQ_PROPERTY_LIST(std::vector<int>, LevelExp)
    ZQ_PROPERTY_LIST(std::vector<std::string>, LevelDesc)
    ZQ_PROPERTY_LIST(std::vector<int>, KeepWinCount)
    ZQ_PROPERTY(int, ISShare)
};
