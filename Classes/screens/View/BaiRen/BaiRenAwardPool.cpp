/*
 * Keeps two forms of the jackpot amount and plays the draw animation when asked. The decimal text
 * enters through setAwardPoolClip, stays raw in the opening configuration, and goes to the label
 * that init built in the characters of the digit atlas. A touch opens nothing by itself; it only
 * sends a JackpotInfo request for the current room and user. The draw animation is built under a
 * node given by the caller, but the timer that ends it runs as an action on the pool node.
 */
#include "View/BaiRen/BaiRenAwardPool.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Menu.h"
#include "2d/MenuItem.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgWanRenRequest.h"
#include "View/BaiRen/BaiRenGameManager.h"

namespace {
constexpr const char* kDigits = "res/Images/WanRenScene/game_nums_yellow_for_bairen.png";
// The atlas is mapped from '0' upwards in character order, so the text must already use its
// characters: ':' and '<' follow '9' in ASCII and pick the cells after the nine. Plain text has to
// pass through atlasAmount first.
eng::Label* digitLabel(const std::string& text) {
    eng::Label* label = eng::Label::createWithCharMap(kDigits, D(123), D(160), '0');
    if (label) label->setString(text);
    return label;
}
}  // namespace

BaiRenAwardPool* BaiRenAwardPool::create() { return eng::createAutoreleased<BaiRenAwardPool>(); }

bool BaiRenAwardPool::init() {
    if (!eng::Sprite::init()) return false;
    setContentSize(DS(497, 110));
    const eng::Size s = getContentSize();
    // The item has no picture, so its size is set by hand to that of the whole node; an empty item
    // would leave nothing to touch.
    eng::MenuItem* touch = eng::MenuItem::create([this](eng::Ref* sender) { showTipDialog(sender); });
    touch->setContentSize(s);
    touch->setAnchorPoint(eng::Vec2(0, 0.5f));
    touch->setPosition(eng::Vec2(0, s.height / 2));
    eng::Menu* menu = eng::Menu::create(touch);
    menu->setPosition(eng::Vec2::ZERO);
    addChild(menu, 0);
    eng::Sprite* icon = eng::Sprite::create("res/Images/WanRenScene/clip_icon.png");
    icon->setAnchorPoint(eng::Vec2(0, 0.5f));
    icon->setPosition(eng::Vec2(0, s.height / 2));
    // The coin is never drawn but still serves as a measure: its width gives the clip position and
    // the left edge of the title.
    icon->setVisible(false);
    addChild(icon, 1);
    // The middle of the coin in this node's coordinates: it starts at x 0, so a coin 100 wide
    // gives x 50.
    m_clipPosition = eng::Vec2(icon->getContentSize().width / 2, s.height / 2);
    if (eng::Sprite* title = eng::Sprite::create("res/Images/WanRenScene/game_text_jiangci.png")) {
        title->setAnchorPoint(eng::Vec2(0, 0.5f));
        title->setPosition(eng::Vec2(icon->getContentSize().width, s.height / 2));
        addChild(title, 1);
    }
    m_amount = digitLabel("0");
    // Anchored on its right edge, so a longer amount grows to the left and the right margin stays
    // the same.
    m_amount->setAnchorPoint(eng::Vec2(1, 0.5f));
    m_amount->setScale(0.3f);
    m_amount->setPosition(eng::Vec2(s.width - D(30), s.height / 2));
    addChild(m_amount, 2);
    BaiRenGameManager::getInstance()->addSwapLightAnim(
        this, "res/Images/WanRenScene/game_guang_saoguangguang_jiangchi.png",
        "res/Images/WanRenScene/game_guang_saoguang_jiangchi.png",
        "res/Images/WanRenScene/game_guang_beiguang_jiangchi.png", "", "", true);
    return true;
}

void BaiRenAwardPool::setAwardPoolClip(const std::string& amount) {
    // Before init has made the label the call is dropped as a whole, so the configuration keeps
    // its former text too.
    if (!m_amount) return;
    // The pop-up shows the pool beside its coin, so the shown amount goes into the opening configuration.
    m_config.text = amount;
    m_amount->setString(atlasAmount(amount));
}

// Static, so the information dialog can convert the raw configuration text without a pool node.
// The text is read as a number, shortened, and then mapped to atlas characters.
std::string BaiRenAwardPool::atlasAmount(const std::string& amount) {
    return bairen::atlasDigits(GlobalTool::formatGoldNum(StringTool::readBalance(amount)));
}

void BaiRenAwardPool::showTipDialog(eng::Ref*) {
    BaiRenGameManager* mode = BaiRenGameManager::getInstance();
    MsgWanRenRequest::WanRenLogicAction(mode->getRoomId(), UserData::getInstance()->getUserID(), 0, WanRenAction::JackpotInfo, "");
}

// Each character of digits becomes one glyph as it is, so the caller passes atlas characters, not
// a raw amount.
void BaiRenAwardPool::showThelottery(eng::Node* parent, const std::string& digits) {
    if (!parent) return;
    eng::LayerColor* layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 188));
    // Moves the layer so that its point (960, 540) falls on the parent's origin. The background at
    // (960, 508) then stands 32 below that origin.
    layer->setPosition(DP(-960, -540));
    parent->addChild(layer, 1000, kDrawLayerTag);
    eng::Sprite* bg = eng::Sprite::create("res/Images/WanRenScene/bairen_over_jiangchi_bg.png");
    bg->setPosition(DP(960, 508));
    layer->addChild(bg);
    if (eng::Sprite* title = eng::Sprite::create("res/Images/WanRenScene/bairen_over_jiangci_title.png")) {
        title->setPosition(DP(1032, 439));
        bg->addChild(title);
    }
    const eng::Vec2 stars[3] = {DP(440, 250), DP(940, 260), DP(1540, 250)};
    const float falls[3] = {250, 280, 255};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* star = eng::Sprite::create("res/Images/WanRenScene/bairen_jiangchi_xx.png");
        star->setPosition(stars[i]);
        // Fall and fade take 1.6 seconds together, so the stars are gone before the layer is
        // removed at 2.4.
        star->runAction(eng::Sequence::create(eng::MoveBy::create(1.5f, eng::Vec2(0, -D(falls[i]))),
                                              eng::FadeOut::create(0.1f)));
        bg->addChild(star);
    }
    eng::Node* row = eng::Node::create();
    // The row is as wide as all its cells, which lets the middle anchor centre any number of
    // digits. Three digits give 369, with glyph centres at 61.5, 184.5 and 307.5.
    row->setContentSize(eng::Size(D(123) * float(digits.size()), D(160)));
    row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    row->setPosition(eng::Vec2(bg->getContentSize().width / 2, D(211)));
    bg->addChild(row);
    for (size_t i = 0; i < digits.size(); ++i) {
        eng::Label* glyph = digitLabel(std::string(1, digits[i]));
        if (!glyph) continue;
        glyph->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        glyph->setPosition(eng::Vec2(D(123) * float(i) + D(61.5f), D(80)));
        // Each glyph starts 0.1 seconds after the one before it. The tenth waits 0.9 and lands at
        // 1.1, well inside the 2.4 seconds the layer stays.
        glyph->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f * float(i)),
                                               eng::JumpBy::create(0.2f, eng::Vec2::ZERO, D(100), 1)));
        row->addChild(glyph);
    }
    // The callback holds a reference, because the parent may drop the layer during the wait and a
    // plain pointer would then dangle.
    eng::RefPtr<eng::Node> keep(layer);
    runAction(eng::Sequence::create(eng::DelayTime::create(2.4f), eng::CallFunc::create([this, keep] {
                                        closeThelottery(this, keep.get());
                                    })));
}

void BaiRenAwardPool::closeThelottery(eng::Node*, eng::Node* layer) {
    // A layer that has already left its parent needs no removal; a null one is ignored.
    if (layer && layer->getParent()) layer->removeFromParentAndCleanup(true);
}
