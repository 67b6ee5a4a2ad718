/*
 * Offers the possible readings of a wildcard hand as tappable rows and sends the chosen one to the
 * own hand. For each reading the cards are turned into what they count as, drawn as a CardsGroup
 * inside a list item, and the item is remembered with its reading. A finished tap collects the
 * cards from the row's pictures and looks the reading up by item.
 */
#include "View/GameScene/Cards/LaiziCardsTable.h"
#include "BaseCore/SwallowingTouch.h"

#include "2d/Scale9Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "View/GameScene/Cards/CardsGroup.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "platform/FileUtils.h"
#include "ui/Layout.h"

namespace {

float design(float v) { return VisibleRect::getSinglePointByDesign(v); }

}  // namespace

LaiziCardsTable* LaiziCardsTable::create(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* readings) {
    return eng::createAutoreleased<LaiziCardsTable>(cards, readings);
}

LaiziCardsTable::~LaiziCardsTable() {
    if (eng::Director* director = eng::Director::peekInstance())
        director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool LaiziCardsTable::init(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* readings) {
    return initWithPokerArr(cards, readings);
}

float LaiziCardsTable::rowOffset(int n) {
    if (n <= 4) return 0;
    // Five cards shift by 46 design units and twelve by 207. Longer rows keep 207, since a chooser
    // line holds no more than 12 cards and the rest go to a second line.
    if (n <= 12) return design(23.f * n - 69);
    return design(207);
}

bool LaiziCardsTable::initWithPokerArr(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* readings) {
    if (!eng::Layer::init()) return false;
    if (!cards || cards->empty() || !readings || readings->empty()) return false;

    addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });

    const eng::Size size = VisibleRect::getSizeByDesign(656, 364);
    setContentSize(size);
    const eng::Vec2 centre = VisibleRect::getVec2ByDesign(328, 182);
    if (eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrameName("GameSceneChooseRescalBg9.png")) {
        bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        bg->setContentSize(size);
        bg->setPosition(centre);
        addChild(bg);
    }

    // The list is built once; a second call would append its rows to the same list.
    if (!pListView) {
        pListView = eng::ui::ListView::create();
        pListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        pListView->setTouchEnabled(true);
        pListView->setBounceEnabled(true);
        pListView->setContentSize(VisibleRect::getSizeByDesign(636, 344));
        pListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        pListView->setPosition(centre);
        pListView->addEventListener(
            [this](eng::Ref* list, eng::ui::ListView::EventType type) { listItemClick(list, type); });
        addChild(pListView);
    }

    for (const kWeightValue& w : *readings) {
        std::vector<PokerObject*>* counted = PokerUtil::getReplaceOutCard(cards, w);
        CardsGroup* row = CardsGroup::create(counted, CARD_SIZE_MIDDLE, 0.7f, true);
        if (row) {
            // The count is taken from the converted cards, so it must be read before they are
            // freed below.
            const int n = static_cast<int>(counted->size());
            const float h = row->getCardContentSize().height;
            eng::ui::Layout* item = eng::ui::Layout::create();
            item->setContentSize(eng::Size(design(623.28f), h + design(15)));
            item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            row->setPosition(item->getContentSize().width / 2 - rowOffset(n), h - design(10));
            // Tag 0 is how listItemClick finds the row inside its item.
            item->addChild(row, 0, 0);
            item->setTouchEnabled(true);
            pListView->pushBackCustomItem(item);
            m_rowReadings.emplace_back(item, w);
        }
        // The converted cards can go now, because each picture in the row holds its own copy.
        PokerUtil::DeletePokerVectory(&counted);
    }
    return true;
}

bool LaiziCardsTable::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    return true;
}

void LaiziCardsTable::listItemClick(eng::Ref* list, eng::ui::ListView::EventType type) {
    // The list also reports the start of a touch; reacting to the end alone sends one play per
    // tap.
    if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    const char* click = "res/Audio/mp3/Audio_Button_Click.mp3";
    if (eng::FileUtils::getInstance()->isFileExist(click)) ZQSoundManager::getInstance()->playEffect(click);
    eng::ui::ListView* view = dynamic_cast<eng::ui::ListView*>(list);
    if (!view) return;
    eng::ui::Widget* item = view->getItem(view->getCurSelectedIndex());
    eng::Node* row = item ? item->getChildByTag(0) : nullptr;
    if (!row) return;
    std::vector<PokerObject*> counted;
    // These pointers lead into the row's pictures, so they hold only as long as the row does. The
    // cards come in the order the row was built.
    for (eng::Node* child : row->getChildren())
        if (CardSprite* card = dynamic_cast<CardSprite*>(child)) counted.push_back(card->getPoker());
    if (counted.empty()) return;
    MyCardsLayer* hand = GameLogicManager::getInstance()->getpUIMyCardLayer();
    if (!hand) return;
    // The same cards can fit several readings, so the stored one is sent. Without an entry, the
    // hand works the reading out from the cards alone.
    for (const auto& entry : m_rowReadings) {
        if (entry.first == item) {
            hand->requestPlayCards(&counted, entry.second);
            return;
        }
    }
    hand->requestPlayCards(&counted);
}
