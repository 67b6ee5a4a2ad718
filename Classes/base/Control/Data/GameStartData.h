/*
 * Carries everything a table needs to show a hand, whether it is just starting or being resumed:
 * shared values, card texts, and one list for each thing known about a seat. An index names the
 * same seat across the per-seat lists, so the reader must size them alike before filling them. The
 * cards are held as text and the rest as values, so the message owns no card objects and needs no
 * cleanup of its own when it is deleted through BaseMessage.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BaseMessage.h"

// Start or resumption of a hand. The per-seat lists are sized by the reader to the seat count
// and filled by index through their getters.
class GameStartData : public BaseMessage {
public:
    // These two values stand until a reader stores others, so a message without them still has
    // game type 1 and a doubling time of 10. The members come from the property lines below, so
    // renaming a property means renaming it here too.
    GameStartData() {
        m_GameType = 1;
        m_DoubleTime = 10;
    }
    ~GameStartData() override = default;

    // Changing PlayerCount resizes no list, and indexing a vector past its size is undefined. The
    // vector<bool> lists, such as QiangDizhus, hand out proxy objects for their elements, so a
    // bool reference or pointer cannot be bound to one.
    ZQ_PROPERTY(int, GameType)
    ZQ_PROPERTY(int, GameId)
    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, PlayTimeOut)
    ZQ_PROPERTY(int, DoubleTime)
    ZQ_PROPERTY(int, FirstPlayer)
    ZQ_PROPERTY(std::string, Data)
    ZQ_PROPERTY(int, TaskNum4Award)
    ZQ_PROPERTY(int, TaskEachNumAward)
    ZQ_PROPERTY(int, PlayedNum4Award)
    ZQ_PROPERTY(int, FortuneBase)
    ZQ_PROPERTY(int, Laizi)
    ZQ_PROPERTY(std::string, PlayerPoker)
    ZQ_PROPERTY(int, PlayerCount)
    ZQ_PROPERTY(bool, Resume)
    ZQ_PROPERTY_LIST(std::vector<int>, PlayerIds)
    ZQ_PROPERTY_LIST(std::vector<std::string>, PlayerNickNames)
    ZQ_PROPERTY_LIST(std::vector<int>, PlayerIcons)
    ZQ_PROPERTY_LIST(std::vector<int>, pPlayerIconFrames)
    ZQ_PROPERTY_LIST(std::vector<int>, PlayerVips)
    ZQ_PROPERTY_LIST(std::vector<std::string>, PlayerCashs)
    ZQ_PROPERTY_LIST(std::vector<std::string>, EnterCashs)
    ZQ_PROPERTY_LIST(std::vector<std::string>, WinPercent)
    ZQ_PROPERTY_LIST(std::vector<int>, TotalPlay)
    ZQ_PROPERTY_LIST(std::vector<std::string>, Title)
    ZQ_PROPERTY_LIST(std::vector<std::string>, Region)
    ZQ_PROPERTY_LIST(std::vector<int>, Fan)
    ZQ_PROPERTY_LIST(std::vector<int>, OfficeGrade)
    ZQ_PROPERTY_LIST(std::vector<int>, OfficeLevel)
    ZQ_PROPERTY_LIST(std::vector<int>, KeepWin)
    ZQ_PROPERTY_LIST(std::vector<int>, MostKeepWin)
    ZQ_PROPERTY_LIST(std::vector<int>, MaxFan)
    ZQ_PROPERTY_LIST(std::vector<int>, DailyWinTop)
    ZQ_PROPERTY_LIST(std::vector<int>, QuarterWinTop)
    ZQ_PROPERTY_LIST(std::vector<int>, OfficeGradeTop)
    ZQ_PROPERTY_LIST(std::vector<int>, WealthTop)
    ZQ_PROPERTY_LIST(std::vector<int>, VIPTop)
    ZQ_PROPERTY_LIST(std::vector<int>, CharmTop)
    ZQ_PROPERTY_LIST(std::vector<std::string>, BackGround)
    ZQ_PROPERTY_LIST(std::vector<std::string>, IconShowPic)
    ZQ_PROPERTY_LIST(std::vector<int>, VipStatus)
    ZQ_PROPERTY_LIST(std::vector<int>, ZoneKeepWin)
    ZQ_PROPERTY(int, NextPlayUserID)
    ZQ_PROPERTY(int, LordId)
    ZQ_PROPERTY(bool, MingPai)
    ZQ_PROPERTY(int, RecordCardFlag)
    ZQ_PROPERTY(std::vector<int>, RecordCardData)
    ZQ_PROPERTY(std::string, BasePokers)
    ZQ_PROPERTY(int, BankScore)
    ZQ_PROPERTY(int, GameStatus)
    ZQ_PROPERTY(int, LastPlayerID)
    ZQ_PROPERTY(std::string, SoureLastCards)
    ZQ_PROPERTY(std::string, LastPokers)
    ZQ_PROPERTY(int, BoomCount)
    ZQ_PROPERTY(std::string, DiscoverCard)
    ZQ_PROPERTY_LIST(std::vector<bool>, QiangDizhus)
    ZQ_PROPERTY_LIST(std::vector<int>, DoubleScoreFlag)
    ZQ_PROPERTY_LIST(std::vector<bool>, ForbidTalk)
    ZQ_PROPERTY_LIST(std::vector<int>, CardNum)
    ZQ_PROPERTY(int, MatchScoreBase)
    ZQ_PROPERTY_LIST(std::vector<int>, MatchScore)
};
