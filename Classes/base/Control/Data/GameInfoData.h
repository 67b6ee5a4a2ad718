/*
 * Gathers one player's results for one game and play type, such as points, titles, wins and board
 * places, in a reference-counted record that does no computing of its own.
 */
#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

// A player's statistics of one play type.
class GameInfoData : public eng::Ref {
public:
    ~GameInfoData() override = default;
    virtual bool init() { return true; }

    // WinPercent and MaxWinCash are text, so they need parsing before any arithmetic, unlike the
    // int totals beside them.
    ZQ_PROPERTY(int, UserID)
    ZQ_PROPERTY(int, GameID)
    ZQ_PROPERTY(int, PlayType)
    ZQ_PROPERTY(int, Point)
    ZQ_PROPERTY(std::string, Title)
    ZQ_PROPERTY(std::string, WinPercent)
    ZQ_PROPERTY(int, TotalWin)
    ZQ_PROPERTY(int, TotalPlay)
    ZQ_PROPERTY(std::string, ThreePoint)
    ZQ_PROPERTY(std::string, ThreeTitle)
    ZQ_PROPERTY(int, KeepWin)
    ZQ_PROPERTY(int, MaxFan)
    ZQ_PROPERTY(std::string, MaxWinCash)
    ZQ_PROPERTY(int, Charm)
    ZQ_PROPERTY(int, DailyWinTop)
    ZQ_PROPERTY(int, QuarterWinTop)
    ZQ_PROPERTY(int, OfficeGradeTop)
    ZQ_PROPERTY(int, WealthTop)
    ZQ_PROPERTY(int, VipTop)
    ZQ_PROPERTY(int, CharmTop)
};
