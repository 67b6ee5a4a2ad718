#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"

// A room's play type: the room record's PlayType, the list a room chooser shows, the controller's
// CurRoomType. One family for every sender and reader.
namespace RoomPlay {
enum : int {
    Match = 1,
    Classic = 2,
    Private = 3,
    Wildcard = 4,
};
}  // namespace RoomPlay

// One entry of a room list. Plain and copyable: the current room is a copy of the chosen entry.
class GameRoom {
public:
    virtual ~GameRoom() = default;

    ZQ_PROPERTY(int, GameId)
    ZQ_PROPERTY(int, GZID)
    ZQ_PROPERTY(std::string, Name)
    ZQ_PROPERTY(int, ZoneWin)
    ZQ_PROPERTY(int, Status)
    ZQ_PROPERTY(std::string, Description)
    ZQ_PROPERTY(int, Acount)
    ZQ_PROPERTY(int, PlayerCount)
    ZQ_PROPERTY(int, PlayType)
    ZQ_PROPERTY(int, Multiple)
    ZQ_PROPERTY(int, EnterFortune)
    ZQ_PROPERTY(int, ZoneType)
    ZQ_PROPERTY(int, Invite)
    ZQ_PROPERTY(int, FortuneBase)
    ZQ_PROPERTY(int, PointBase)
    ZQ_PROPERTY(int, LevelMinLimit)
    ZQ_PROPERTY(int, LevelMaxLimit)
    ZQ_PROPERTY(int, PresentBean)
    ZQ_PROPERTY(int, PlayedCount)
    ZQ_PROPERTY(int, TableFee)
    ZQ_PROPERTY(int, RecordCardFalg)
    ZQ_PROPERTY(int, AntiCheatFlag)
    ZQ_PROPERTY(int, LockFlag)
    ZQ_PROPERTY(int, RoomMaxFortune)
    ZQ_PROPERTY(std::string, RoomAwardInfo)
    ZQ_PROPERTY(int, OfficeLevl)
};
