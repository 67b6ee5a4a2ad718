#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"

// One entry of a match list. Plain and copyable: the current match is a copy of an entry.
class MatchRoom {
public:
    virtual ~MatchRoom() = default;

    ZQ_PROPERTY(int, GameId)
    ZQ_PROPERTY(std::string, CurTime)
    ZQ_PROPERTY(int, MatchID)
    ZQ_PROPERTY(int, Matchtype)
    ZQ_PROPERTY(int, BeginType)
    ZQ_PROPERTY(int, MatchPartCount)
    ZQ_PROPERTY(std::string, MatchName)
    ZQ_PROPERTY(int, Hot)
    ZQ_PROPERTY(std::string, MatchTime)
    ZQ_PROPERTY(std::string, SignupTerm)
    ZQ_PROPERTY(int, SignupPlayer)
    ZQ_PROPERTY(int, SignupFlag)
    ZQ_PROPERTY(long long, WaitTime)
    ZQ_PROPERTY(int, IntervalTime)
    ZQ_PROPERTY(int, TicketFID)
    ZQ_PROPERTY(int, CurPlayingPlayer)
    ZQ_PROPERTY(int, TableFee)
    ZQ_PROPERTY(int, EntryFortune)
    ZQ_PROPERTY(int, BaseFan)
    ZQ_PROPERTY(int, WinType)
};
