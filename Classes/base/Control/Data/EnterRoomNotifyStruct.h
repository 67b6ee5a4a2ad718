#pragma once
#include <array>
#include <string>

// A player entering a private room (the enter-room notice), handed over by value.
struct EnterRoomNotifyStruct {
    int GamezoneID = 0;
    int RoomID = 0;
    int SeatID = 0;  // the entering player's seat number, 1 to 3
    int UserID = 0;  // below 1 the record is ignored
    int UserType = 0;
    std::string UserName;
    int Vip = 0;
    int IconID = 0;
    int IconFrameID = 0;
    std::string gamecash;
    std::string winPercent;
    int totalPlay = 0;
    std::string title;
    std::string region;
    short status = 0;  // 1 ready
    int invitePoints = 0;
    int officeGrade = 0;
    int officeLevel = 0;
    std::array<int, 8> furtherNumbers{};  // the first from 16 bits, the others 32; kept, not used
    std::string backGround;
    std::string iconShowPic;
};
