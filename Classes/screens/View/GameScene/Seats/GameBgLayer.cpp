/*
 * Draws one skin picture in the middle of the screen and changes it in place. createView makes the
 * sprite once during init; later changes all go through resetRoomImg, which swaps only the frame,
 * so position and drawing order stay.
 */
#include "View/GameScene/Seats/GameBgLayer.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "Control/Data/UserData.h"
#include "base/Director.h"

GameBgLayer* GameBgLayer::create() {
    GameBgLayer* layer = new GameBgLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool GameBgLayer::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    createView();
    return true;
}

std::string GameBgLayer::skinPath(const std::string& skinName) {
    if (!StringTool::isPlainPictureName(skinName)) return kFallbackSkin;
    return UserData::getChangjPath(skinName, 1);
}

void GameBgLayer::createView() {
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    bgSprite = eng::Sprite::create(skinPath(UserData::getInstance()->getpUsedPicInfo()));
    // init still succeeds without a picture: the layer is then fully transparent and resetRoomImg
    // does nothing.
    if (!bgSprite) return;
    bgSprite->setPosition(vis.width / 2, vis.height / 2);
    addChild(bgSprite, 1);
}

void GameBgLayer::resetRoomImg(std::string skinName) {
    if (!bgSprite) return;
    // This sprite is never added to the layer; it only loads the picture and lends its frame. If
    // loading fails, the former skin stays.
    eng::Sprite* picture = eng::Sprite::create(skinPath(skinName));
    if (picture && picture->getSpriteFrame()) bgSprite->setSpriteFrame(picture->getSpriteFrame());
}

void GameBgLayer::showSelfBg() { resetRoomImg(UserData::getInstance()->getpUsedPicInfo()); }

void GameBgLayer::updateMatchRoomImg() { resetRoomImg(UserData::getInstance()->getpUsedPicInfo()); }
