#pragma once
#include <string>

class GameRoom;

// Game-room requests.
class MsgGameCommonRequest {
public:
    virtual ~MsgGameCommonRequest() = default;

    // 6.1.4; with a room, the room first becomes the data manager's current room.
    static void enterGame(GameRoom* room, const std::string& mode, bool guided);
    static void sendLeaveGame();                              // 6.1.2
    static void sendSubstituteRequest(int mode, int reason);  // 6.1.15
    static void sendChatRequest(const std::string& nickname, int kind, int b, int c,
                                const std::string& phrase);  // 6.1.14
    static void sendItemUseReq(int item, int targetUserId);  // 17.3.10
    static void sendContinueGame();                          // 6.1.11
    static void sendQuickStartGame();                        // 6.1.6
};
