#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/NetRecvExecute.h"

// What the sources of the global readers share: short ways to the game state, the common-event
// record and the readers of the private-room and table kinds. Only the NetRecvExecute sources
// include this; every reader reads the frame being dispatched through the reading kit
// (FrameRead.h) into a record and acts only on one read whole.

class GameStartData;
namespace eng {
class UserDefault;
}

namespace netrecv {

int sceneType();
int ownUserId();
eng::UserDefault* defaults();
int toInt(const std::string& s);
// Stops the running scene's update (and with it its receive step) and goes to the loading scene.
void switchToTable();

// The first seven fields of a private room's description ("," separated), as the game resume and
// the private-room resumption carry them: zone, room, host, password, cash type, cash, play type.
void applyPrivateRoomHead(const std::vector<std::string>& fields);

// One common event (Msg::CommonEvent): the seven fields, read before anything else happens.
struct CommonEvent {
    int userID = 0;
    int EventType = 0;
    int Parameter1 = 0;
    std::string Parameter2;
    int Parameters3 = 0;
    int Parameters4 = 0;
    std::string Parameter5;
};
using EventReader = void (*)(NetRecvExecute& receiver, const CommonEvent& e);

// The two global messages that the dispatch reads beyond a handler of the class: the bye, then its
// console line; the table prop information's store head, then the props at the table.
void readMatchBye(NetRecvExecute& receiver, int type);
void readTablePropInformation(NetRecvExecute& receiver, int type);

// The head that the backpack list and the table prop information share: user id, game id, store.
struct StoreHead {
    int userId = 0;
    int gameId = 0;
    int storeId = 0;
};
StoreHead readStoreHead();
// The store of the card table's props.
constexpr int kTablePropStore = 1004;

// Kinds of private-room invitations and of the card table.
void eventBroadcastInvitation(NetRecvExecute& receiver, const CommonEvent& e);
void eventInvitationSent(NetRecvExecute& receiver, const CommonEvent& e);
void eventInvitedPlayerResumed(NetRecvExecute& receiver, const CommonEvent& e);
void eventPrivateRoomResume(NetRecvExecute& receiver, const CommonEvent& e);
void eventMatchNotice(NetRecvExecute& receiver, const CommonEvent& e);
void eventBottomCardShown(NetRecvExecute& receiver, const CommonEvent& e);
void eventInGameAward(NetRecvExecute& receiver, const CommonEvent& e);

}  // namespace netrecv
