#include "View/Room/LobbyInviteRecordLayer.h"
#include "2d/SpriteFrameCache.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Room/InviteRecordView.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

namespace {

const InviteRecordView::Style kStyle = {
    "res/Images/Common/CommonNeBg.png",
    false,
    1815,
    808,
    "",
    "",
    "res/Images/Common/CommonNewTitle.png",
    "",
    "GameInviteRecordTitle.png",
    "",
    -1,
    eng::Color3B(255, 225, 84),
    eng::Color3B(229, 212, 134),
    350,
    {700, 1110, 1505},
    48,
    eng::Color3B(212, 193, 134),
    {490, 895, 1290},
    eng::Color3B(204, 159, 87),
    eng::Color3B(233, 216, 149),
    false,
};

}  // namespace

std::string LobbyInviteRecordLayer::scoreText(int score) { return InviteRecordView::scoreText(score); }

LobbyInviteRecordLayer* LobbyInviteRecordLayer::createWithData(RoomPlayListStruct record) {
    auto* w = new LobbyInviteRecordLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->createView(record);
    w->autorelease();
    return w;
}

bool LobbyInviteRecordLayer::init() {
    if (!initMiddleFrame()) return false;
    setTouchClose(false);
    return true;
}

void LobbyInviteRecordLayer::createView(RoomPlayListStruct record) {
    InviteRecordView::build(*this, record, kStyle, [this, &record](int hand) { return createItem(record, hand); });
}

eng::ui::Widget* LobbyInviteRecordLayer::createItem(RoomPlayListStruct record, int hand) {
    return InviteRecordView::handRow(record, hand, kStyle);
}

void LobbyInviteRecordLayer::close(eng::Ref*) {
    removeFromParent();
    // At a private room's table the end of the series follows; anywhere else this does nothing.
    GameLogicManager::getInstance()->InviteRecordCloseCallBack();
}

void LobbyInviteRecordLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void LobbyInviteRecordLayer::onExit() {
    ZQFrameBase::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(InviteRecordView::kInviteSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
