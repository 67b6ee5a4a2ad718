/*
 * Builds a scrolling list with one row per entry of m_phrases, and later turns the selected row's
 * index back into a phrase when sending. Row order and vector order must therefore stay the same.
 * Touch handling runs beside the list: the start point is stored when a touch begins and judged
 * together with the end point. Closing only hides the node, so the list and its rows stay built.
 */
#include "View/BaiRen/BaiRenChatLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgWanRenRequest.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "base/Touch.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

BaiRenChatLayer* BaiRenChatLayer::create() { return eng::createAutoreleased<BaiRenChatLayer>(); }

bool BaiRenChatLayer::init() {
    if (!eng::Layer::init()) return false;
    m_phrases = {"有钱就是任性",           "23333333333",
                 "友谊的小船说翻就翻",     "金币跟着三公飞了",
                 "风水轮流转，底裤都输光", "尼玛，这是要输的节奏吗？"};
    m_bg = eng::Scale9Sprite::create("res/Images/WanRenScene/WanRenChatBg.png");
    if (!m_bg) return false;
    m_bg->setPreferredSize(DS(654, 473));
    m_bg->setPosition(eng::Vec2(0.5f * m_bg->getContentSize().width, 0.3f * VisibleRect::getVisibleRect().size.height));
    addChild(m_bg, 1);
    if (!m_list) {
        m_list = eng::ui::ListView::create();
        m_list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        m_list->setTouchEnabled(true);
        m_list->setBounceEnabled(true);
        m_list->setBackGroundImageScale9Enabled(true);
        m_list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_list->setItemsMargin(D(3));
        m_list->setContentSize(DS(644, 453));
        m_list->setPosition(eng::Vec2(0.55f * m_bg->getContentSize().width, 0.5f * m_bg->getContentSize().height));
        // The event type travels as an int, which listItemClick compares with the enum value cast
        // the same way.
        m_list->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
            listItemClick(sender, int(type));
        });
        m_bg->addChild(m_list, 100);
        for (int i = 0; i < int(m_phrases.size()); ++i) {
            eng::ui::Widget* item = createItem(i);
            item->setTouchEnabled(true);
            m_list->pushBackCustomItem(item);
        }
    }
    return true;
}

// The index is not checked here, so callers must stay within 0 to m_phrases.size() - 1, as the
// loop in init does.
eng::ui::Widget* BaiRenChatLayer::createItem(int index) {
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setContentSize(DS(640, 100));
    eng::Label* text = eng::Label::createWithTTF(m_phrases[size_t(index)], kFont, D(32));
    text->setAnchorPoint(eng::Vec2(0, 0.5f));
    text->setPosition(DP(10, 60));
    item->addChild(text, 1);
    if (eng::Sprite* line = eng::Sprite::create("res/Images/WanRenScene/WanRenChatLine.png")) {
        line->setPosition(eng::Vec2(0.4f * item->getContentSize().width, D(15)));
        item->addChild(line, 1);
    }
    return item;
}

void BaiRenChatLayer::onEnter() {
    eng::Layer::onEnter();
    // Touches pass on to the nodes below, so an outside tap can both close the popup and press
    // what lies under it.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool BaiRenChatLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    m_touchStart = touch->getLocation();
    // Claiming the touch is what makes onTouchEnded arrive for it.
    return true;
}

void BaiRenChatLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!isVisible()) return;
    // The box starts at zero because both points are converted into the background's own space. A
    // drag from a row to somewhere outside keeps the popup open, since its start lies inside.
    const eng::Rect box(eng::Vec2::ZERO, m_bg->getContentSize());
    if (box.containsPoint(m_bg->convertToNodeSpace(touch->getLocation()))) return;
    if (!box.containsPoint(m_bg->convertToNodeSpace(m_touchStart))) closeSelf();
}

void BaiRenChatLayer::listItemClick(eng::Ref*, int event) {
    if (event != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) || !m_list) return;
    const long index = long(m_list->getCurSelectedIndex());
    // The list reports -1 when no row is selected, hence the signed index.
    if (index < 0 || index >= long(m_phrases.size())) return;
    MsgWanRenRequest::WanRenSendChatReq(UserData::getInstance()->getUserID(), BaiRenGameManager::getInstance()->getRoomId(),
                                        m_phrases[size_t(index)]);
    closeSelf();
}

void BaiRenChatLayer::closeSelf() { setVisible(false); }
