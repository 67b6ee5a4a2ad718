// Readers of the lobby whose records and windows belong to other features: the first-purchase
// offer's address, and the room and match replies, which the rooms' own readers take.
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Room/RoomLobbyReaders.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/ShopRead.h"

void LobbyScene::parseMediaURL() {
    std::string url;
    long long stamp = 0;
    if (!ShopRead::mediaUrl(url, stamp)) return;
    // One window at a time: the charge result closes the offer by its tag, and a second one stacked
    // under the same tag would stay behind, offering again a purchase that is made only once.
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(LobbyTag::FirstCharge);
    if (FirstChargeLayer* offer = FirstChargeLayer::create(url, stamp)) {
        offer->setPosition(eng::Vec2::ZERO);
        addToRunning(offer, 200, LobbyTag::FirstCharge);
    }
}
void LobbyScene::parseRoomListData() { RoomLobbyReaders::parseRoomListData(); }
void LobbyScene::parseRoomPlayList() { RoomLobbyReaders::parseRoomPlayList(m_roomPlayList); }
void LobbyScene::parseIMatchListResp() { RoomLobbyReaders::parseIMatchListResp(); }
void LobbyScene::parseIMatchLastWinList() { RoomLobbyReaders::parseIMatchLastWinList(); }
void LobbyScene::parseIMatchSignupNotify() { RoomLobbyReaders::parseIMatchSignupNotify(); }
void LobbyScene::parseIMatchSignupResp() { RoomLobbyReaders::parseIMatchSignupResp(); }
void LobbyScene::parseIMatchBeginNotify() { RoomLobbyReaders::parseIMatchBeginNotify(); }
