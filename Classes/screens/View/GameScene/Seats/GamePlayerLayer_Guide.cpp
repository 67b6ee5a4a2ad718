/*
 * Leads the player through a hand with timed guide windows and a spotlight on single buttons, and
 * marks the super-double button with stock or price. createGuideView() shows a window tagged 0, 1
 * or 2 and starts closeFirst(), which lowers guideSeconds every second; the window's button and
 * the end of the count both lead to closeFirstGuide(). That method picks the next step by the tag:
 * 0 leads to the spotlight on m_lJiaoDiZhu, 2 to the last window, made by showGuideOver(). The
 * windows share one name and one counter, so they are built to follow each other, not to run side
 * by side.
 */
#include "2d/ActionInterval.h"
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/LayerColor.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CoverDimLayer.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "base/Director.h"

namespace {

// closeFirst() finds the button by this tag and its label by the name "timeDes"; both must match
// what addHostessAndButton() sets.
constexpr int kGuideButtonTag = 101;
// showjiabeiHelp() finds its earlier marks by this tag and the next, to take them off before
// adding a new one.
constexpr int kBadgeTag = 1010102;
constexpr int kPriceTag = 1010103;
// Key for both lookups in showjiabeiHelp(): the rule for using the item and the player's stock of
// it.
constexpr int kSuperDoubleItem = 10011118;

const TextSection kGuideTexts{"GameScene"};
std::string timeText(int seconds) {
    return ZQXMLManager::getInstance()->formatZQString("g_Game_Guide_Time", "GameScene", seconds);
}

// A guide window on its picture, not yet shown: no close button, deaf to touches outside.
ZQFrameBase* guideWindow(const char* picture) {
    ZQFrameBase* window = eng::createAutoreleased<ZQFrameBase>();
    if (!window) return nullptr;
    if (eng::Sprite* bg = window->getpBg()) EffectTimeline::showPicture(bg, picture);
    if (window->getpClose()) window->getpClose()->setVisible(false);
    window->setTouchClose(false);
    // closeFirst() and closeFirstGuide() look the window up by this name; without it the count
    // would run out and the window would stay.
    window->setName(GamePlayerLayer::kGuideWindowName);
    return window;
}

// A window without a background carries the content itself. closeFirst() makes the same choice and
// has to, or it would search the wrong node for the button.
eng::Node* contentOf(ZQFrameBase* window) {
    return window->getpBg() ? static_cast<eng::Node*>(window->getpBg()) : static_cast<eng::Node*>(window);
}

// The hostess who speaks the guide, and the button that closes it showing the seconds left.
void addHostessAndButton(eng::Node* bg, GamePlayerLayer* layer, int seconds) {
    if (PlayerObj* hostess = PlayerObj::create(kPlayerObjGirl, "", true, 1.0f)) {
        hostess->setPosition(DP(185, 338));
        hostess->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        hostess->play("puting_01", true, -1, -1);
        bg->addChild(hostess, 1000);
    }
    if (ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", layer, zq_press_selector(GamePlayerLayer::closeFirstGuide))) {
        button->setPosition(DP(963, 65));
        bg->addChild(button, 4, kGuideButtonTag);
        eng::Label* time = eng::Label::createWithTTF(timeText(seconds), kFont, D(60));
        time->setName("timeDes");
        time->setColor(eng::Color3B(103, 0, 20));
        const eng::Size b = button->getContentSize();
        time->setPosition(b.width / 2, b.height / 2);
        button->addChild(time);
    }
}

// Dims the whole screen but for a small window onto the table menu at the top edge.
eng::Node* menuSpotlight() {
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    eng::DrawNode* hole = eng::DrawNode::create();
    const eng::Vec2 corners[4] = {eng::Vec2(0, 110), eng::Vec2(120, 110), eng::Vec2(120, 0), eng::Vec2(0, 0)};
    const eng::Color4F red(1, 0, 0, 1);
    hole->drawPolygon(corners, 4, red, 1, red);
    // The hole is 110 high and starts 110 below the top, so it ends exactly at the screen's edge:
    // with a height of 1080 it spans 970 to 1080.
    hole->setPosition(D(1116), vis.height - 110);
    eng::Node* stencil = eng::Node::create();
    stencil->addChild(hole);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    // Inverted, the stencil marks the part that is not drawn, so the dark layer covers all but the
    // hole. Without this only the hole would be dark.
    clip->setInverted(true);
    clip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    clip->setContentSize(vis);
    clip->setPosition(vis.width * 0.5f, vis.height * 0.5f);
    clip->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 220), vis.width, vis.height));
    return clip;
}

}  // namespace

void GamePlayerLayer::showFirstGuide() { createGuideView(0, 50); }

// The 80 seconds run from the same moment as the window's 50, so after a window that closes by
// itself 30 more pass before touchNoJia() is called.
void GamePlayerLayer::showJiaBeiGuide() {
    createGuideView(1, 50);
    scheduleOnce(&GamePlayerLayer::touchNoJia, 80.0f);
}

// Opens no window; it only has touchNoMing() called after 80 seconds.
void GamePlayerLayer::showMingGuide() { scheduleOnce(&GamePlayerLayer::touchNoMing, 80.0f); }

void GamePlayerLayer::showRuleGuide() {
    createGuideView(2, 40);
    GameLogicManager::getInstance()->setSetingEnble(true);
}

// Tags 0 and 1 share a background and differ in their text, while tag 2 has its own picture and no
// label. The tag is also put on the window, where closeFirstGuide() reads it back.
void GamePlayerLayer::createGuideView(int tag, int seconds) {
    guideSeconds = seconds;
    ZQFrameBase* window =
        guideWindow(tag == 2 ? "res/Images/Common/rulePai.png" : "res/Images/Common/CommonNeBg.png");
    if (!window) return;
    eng::Node* bg = contentOf(window);
    const eng::Size size = bg->getContentSize();
    if (tag != 2) {
        static const char* const kTexts[] = {"g_Game_Guide_Landlord", "g_Game_Guide_JiaBei"};
        // The stored text writes a line break as a backslash followed by the letter n; the label
        // needs the real character.
        const std::string words = StringTool::replaceAll(kGuideTexts(kTexts[tag == 1 ? 1 : 0]), "\\n", "\n");
        eng::Label* label = eng::Label::createWithTTF(words, kFont, D(36), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                                      eng::TextVAlignment::CENTER);
        label->setColor(eng::Color3B(255, 246, 0));
        label->setMaxLineWidth(D(1270));
        label->setPosition(size.width * 0.5f, size.height * 0.55f);
        bg->addChild(label, 1);
    }
    addHostessAndButton(bg, this, guideSeconds);
    addToRunning(window, kGuideWindowZ, tag);
    schedule(&GamePlayerLayer::closeFirst, 1.0f);
}

void GamePlayerLayer::closeFirst(float) {
    // Lowered before it is shown, so a start of 50 reads 49 after one second and the fiftieth call
    // closes the window. The count goes on even when no window is found, so the schedule still
    // comes to an end.
    --guideSeconds;
    if (auto* window = findWindowByName<ZQFrameBase>(kGuideWindowName)) {
        eng::Node* bg = window->getpBg() ? static_cast<eng::Node*>(window->getpBg()) : window;
        if (eng::Node* button = bg->getChildByTag(kGuideButtonTag))
            if (auto* time = dynamic_cast<eng::Label*>(button->getChildByName("timeDes")))
                time->setString(timeText(guideSeconds));
    }
    if (guideSeconds < 1) {
        unschedule(&GamePlayerLayer::closeFirst);
        closeFirstGuide(nullptr);
    }
}

void GamePlayerLayer::closeFirstGuide(eng::Ref*) {
    // Has to come before the next step: showGuideOver() schedules closeFirst() again for its own
    // window, and stopping it afterwards would leave that window without a countdown.
    unschedule(&GamePlayerLayer::closeFirst);
    ZQFrameBase* window = findWindowByName<ZQFrameBase>(kGuideWindowName);
    if (!window) return;
    // Keeps the pointer valid until the removal below, whatever the next step does to the scene.
    // The lookup was done before showGuideOver() adds a window of the same name, so the old one is
    // removed and not the new.
    window->retain();
    UserData* user = UserData::getInstance();
    if (user->getIsInGuide()) {
        if (window->getTag() == 0) showJiaoDiZhuGuide();
        if (window->getTag() == 2) {
            showGuideOver();
            user->setIsInGuide(false);
            if (GameBasicScene* scene = GameLogicManager::getInstance()->getpUIgameScene())
                scene->setSubstituteEnable(true);
        }
    }
    window->removeFromParentAndCleanup(true);
    window->release();
}

void GamePlayerLayer::showGuideOver() {
    guideSeconds = 30;
    ZQFrameBase* window = guideWindow("res/Images/Common/CommonNeBg.png");
    if (!window) return;
    window->setOpacity(0);
    eng::Node* bg = contentOf(window);
    if (SuperRichText2* rich = SuperRichText2::create(VisibleRect::getSizeByDesign(1300, 200))) {
        rich->renderHtml(kGuideTexts("g_Game_Guide_Over").c_str());
        rich->setPosition(DP(400, 480));
        bg->addChild(rich, 100);
    }
    addHostessAndButton(bg, this, guideSeconds);
    window->addChild(menuSpotlight(), -1);
    addToRunning(window, kGuideWindowZ, 3);
    schedule(&GamePlayerLayer::closeFirst, 1.0f);
}

// The cover takes its size from the button but its centre is fixed at 1227, 448, so the button has
// to stand there. autoPress is called after 25 seconds. With a null button the old cover still
// goes, but nothing is shown or scheduled.
void GamePlayerLayer::spotlight(ZQTouchSprite* button, void (GamePlayerLayer::*autoPress)(float)) {
    hideGuideLayer();
    if (!button) return;
    const eng::Size size = button->getContentSize();
    const eng::Vec2 corner(D(1227) - size.width / 2, D(448) - size.height / 2);
    guideCover = CoverDimLayer::create(corner, size);
    if (guideCover) {
        addChild(guideCover, 1000000);
        if (eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("icon_arrow.png")) {
            arrow->setPosition(DP(1227, 580));
            guideCover->addChild(arrow, 1);
            // Up by 40 in 1.2 seconds and down by 40 in 0.3: the two moves cancel out, so the
            // endless loop does not drift.
            arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::MoveBy::create(1.2f, eng::Vec2(0, D(40))), eng::MoveBy::create(0.3f, eng::Vec2(0, -D(40))))));
        }
    }
    scheduleOnce(autoPress, 25.0f);
}

void GamePlayerLayer::showJiaoDiZhuGuide() { spotlight(m_lJiaoDiZhu, &GamePlayerLayer::touchJiaodizhu); }

void GamePlayerLayer::showQiangGuide() { spotlight(m_lGrapLord, &GamePlayerLayer::touchQiangdizhu); }

void GamePlayerLayer::hideGuideLayer() {
    if (!guideCover) return;
    guideCover->removeFromParentAndCleanup(true);
    // Removal can free the cover, so the pointer must not outlive it; cleared, it also makes a
    // second call do nothing.
    guideCover = nullptr;
}

// Shows the stock when it is enough for one use, otherwise the price: with useCount 2, owning 3
// gives a badge reading 3 and owning 1 gives the price bubble. Old marks go first, so repeated
// calls do not pile up, and a missing rule leaves the button bare.
void GamePlayerLayer::showjiabeiHelp() {
    if (!m_lSurperJiaBei) return;
    m_lSurperJiaBei->removeChildByTag(kBadgeTag);
    m_lSurperJiaBei->removeChildByTag(kPriceTag);
    UserData* user = UserData::getInstance();
    MagicUseInfo* rule = user->getMagicUseInfoByFID(kSuperDoubleItem);
    if (!rule) return;
    BackpackDataStruct* owned = user->getMagicByFID(kSuperDoubleItem);
    const eng::Size size = m_lSurperJiaBei->getContentSize();
    if (owned && owned->MagicCount >= rule->useCount) {
        eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("CommonRedPointer.png");
        if (!badge) return;
        badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        badge->setPosition(size.width - D(20), size.height);
        m_lSurperJiaBei->addChild(badge, 1, kBadgeTag);
        const eng::Size b = badge->getContentSize();
        // 99 is still written out, 100 becomes three dots, which are placed 10 higher than digits.
        const bool many = owned->MagicCount > 99;
        eng::Label* count = eng::Label::createWithTTF(many ? "..." : std::to_string(owned->MagicCount), kFont, D(32));
        count->setColor(eng::Color3B::WHITE);
        count->setPosition(b.width * 0.5f, b.height * 0.5f + (many ? D(10) : 0));
        badge->addChild(count);
        return;
    }
    // A price of zero or less gets no bubble. Below, value2 picks the currency word: gold coins
    // when it is not zero, diamonds when it is.
    if (rule->value1 <= 0) return;
    eng::Sprite* bubble = eng::Sprite::createWithSpriteFrameName("middle_ base.png");
    if (!bubble) return;
    bubble->setFlippedY(true);
    bubble->setPosition(size.width * 0.5f, size.height + D(70));
    m_lSurperJiaBei->addChild(bubble, 1, kPriceTag);
    if (SuperRichText2* rich = SuperRichText2::create(VisibleRect::getSizeByDesign(660, 44))) {
        const std::string markup = ZQXMLManager::getInstance()->formatZQString(
            "g_Game_ChaoJiJiaoBei_des", "GameScene", rule->value1, std::string(rule->value2 != 0 ? "金币" : "钻石"));
        rich->renderHtml(markup.c_str());
        rich->setPosition(D(10), bubble->getContentSize().height * 0.45f);
        bubble->addChild(rich);
    }
}
