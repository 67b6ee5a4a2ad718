#include "View/Office/OfficeLayer.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "Control/Net/MsgLobbyRequest.h"
#include "Control/ZQDataManager.h"
#include "View/Room/RoomListLayer.h"

void openOfficeRoomList(eng::Node* office, int playType) {
    if (office) office->removeChildByTag(1001);
    if (!ZQDataManager::getInstance()->m_gameZone.getGameRooms(playType)) {
        MsgLobbyRequest::requestRoomDatas(1001, playType);
        return;
    }
    if (playType != 2 && playType != 4) return;
    if (RoomListLayer* chooser = RoomListLayer::create(playType)) {
        chooser->setPosition(eng::Vec2::ZERO);
        addToRunning(chooser, 200, LobbyTag::RoomList);
    }
}
