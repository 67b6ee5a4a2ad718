/*
 * Builds the banker's bar once and refills it whenever init is called with another record. User id
 * 0 stands for the system banker, which gets a fixed name and whose record is never written to.
 * The bar's children are placed in bar coordinates, while the points for chips, head and cards are
 * converted to the banker's own coordinates for use outside the bar. The gold row and the name are
 * placed from the head frame, so the head has to be built first.
 */
#include "View/BaiRen/BaiRenBanker.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "Control/Data/ProfileRules.h"
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/MenuItem.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/DNPerSonInfos.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenKit.h"
#include "View/BaiRen/DNPerSonInfoLayer.h"
#include "base/Console.h"

namespace {
constexpr const char* kDir = "res/Images/WanRenScene/";
std::string pic(const char* name) { return std::string(kDir) + name; }
}  // namespace

BaiRenBanker* BaiRenBanker::create(BaiRenInfos* record) { return eng::createAutoreleased<BaiRenBanker>(record); }

// Can be called again on a living banker: m_built keeps the bar from being added twice, and only
// the contents change. A null record is refused before anything is touched, so the former banker
// stays in place.
bool BaiRenBanker::init(BaiRenInfos* record) {
    if (!record) return false;
    if (!m_built) {
        build(record);
        m_built = true;
    }
    // Must come before updateClips, which writes through m_record; otherwise the new banker's gold
    // would land in the previous record.
    m_record = record;
    const bool system = record->getUserId() == 0;
    // The labels are null when the bar picture couldn't be loaded, hence the checks.
    if (m_name) m_name->setString(system ? bairenkit::kSystemBankerName : record->getUserName());
    if (m_gold) m_gold->setString("888888");
    updateClips(system ? "888888" : record->getUserClip());
    // kButtonTag is used on two levels, for the button in the bar and for the text in the button.
    // The two don't clash, because getChildByTag looks only at direct children.
    if (m_bar)
        if (auto* button = dynamic_cast<ZQTouchSprite*>(m_bar->getChildByTag(kButtonTag))) {
            button->setTag(kButtonTag);
            if (auto* text = dynamic_cast<eng::Sprite*>(button->getChildByTag(kButtonTag)))
                text->setTexture(pic("game_text_woyaoshangzhuang.png"));
        }
    return true;
}

// Needs the bar and does nothing once a frame exists. The record supplies just the tag of the
// touch item; the pictures are fixed, with the same 2719 and 16 that showAUserInfos puts on its
// card, so the two places should change together.
void BaiRenBanker::addHeadIcon(BaiRenInfos* record) {
    if (!m_bar || m_frame) return;
    m_frame = bairenkit::headInFrame("res/Images/character/head/2719.png", ProfileRules::headPicture(16), 0.85f, 0.57f);
    if (!m_frame) return;
    // build repeats this 0.9 when it places the name beside the frame.
    m_frame->setScale(0.9f);
    m_frame->setPosition(DP(75, 73));
    m_bar->addChild(m_frame, 1);
    const eng::Size f = m_frame->getContentSize();
    // The head picture is looked up under tag 1 in the frame. If there is none, m_head stays null
    // and the frame can't be touched.
    m_head = dynamic_cast<eng::Sprite*>(m_frame->getChildByTag(1));
    if (m_head) {
        eng::MenuItem* touch = eng::MenuItem::create([this](eng::Ref* s) { showAUserInfos(s); });
        // An item without a picture, sized and placed like the head. Head and menu share the frame
        // as parent, so the position can be copied unchanged.
        touch->setContentSize(m_head->getContentSize());
        touch->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        touch->setPosition(m_head->getPosition());
        touch->setTag(record ? record->getUserId() : 0);
        eng::Menu* menu = eng::Menu::create(touch);
        menu->setPosition(eng::Vec2::ZERO);
        m_frame->addChild(menu, 3);
    }
    if (eng::Sprite* mark = eng::Sprite::create(pic("game_icon_zhuang.png"))) {
        mark->setScale(0.8f);
        mark->setAnchorPoint(eng::Vec2(1, 1));
        // With its top right corner at half its unscaled width, the mark sticks out over the left
        // edge of the frame. A mark 50 wide is drawn 40 wide and spans x -15 to 25.
        mark->setPosition(eng::Vec2(mark->getContentSize().width / 2, f.height));
        m_frame->addChild(mark, 2);
    }
}

void BaiRenBanker::removeSelf(eng::Node* node) {
    if (node) node->removeFromParent();
}

// Everything else hangs on the bar, so a missing bar picture ends the build here and leaves the
// labels null.
void BaiRenBanker::build(BaiRenInfos* record) {
    m_bar = eng::Sprite::create(pic("game_top_bg_for_bairen.png"));
    if (!m_bar) {
        eng::log("BaiRenBanker: no bar picture; the banker shows no bar");
        return;
    }
    m_bar->setAnchorPoint(eng::Vec2(0.5f, 1));
    // The top edge of the bar meets the top of the visible area when the banker node stands at its
    // centre: a visible height of 1080 gives y 540.
    m_bar->setPosition(eng::Vec2(0, VisibleRect::getVisibleRect().size.height / 2));
    addChild(m_bar, 1);
    const eng::Size bar = m_bar->getContentSize();
    // The bar's children stand in bar coordinates; the chips and cards go by banker coordinates.
    const eng::Vec2 barOrigin = m_bar->getPosition() - eng::Vec2(bar.width / 2, bar.height);
    addHeadIcon(record);
    // Without a frame the same spot is used with width zero, so the name and the gold row still
    // find their place.
    const eng::Vec2 frameAt = m_frame ? m_frame->getPosition() : DP(75, 73);
    const float frameWidth = m_frame ? m_frame->getContentSize().width : 0;
    // For a bar of 1000 x 150 whose top is at y 540, the bar origin is (-500, 390), and a frame at
    // (75, 73) gives (-425, 463).
    m_iconPosition = barOrigin + frameAt;
    // The box is six times the font size wide, room for about six full-width characters before the
    // name wraps; height 0 leaves the number of lines open.
    m_name = eng::Label::createWithTTF("", kFont, D(30), eng::Size(D(30) * 6, 0));
    m_name->setAnchorPoint(eng::Vec2(0, 0.5f));
    // Half of the scaled frame width from its centre, so the name begins right at the frame's
    // edge.
    m_name->setPosition(eng::Vec2(frameAt.x + frameWidth * 0.9f / 2, D(98)));
    m_bar->addChild(m_name, 1);
    eng::Scale9Sprite* goldRow = eng::Scale9Sprite::create();
    goldRow->setPreferredSize(DS(190, 40));
    goldRow->setAnchorPoint(eng::Vec2(0, 0.5f));
    goldRow->setPosition(eng::Vec2(frameAt.x + 0.4f * frameWidth, D(40)));
    m_bar->addChild(goldRow, 1);
    const float rowMid = goldRow->getContentSize().height / 2;
    float iconWidth = 0;
    if (eng::Sprite* icon = eng::Sprite::create(pic("clip_icon.png"))) {
        icon->setScale(0.8f);
        icon->setAnchorPoint(eng::Vec2(0, 0.5f));
        icon->setPosition(eng::Vec2(0, rowMid));
        goldRow->addChild(icon, 1);
        // Scaled by hand, since the content size doesn't include the icon's 0.8.
        iconWidth = icon->getContentSize().width * 0.8f;
    }
    m_gold = eng::Label::createWithTTF("888888", kFont, D(32));
    m_gold->setTextColor(eng::Color4B(255, 249, 84, 255));
    m_gold->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_gold->setPosition(eng::Vec2(iconWidth, rowMid));
    goldRow->addChild(m_gold, 1);
    // The middle of the coin: the row is anchored at its left edge and half height, and the coin
    // starts at the row's x 0.
    m_clipPosition = barOrigin + goldRow->getPosition() + eng::Vec2(iconWidth / 2, 0);
    eng::Scale9Sprite* cards = eng::Scale9Sprite::create(pic("game_top_poker_bg_for_bairen.png"));
    if (cards) {
        cards->setCapInsets(eng::Rect(10, 10, 4, 5));
        cards->setPreferredSize(DS(210, 96));
        cards->setPosition(eng::Vec2(bar.width / 2 + D(60), D(73)));
        m_bar->addChild(cards, 0);
        // The hand is laid out by the banker node and not by the bar, so the point is converted.
        // Without the card background no point is set here.
        setPokerPoint(barOrigin + cards->getPosition());
    }
    if (ZQTouchSprite* button = ZQTouchSprite::createWithFile(pic("btn_bg_yellow.png"), this,
                                                              zq_press_selector(BaiRenBanker::upDownBanker))) {
        button->setTag(kButtonTag);
        button->setPosition(eng::Vec2(bar.width - 0.65f * button->getContentSize().width, 0.55f * bar.height));
        if (eng::Sprite* text = eng::Sprite::create(pic("game_text_woyaoshangzhuang.png"))) {
            text->setPosition(eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
            button->addChild(text, 1, kButtonTag);
        }
        m_bar->addChild(button, 2);
    }
}

// Changes the record only, and only for a player; the label is left alone, and id 0 or a missing
// record makes the call do nothing.
void BaiRenBanker::updateClips(const std::string& gold) {
    if (m_record && m_record->getUserId() > 0) m_record->setUserClip(gold);
}

// Puts up a short notice and sends no request, so the banker stays as it is.
void BaiRenBanker::upDownBanker(eng::Ref*) { ZQToast::makeText("该功能正在建设中，敬请期待！", 0.8f); }

void BaiRenBanker::showAUserInfos(eng::Ref*) {
    // The card is held back until the game state has moved past NotEntered.
    if (BaiRenGameManager::getInstance()->getGameStata() <= WanRenState::NotEntered) return;
    // The card gets a fresh record with the fixed values of the system banker; m_record isn't read
    // or changed.
    DNPerSonInfos* info = DNPerSonInfos::create();
    info->setUserId(0);
    info->setUserName(bairenkit::kSystemBankerName);
    info->setUserIcon("16:2");
    info->setGender(2);
    info->setUserClip("888888");
    info->setRegionStr("中国");
    info->setSeat(0);
    info->setLevel(9);
    info->setOfficeLv(0);
    info->setmIconPic("2719");
    if (DNPerSonInfoLayer* card = DNPerSonInfoLayer::create(info)) {
        card->setPosition(eng::Vec2::ZERO);
        addToRunning(card, 1000);
    }
}
