/*
 * Builds and runs the card that congratulates the winner of a match, with a button to apply for
 * friendship. createWithData fills the card from one data row, and showView then makes it visible
 * and starts taking touches. The row is not kept: only the user id is stored, and the button's
 * handler sends the request with it.
 */
#include "View/GameScene/Effects/ChampionLayer.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/FriendData.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/Social/FriendKinds.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

namespace {

// The fallback is returned without being checked, so it must name a picture that ships with the
// game.
std::string fileOr(const std::string& file, const char* fallback) {
    return eng::FileUtils::getInstance()->isFileExist(file) ? file : fallback;
}

}  // namespace

ChampionLayer* ChampionLayer::createWithData(FriendData* row) {
    ChampionLayer* card = new ChampionLayer();
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    // A null row does not fail the creation: createView returns at once and the caller gets a card
    // without this content.
    card->createView(row);
    card->autorelease();
    return card;
}

void ChampionLayer::onEnter() {
    eng::LayerColor::onEnter();
    // Drops only cached textures that nothing else references; pictures still in use stay loaded.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void ChampionLayer::onExit() {
    ZQFrameBase::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Claims every touch, which together with the swallowing listener from showView keeps taps from
// reaching what lies behind the card.
bool ChampionLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void ChampionLayer::createView(FriendData* row) {
    if (!row) return;
    // Stored before the background check, since the button handler needs it long after the row may
    // be gone.
    championUserId = row->getmUserId();
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    bg->setPosition(vis.width * 0.5f, vis.height * 0.55f);
    EffectTimeline::showPicture(bg, "res/Images/GameScene/match_award_bg.png");
    if (ZQTouchSprite* close = getpClose()) close->setPosition(DP(1245, 708));
    // The frame id arrives as text. If no picture file exists for it, the default office frame is
    // used.
    const int frameId = StringTool::stringToint(row->getm_IconFramePic());
    if (eng::Sprite* frame = eng::Sprite::create(
            fileOr(UserData::getHeadFramePic(frameId), "res/Images/character/head/office_frame_0.png"))) {
        frame->setPosition(DP(630, 681));
        bg->addChild(frame, 1);
        if (eng::Sprite* h = eng::Sprite::create(ProfileRules::headPicture(row->getmUserIconId()))) {
            // The head is a child of the frame, so it is placed in the frame's own coordinates and
            // appears only if the frame could be made. At a frame height of 200 it sits at 114, a
            // little above the middle.
            h->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height * 0.57f);
            frame->addChild(h);
        }
    }
    // The nickname is the server's text, shown as a plain label.
    eng::Label* words =
        eng::Label::createWithSystemFont("恭喜" + row->getmUserNickName() + "获得了本场比赛第一名", kFont, D(50));
    words->setColor(eng::Color3B(229, 212, 134));
    words->setPosition(DP(635, 368));
    words->setName("congratulation");
    bg->addChild(words, 1);
    if (ZQTouchSprite* add = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(ChampionLayer::onTouchSpritePree))) {
        add->setPosition(DP(631, 76));
        // The tag is what onTouchSpritePree recognises the button by, so the two must change
        // together.
        bg->addChild(add, 100, kAddFriendTag);
        eng::Label* label = eng::Label::createWithTTF("添加好友", kFont, D(45));
        label->setColor(eng::Color3B(88, 17, 1));
        label->setPosition(add->getContentSize().width / 2, add->getContentSize().height / 2);
        add->addChild(label);
    }
}

// Call once per card, as each call registers another listener. Scene graph priority ties the
// listener to this node, which is why the lambda may capture the bare pointer.
void ChampionLayer::showView() {
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setVisible(true);
}

void ChampionLayer::onTouchSpritePree(eng::Ref* sender) {
    // The cast gives null for a null sender or one that is not a node, and the press is then
    // ignored.
    auto* b = dynamic_cast<eng::Node*>(sender);
    if (b && b->getTag() == kAddFriendTag)
        MsgCommonRequest::sendBuddyInfoReq(FriendOp::Apply, championUserId, 0, 0, "");
}

// Removal can destroy the card, so callers must not use it afterwards unless they hold a
// reference.
void ChampionLayer::close(eng::Ref*) { removeFromParentAndCleanup(true); }
