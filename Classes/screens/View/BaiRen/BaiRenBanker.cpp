#include "View/BaiRen/BaiRenBanker.h"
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

namespace {
constexpr const char* kDir = "res/Images/WanRenScene/";
std::string pic(const char* name) { return std::string(kDir) + name; }
}  // namespace

BaiRenBanker* BaiRenBanker::create(BaiRenInfos* record) { return eng::createAutoreleased<BaiRenBanker>(record); }

bool BaiRenBanker::init(BaiRenInfos* record) {
    if (!record) return false;
    if (!m_built) {
        build();
        m_built = true;
    }
    m_record = record;
    const bool system = record->getUserId() == 0;
    if (m_name) m_name->setString(system ? bairenkit::kSystemBankerName : record->getUserName());
    if (m_gold) m_gold->setString("888888");
    updateClips(system ? "888888" : record->getUserClip());
    return true;
}

void BaiRenBanker::build() {
    m_bar = eng::Sprite::create(pic("game_top_bg_for_bairen.png"));
    m_bar->setAnchorPoint(eng::Vec2(0.5f, 1));
    m_bar->setPosition(eng::Vec2(0, VisibleRect::getVisibleRect().size.height / 2));
    addChild(m_bar, 1);
    const eng::Size bar = m_bar->getContentSize();
    const eng::Vec2 barOrigin = m_bar->getPosition() - eng::Vec2(bar.width / 2, bar.height);
    eng::Sprite* frame = bairenkit::headInFrame("res/Images/character/head/2719.png", bairenkit::headPicture(16), 0.85f, 0.57f);
    if (frame) {
        frame->setScale(0.9f);
        frame->setPosition(DP(75, 73));
        m_bar->addChild(frame, 1);
        if (eng::Sprite* mark = eng::Sprite::create(pic("game_icon_zhuang.png"))) {
            mark->setScale(0.8f);
            mark->setAnchorPoint(eng::Vec2(1, 1));
            mark->setPosition(eng::Vec2(mark->getContentSize().width / 2, frame->getContentSize().height));
            frame->addChild(mark, 2);
        }
        if (eng::Node* head = frame->getChildByTag(1)) {
            eng::MenuItem* touch = eng::MenuItem::create([this](eng::Ref* s) { showAUserInfos(s); });
            touch->setContentSize(head->getContentSize());
            touch->setPosition(head->getPosition());
            eng::Menu* menu = eng::Menu::create(touch);
            menu->setPosition(eng::Vec2::ZERO);
            frame->addChild(menu, 3);
        }
        m_iconPosition = barOrigin + frame->getPosition();
    }
    const float frameRight = frame ? frame->getPositionX() + frame->getContentSize().width * 0.45f : D(150);
    m_name = eng::Label::createWithTTF("", kFont, D(30), eng::Size(D(30) * 6, 0));
    m_name->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_name->setPosition(eng::Vec2(frameRight, D(98)));
    m_bar->addChild(m_name, 1);
    eng::Node* goldRow = eng::Node::create();
    goldRow->setContentSize(DS(190, 40));
    goldRow->setAnchorPoint(eng::Vec2(0, 0.5f));
    goldRow->setPosition(eng::Vec2((frame ? frame->getPositionX() : 0) + 0.4f * (frame ? frame->getContentSize().width : 0), D(40)));
    m_bar->addChild(goldRow, 1);
    eng::Sprite* icon = eng::Sprite::create(pic("clip_icon.png"));
    icon->setScale(0.8f);
    icon->setAnchorPoint(eng::Vec2(0, 0.5f));
    icon->setPosition(eng::Vec2(0, D(20)));
    goldRow->addChild(icon, 1);
    m_gold = eng::Label::createWithTTF("888888", kFont, D(32));
    m_gold->setTextColor(eng::Color4B(255, 249, 84, 255));
    m_gold->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_gold->setPosition(eng::Vec2(icon->getContentSize().width * 0.8f, D(20)));
    goldRow->addChild(m_gold, 1);
    m_clipPosition = barOrigin + goldRow->getPosition() + eng::Vec2(icon->getContentSize().width * 0.4f, 0);
    eng::Scale9Sprite* cards = eng::Scale9Sprite::create(pic("game_top_poker_bg_for_bairen.png"));
    if (cards) {
        cards->setCapInsets(eng::Rect(10, 10, 4, 5));
        cards->setPreferredSize(DS(210, 96));
        cards->setPosition(eng::Vec2(bar.width / 2 + D(60), D(73)));
        m_bar->addChild(cards, 0);
        setPokerPoint(barOrigin + cards->getPosition());
    }
    if (ZQTouchSprite* button = ZQTouchSprite::createWithFile(pic("btn_bg_yellow.png"), this,
                                                              zq_press_selector(BaiRenBanker::upDownBanker))) {
        button->setTag(1);
        button->setPosition(eng::Vec2(bar.width - 0.65f * button->getContentSize().width, 0.55f * bar.height));
        if (eng::Sprite* text = eng::Sprite::create(pic("game_text_woyaoshangzhuang.png"))) {
            text->setPosition(eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
            button->addChild(text, 1);
        }
        m_bar->addChild(button, 2);
    }
}

void BaiRenBanker::updateClips(const std::string& gold) {
    if (m_record && m_record->getUserId() > 0) m_record->setUserClip(gold);
}

void BaiRenBanker::upDownBanker(eng::Ref*) { ZQToast::makeText("该功能正在建设中，敬请期待！", 0.8f); }

void BaiRenBanker::showAUserInfos(eng::Ref*) {
    if (BaiRenGameManager::getInstance()->getGameStata() <= 0) return;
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
