/*
 * Builds a share card over the common window frame and looks after the node hidden behind it. Both
 * create forms go through begin, which hides that node and draws the parts common to them, and
 * then fill the middle with either the description background or a framed picture. The card sprite
 * made in createView must exist before those last steps, because they add their nodes to it.
 * Leaving the scene undoes the hiding and releases the sheet.
 */
#include "View/Rank/ShareLayer.h"
#include <cmath>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/ZQTouchSprite.h"
#include "View/Rank/ShareCardKit.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

ShareLayer* ShareLayer::create(eng::Node* hidden) {
    return eng::createAutoreleasedWith<ShareLayer>([&](ShareLayer* c) { return c->init(hidden); });
}

ShareLayer* ShareLayer::create(const std::string& picture, eng::Node* hidden) {
    return eng::createAutoreleasedWith<ShareLayer>([&](ShareLayer* c) { return c->init(picture, hidden); });
}

ShareLayer::~ShareLayer() = default;

// Runs the frame's own init first, so a failure there returns before the caller's node has been
// hidden.
bool ShareLayer::begin(eng::Node* hidden) {
    if (!ZQFrameBase::init()) return false;
    if (hidden) {
        m_hidden = hidden;
        hidden->setVisible(false);
    }
    createView();
    return true;
}

bool ShareLayer::init(eng::Node* hidden) {
    if (!begin(hidden)) return false;
    addDesBg();
    return true;
}

bool ShareLayer::init(const std::string& picture, eng::Node* hidden) {
    if (!begin(hidden)) return false;
    addShareImg(picture);
    return true;
}

void ShareLayer::createView() {
    // The frames of this sheet must be loaded before the sprites below ask for them by name;
    // onExit removes them again.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::Sprite* bg = getpBg();
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (ZQTouchSprite* close = getpClose()) {
        close->loadTextureNormal("Common2Close.png", eng::ui::Widget::TextureResType::PLIST);
        close->setPosition(DP(1820, 810));
    }
    m_card = picture("res/Images/Common/CommonShareBg.png");
    m_card->setPosition(DP(960, 408));
    m_card->setName("card");
    bg->addChild(m_card, 1);
    ShareCardKit::addQrCode(m_card, 10);
    if (ZQTouchSprite* share = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                        zq_press_selector(ShareLayer::onBtnShare))) {
        share->setPosition(eng::Vec2(m_card->getContentSize().width * 0.5f, D(-64)));
        share->setVisible(false);
        putOnButton(share, label("分 享", 60, eng::Color3B(88, 17, 1)));
        m_card->addChild(share, 1);
    }
    showPlayerInfo();
}

void ShareLayer::showPlayerInfo() { ShareCardKit::addPlayerBlock(m_card, {"昵称： %s", 0.82f, 2, 156, {113, 70, 28}, 0, 100, true}); }

void ShareLayer::addDesBg() {
    eng::Sprite* description = picture("res/Images/Common/CommonShareCBg.png");
    description->setPosition(DP(979, 416));
    description->setName("description");
    m_card->addChild(description, 1);
}

// Fills the card with the picture from the file, or falls back to the description background so
// that the middle is not left empty.
void ShareLayer::addShareImg(const std::string& file) {
    // The capture replaces the file under the same name: the cache must not hand back the last one.
    eng::Director::getInstance()->getTextureCache()->removeTextureForKey(file);
    eng::Sprite* shot = eng::FileUtils::getInstance()->isFileExist(file) ? eng::Sprite::create(file) : nullptr;
    // A missing picture counts as width 0. The check below turns away widths under 1 and heights
    // of 0, which would otherwise be divisors in the scaling.
    const float width = shot ? std::floor(shot->getContentSize().width) : 0;
    if (!shot || width < 1 || shot->getContentSize().height <= 0) {
        eng::log("ShareLayer: the share picture %s is missing, the description is shown", file.c_str());
        addDesBg();
        return;
    }
    eng::Scale9Sprite* frameBox = eng::Scale9Sprite::createWithSpriteFrameName("shareSprFrame.png");
    if (!frameBox) frameBox = eng::Scale9Sprite::create();
    frameBox->setContentSize(DS(968, 548));
    frameBox->setPosition(DP(998, 363));
    frameBox->setName("pictureFrame");
    m_card->addChild(frameBox, 5);
    shot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The axes are scaled separately to fill 964 by 544, so other proportions are stretched. A
    // picture of 1928 by 1088 gets 0.5 on both.
    shot->setScaleX(kPictureWidth / width);
    shot->setScaleY(kPictureHeight / shot->getContentSize().height);
    shot->setPosition(DP(998, 363));
    shot->setName("picture");
    m_card->addChild(shot, 5);
}

void ShareLayer::onBtnShare(eng::Ref*) {
    // The screenshot is requested first, and shareDt is scheduled to follow 0.1 seconds later.
    FactoryTools::saveScreenshot();
    scheduleOnce(&ShareLayer::shareDt, 0.1f);
}

void ShareLayer::onEnter() { eng::LayerColor::onEnter(); }

void ShareLayer::onExit() {
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // A node its owner took away meanwhile stays as the owner left it.
    if (m_hidden && m_hidden->getParent()) m_hidden->setVisible(true);
    // Letting go of the reference here ends the card's hold on the node and keeps a second exit
    // from showing it again.
    m_hidden = nullptr;
}
