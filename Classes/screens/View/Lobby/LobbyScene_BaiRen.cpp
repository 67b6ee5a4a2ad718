// The lobby's reader of the hundred-player entry reply: the table is built from the rest of the
// same reply before the lobby goes.
#include "BaseCore/ZQToast.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "base/Director.h"

void LobbyScene::parseEnterInMsg() {
    SocketClient& s = recvFrame();
    const int result = s.ReadChar();
    const int kind = s.ReadChar();
    if (kind == 2) return;
    if (result == 1) {
        BaiRenBasicScene* scene = BaiRenBasicScene::create();
        if (!scene) return;
        scene->parseEnterInMsg(kind, 1);
        eng::Director::getInstance()->replaceScene(scene);
        return;
    }
    const char* text = result == 9    ? "大人，您金币不足，请充值后再进！"
                       : result == 11 ? "大人，当前房间已达人数上限，请稍后再进！"
                                      : "大人，您上局尚未结束，请在结束上局游戏后再进！";
    ZQToast::makeText(text, 4.0f);
}
