// The lobby's reader of the hundred-player entry reply: the whole reply, enter state included, is
// read before the lobby goes, so that a reply cut short leaves the player in the lobby.
#include "BaseCore/ZQToast.h"
#include "View/Lobby/LobbyKinds.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenRead.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Director.h"

void LobbyScene::parseEnterInMsg() {
    int result = 0, kind = 0;
    if (!bairenread::enterHead(result, kind)) return;
    if (kind == WanRenEntry::Silent) return;
    if (result == WanRenEntry::kEntered) {
        bairenread::EnterState state;
        if (kind == WanRenEntry::WithState && !bairenread::enterState(state)) return;
        BaiRenBasicScene* scene = BaiRenBasicScene::create();
        if (!scene) return;
        scene->parseEnterInMsg(kind, 1, state);
        eng::Director::getInstance()->replaceScene(scene);
        return;
    }
    const char* text = result == WanRenEntry::kNoGold     ? "大人，您金币不足，请充值后再进！"
                       : result == WanRenEntry::kRoomFull ? "大人，当前房间已达人数上限，请稍后再进！"
                                                          : "大人，您上局尚未结束，请在结束上局游戏后再进！";
    ZQToast::makeText(text, 4.0f);
}
