#pragma once
#include <string>

class GameRoom;

// Game-room requests.
class MsgGameCommonRequest {
public:
    virtual ~MsgGameCommonRequest() = default;

    // Msg::EnterGame; with a room, the room first becomes the data manager's current room.
    static void enterGame(GameRoom* room, const std::string& mode, bool guided);
    static void sendLeaveGame();                              // Msg::LeaveGame
    static void sendSubstituteRequest(int mode, int reason);  // Msg::Substitute
    static void sendChatRequest(const std::string& nickname, int kind, int b, int c,
                                const std::string& phrase);  // Msg::GameChat
    static void sendItemUseReq(int item, int targetUserId);  // Msg::UseItem
    static void sendContinueGame();                          // Msg::ContinueGame
    static void sendQuickStartGame();                        // Msg::QuickStart
};
