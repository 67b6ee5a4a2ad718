/*
 * Shows a promotion and passes the player on to the success pop-up. createView loads two sprite
 * sheets, fills the frame base's background with the announcement, the reward strip and the
 * confirm button, and keeps the number it was given. Only the confirm handler uses that number, to
 * build LevelUpLayer2 before this window removes itself. Leaving the scene drops both sheets'
 * frames from the shared cache.
 */
#include "View/Office/LevelUpLayer.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "View/Office/LevelUpLayer2.h"
#include "View/Office/OfficeStrip.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace {
constexpr const char* kLevelUpSheet = "res/Images/Lobby/levelUp.plist";
constexpr const char* kGlowSheet = "res/Images/Animation/liuguang.plist";
}  // namespace

LevelUpLayer* LevelUpLayer::create(const std::string& rewards, int number) {
    LevelUpLayer* layer =
        eng::createAutoreleasedWith<LevelUpLayer>([&](LevelUpLayer* l) { return l->init(rewards, number); });
    if (layer) layer->setName("LevelUpLayer");
    return layer;
}

LevelUpLayer::~LevelUpLayer() = default;

bool LevelUpLayer::init(const std::string& rewards, int number) {
    if (!ZQFrameBase::init()) return false;
    // Together with the empty touch handlers in the class and the hidden close button, this leaves
    // the confirm button as the way out of the window.
    setTouchClose(false);
    createView(rewards, number);
    return true;
}

void LevelUpLayer::createView(const std::string& rewards, int number) {
    mNumber = number;
    // Both sheets have to be in the cache before the first sprite is asked for by frame name
    // below.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLevelUpSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGlowSheet);
    mBg = getpBg();
    // Without a background the window stays empty and m_strip stays null, yet init still succeeds,
    // so getStrip can return null.
    if (!mBg) return;
    repicture(mBg, "res/Images/Common/office_up_level_bg.png");
    if (getpClose()) getpClose()->setVisible(false);
    const eng::Size bs = mBg->getContentSize();
    eng::Sprite* title = frame("level_title.png");
    title->setPosition(DP(995, 956));
    mBg->addChild(title);

    UserData* user = UserData::getInstance();
    OfficeStrip::announce(mBg, fmt("level_up_content", "LevelUpLayer",
                                   UserData::getOfficeGradeName(user->getLevel(), user->getOfficeLevel())));
    // The callback captures a bare this. The strip hangs below the window's background, so it
    // belongs to the same node tree as the window it calls.
    m_strip = OfficeStrip::create(rewards, [this](eng::Ref* sender, int type) { listItemClick(sender, type); });
    m_strip->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.47f));
    mBg->addChild(m_strip, 100);

    eng::Label* bottom = label(zqText("level_up_bottom_txt", "LevelUpLayer"), 30, eng::Color3B(186, 124, 43));
    bottom->setPosition(DP(965, 204));
    mBg->addChild(bottom, 100);
    if (ZQTouchSprite* sure = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(LevelUpLayer::onTouchSpritePree))) {
        sure->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sure->setPosition(DP(965, 273));
        mBg->addChild(sure, 100, kSureTag);
        putOnButton(sure, label(zqText("level_up_sure", "LevelUpLayer"), 60, eng::Color3B(88, 17, 32)));
    }
}

void LevelUpLayer::listItemClick(eng::Ref* sender, int eventType) { OfficeStrip::askChosenItem(sender, eventType); }

void LevelUpLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node || node->getTag() != kSureTag) return;
    // The success pop-up is built completely before this window goes. Both use the same levelUp
    // sheet, and this window's onExit removes those frames from the cache, so a pop-up created
    // after the removal, or one that looked up frames later, would depend on loading the sheet
    // again.
    addToRunning(LevelUpLayer2::create(mNumber), 1000);
    // Removal can drop the last reference while this handler is still running; the local one keeps
    // the object alive until the handler returns.
    eng::RefPtr<LevelUpLayer> self(this);
    removeFromParent();
}

void LevelUpLayer::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // No second touch listener: the window's own, added at init, already claims and swallows
    // every touch, so nothing beneath takes a touch while this is open.
}

void LevelUpLayer::onExit() {
    ZQFrameBase::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kLevelUpSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kGlowSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
