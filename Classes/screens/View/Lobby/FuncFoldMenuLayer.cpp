/*
 * Builds a column of buttons that waits hidden behind a top button and slides out of it and back.
 * All presses arrive in one handler, which tells the buttons apart by tag: the top button switches
 * between foldOut and foldIn according to m_open, others send a request or open the settings. Both
 * fold methods look the buttons up by the tags init gave them, so picture order, tags and slots
 * have to stay in step. The two run the same staggered timing in opposite order.
 */
#include "View/Lobby/FuncFoldMenuLayer.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Mail/SetLayer.h"
#include "base/Director.h"
#include "Control/Data/ShopKinds.h"

namespace {

// The index is the link to the tags: picture i gets kBackpackTag + i, so index 0 is tag 23 and
// index 4 is tag 27. Reordering this list alone would put a picture on another button's action.
const char* const kPictures[FuncFoldMenuLayer::kButtonCount] = {
    "lb_func_menu_backbag.png", "lb_func_menu_achi.png", "lb_func_menu_daily.png",
    "lb_func_menu_rank.png",    "lb_func_menu_set.png",
};
constexpr int kSettingsZOrder = 200;

}  // namespace

bool FuncFoldMenuLayer::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    eng::Vec2 top = VisibleRect::getVec2ByDesign(1800, 990);
    m_background = eng::Sprite::createWithSpriteFrameName("lb_func_menu_bg.png");
    if (m_background) {
        m_background->setAnchorPoint(eng::Vec2(0.5f, 1));
        m_background->setPosition(top);
        m_background->setVisible(false);
        addChild(m_background, 1);
    }
    for (int i = 0; i < kButtonCount; ++i) {
        ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName(
            kPictures[i], this, zq_press_selector(FuncFoldMenuLayer::onTouchSpriteDepress));
        // A button that could not be made leaves its slot empty; the fold methods skip the missing
        // tag in the same way.
        if (!button) continue;
        button->setPosition(top);
        button->setVisible(false);
        addChild(button, 2, kBackpackTag + i);
    }
    m_topButton = ZQTouchSprite::createWithSpriteFrameName("lb_top_menu_open.png", this,
                                                           zq_press_selector(FuncFoldMenuLayer::onTouchSpriteDepress));
    if (m_topButton) {
        m_topButton->setPosition(top);
        addChild(m_topButton, 3, kTopButtonTag);
        m_closeIcon = eng::Sprite::createWithSpriteFrameName("lb_top_menu_close.png");
        if (m_closeIcon) {
            eng::Size s = m_topButton->getContentSize();
            m_closeIcon->setPosition(eng::Vec2(s.width / 2, s.height / 2));
            m_closeIcon->setVisible(false);
            m_topButton->addChild(m_closeIcon);
        }
    }
    return true;
}

// Slots run downwards in steps of 140 design units: index 0 stands at y 860, index 4 at y 300.
eng::Vec2 FuncFoldMenuLayer::slotOf(int i) const { return VisibleRect::getVec2ByDesign(1800, 860 - 140 * float(i)); }

void FuncFoldMenuLayer::foldOut() {
    m_open = true;
    if (m_background) m_background->setVisible(true);
    if (m_closeIcon) m_closeIcon->setVisible(true);
    for (int i = 0; i < kButtonCount; ++i) {
        eng::Node* button = getChildByTag(kBackpackTag + i);
        if (!button) continue;
        // Ends a fold-in that is still running; otherwise its closing Hide could make the button
        // vanish after the menu has opened again.
        button->stopAllActions();
        button->setVisible(true);
        // Button i waits 0.06 * i seconds: the first leaves at once, the last after 0.24 seconds,
        // arriving at 0.54.
        button->runAction(eng::Sequence::create(eng::DelayTime::create(kStaggerSeconds * float(i)),
                                                eng::MoveTo::create(kFoldSeconds, slotOf(i))));
    }
}

void FuncFoldMenuLayer::foldIn() {
    m_open = false;
    if (m_closeIcon) m_closeIcon->setVisible(false);
    eng::Vec2 top = m_topButton ? m_topButton->getPosition() : VisibleRect::getVec2ByDesign(1800, 990);
    for (int i = 0; i < kButtonCount; ++i) {
        eng::Node* button = getChildByTag(kBackpackTag + i);
        if (!button) continue;
        button->stopAllActions();
        // The lowest button starts first, so the column closes from the bottom up.
        button->runAction(eng::Sequence::create(eng::DelayTime::create(kStaggerSeconds * float(kButtonCount - 1 - i)),
                                                eng::MoveTo::create(kFoldSeconds, top), eng::Hide::create()));
    }
    // Waits as long as the slowest button needs, 0.24 seconds of delay plus 0.3 of travel, so the
    // background goes when the column is in.
    if (m_background)
        m_background->runAction(eng::Sequence::create(
            eng::DelayTime::create(kFoldSeconds + kStaggerSeconds * (kButtonCount - 1)), eng::Hide::create()));
}

void FuncFoldMenuLayer::onTouchSpriteDepress(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kTopButtonTag:
            // m_open changes at the start of a fold, not at its end, so a press during the
            // movement turns the column round.
            m_open ? foldIn() : foldOut();
            break;
        case kBackpackTag:
            MsgCommonRequest::sendBackpackList(StoreId::Props, "");
            break;
        case kDailyTag:
            // This entry asks without the stored flag code.
            MsgCommonRequest::sendRequestInfoSigin(UserData::getInstance()->getUserID(), InfoCode::SignInInfo, kGameId, 0, "");
            break;
        case kSettingsTag:
            UmengUtils::event("lobby_set_button");
            if (SetLayer* settings = SetLayer::create(true)) {
                settings->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                eng::Size visible = eng::Director::getInstance()->getVisibleSize();
                eng::Size own = settings->getContentSize();
                settings->setPosition(eng::Vec2((visible.width - own.width) / 2, (visible.height - own.height) / 2));
                // Beside the menu, in its parent.
                if (eng::Node* parent = getParent()) parent->addChild(settings, kSettingsZOrder);
            }
            break;
        default:
            break;
    }
}
