/*
 * Draws an opened hand as a row of small cards and keeps it in step with the cards played.
 * mingpaiCards, the layer's own heap copies, is the data; myCards and the panel's children are
 * only its picture, thrown away and rebuilt by initPlayersCard after a change. The calls run in
 * this order: wakeupMingpaiDirt loads a hand, showMingpaiBtnLogic draws and places it,
 * removeMingpaiData takes played cards out, and closeMingpaiDirt hides the row. Closing drops the
 * pictures only; the copied cards remain until the next load or the destructor.
 */
#include "View/GameScene/Seats/MingPaiLayer.h"
#include <utility>
#include "BaseCore/VisibleRect.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "Control/Data/GameRoom.h"

MingPaiLayer* MingPaiLayer::create() {
    MingPaiLayer* layer = new MingPaiLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MingPaiLayer* MingPaiLayer::ofTable() {
    if (MingPaiLayer* panel = GameLogicManager::getInstance()->getpMingPaiLayer()) return panel;
    // A table that has not registered its panel: the one among the table scene's children.
    GameBasicScene* scene = GameLogicManager::getInstance()->getpUIgameScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* panel = dynamic_cast<MingPaiLayer*>(child)) return panel;
    return nullptr;
}

MingPaiLayer::~MingPaiLayer() { deleteCopy(); }

// The layer owns both the vector and the cards it points to, so both are deleted. The null pointer
// then stands for "no hand loaded" and makes a second call harmless.
void MingPaiLayer::deleteCopy() {
    if (!mingpaiCards) return;
    for (PokerObject* card : *mingpaiCards) delete card;
    delete mingpaiCards;
    mingpaiCards = nullptr;
}

bool MingPaiLayer::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    createView();
    return true;
}

void MingPaiLayer::createView() {
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    m_pMingpaiPanel = eng::ui::ImageView::create();
    m_pMingpaiPanel->setScale9Enabled(true);
    // This central place is kept when showMingpaiBtnLogic finds that neither neighbour is the
    // landlord.
    m_pMingpaiPanel->setPosition(eng::Vec2(vis.width * 0.5f, vis.height * 0.65f));
    m_pMingpaiPanel->setVisible(false);
    addChild(m_pMingpaiPanel);
}

void MingPaiLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    setTouchEnabled(true);
}

void MingPaiLayer::onExit() {
    setTouchEnabled(false);
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool MingPaiLayer::onTouchBegan(eng::Touch*, eng::Event*) { return false; }

// Cards are copied by value, so the caller keeps ownership of its list. A null list loads an empty
// hand, which differs from no hand: initPlayersCard clears the row for the first and leaves it
// untouched for the second.
void MingPaiLayer::wakeupMingpaiDirt(std::vector<PokerObject*>* cards) {
    deleteCopy();
    mingpaiCards = new std::vector<PokerObject*>();
    if (!cards) return;
    for (PokerObject* card : *cards)
        if (card) mingpaiCards->push_back(new PokerObject(card->getPokerValue(), true));
}

std::vector<int> MingPaiLayer::copyBytes() const {
    std::vector<int> bytes;
    if (mingpaiCards)
        for (PokerObject* card : *mingpaiCards) bytes.push_back(card->getPokerValue());
    return bytes;
}

void MingPaiLayer::showMingpaiBtnLogic() {
    initPlayersCard();
    if (!m_pMingpaiPanel) return;
    m_pMingpaiPanel->setVisible(true);
    GameLogicManager* logic = GameLogicManager::getInstance();
    GamePlayerLayer* own = logic->getpUIGamePlayerLayer();
    if (!own) return;
    NpcPlayer* left = own->getnpcLeft();
    NpcPlayer* right = own->getnpcRight();
    // The seat is found by comparing user ids. The two design points mirror each other about x =
    // 960 (330 + 1590 = 1920); with no match the panel stays where it was.
    const int landlord = logic->getLandLordId();
    if (left && left->getUserid() == landlord)
        m_pMingpaiPanel->setPosition(VisibleRect::getVec2ByDesign(330, 1041));
    else if (right && right->getUserid() == landlord)
        m_pMingpaiPanel->setPosition(VisibleRect::getVec2ByDesign(1590, 1041));
}

void MingPaiLayer::initPlayersCard() {
    // This return comes before the old pictures are removed, so a hand of more than kMaxCards
    // leaves the previous row on screen.
    if (!m_pMingpaiPanel || !mingpaiCards || mingpaiCards->size() > kMaxCards) return;
    // A zero size makes the panel's position the middle of the row, because the card positions
    // below are computed from half its width and height.
    m_pMingpaiPanel->setContentSize(eng::Size(0, 0));
    removeViewOfMingPai();
    int index = 0;
    for (PokerObject* card : *mingpaiCards) {
        const int i = index++;
        if (!card) continue;
        CardSprite* picture = CardSprite::create(card, CARD_SIZE_SMALL, true);
        if (!picture) continue;
        picture->setCardState(CARD_STATE_DOWN);
        picture->setPositionY(m_pMingpaiPanel->getContentSize().height / 2);
        m_pMingpaiPanel->addChild(picture, 0, i);
        myCards.pushBack(picture);
    }
    // Z-order and positions both follow the list's order, so sorting has to come first. The
    // wildcard step reorders the list and therefore repeats the other two itself.
    sortArrBtoS(myCards);
    setCardsZOrder(myCards);
    updateMyCardsPos();
    GameLogicManager* logic = GameLogicManager::getInstance();
    const int type = logic->getCurRoomType();
    // A private room has its own room type, so the kind of play is read from the invite setting.
    if (type == RoomPlay::Wildcard || (type == RoomPlay::Private && logic->getCurInvitePlayType() == RoomPlay::Wildcard)) updateMyLaiZiCards();
}

// Sorts by rank, highest first: 3, 15, 7 becomes 15, 3, 7 after the first swap and then 15, 7, 3.
// The raw pointers stay valid because list keeps its references until sorted holds its own. The
// argument is changed as well as returned.
eng::Vector<CardSprite*> MingPaiLayer::sortArrBtoS(eng::Vector<CardSprite*>& list) {
    std::vector<CardSprite*> order;
    for (size_t i = 0; i < list.size(); ++i) order.push_back(list.at(i));
    for (size_t p = 0; p + 1 < order.size(); ++p)
        for (size_t q = p + 1; q < order.size(); ++q)
            if (order[q]->getPoker()->getPokerNum() > order[p]->getPoker()->getPokerNum())
                std::swap(order[p], order[q]);
    eng::Vector<CardSprite*> sorted;
    for (CardSprite* picture : order) sorted.pushBack(picture);
    list = sorted;
    return sorted;
}

void MingPaiLayer::setCardsZOrder(const eng::Vector<CardSprite*>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        CardSprite* picture = list.at(i);
        // The landlord sign is taken off every card here, since a card that was last may not be
        // last now; updateMyCardsPos puts it back on the last one.
        picture->removeLordSign();
        picture->setLocalZOrder(int(i));
        picture->setTag(int(i));
    }
}

void MingPaiLayer::updateMyCardsPos() {
    const size_t n = myCards.size();
    if (n == 0) return;
    // The step is about 31.8 design units (0.37 × 86), so neighbouring cards overlap. With a panel
    // width of 0, five cards run from about -63.6 to 63.6, centred on the panel.
    const float step = 0.37f * VisibleRect::getSinglePointByDesign(86);
    const float w = m_pMingpaiPanel->getContentSize().width;
    float x = (w - float(n - 1) * step) / 2;
    for (size_t i = 0; i < n; ++i, x += step) {
        CardSprite* picture = myCards.at(i);
        picture->setPositionX(x);
        picture->setOpacity(255);
        picture->setVisible(true);
        picture->setIsOutCard(false);
        picture->startTurnCard(0);
        picture->setIsLastCard(i + 1 == n);
    }
    myCards.at(n - 1)->addLordSign();
}

void MingPaiLayer::updateMyLaiZiCards() {
    const int rank = getLaiziNumber();
    // The loop walks a copy because myCards loses and gains entries on the way. The copy also
    // holds a reference to each picture, so none is freed while it is being handled.
    const eng::Vector<CardSprite*> before = myCards;
    for (size_t i = 0; i < before.size(); ++i) {
        CardSprite* picture = before.at(i);
        if (picture->getPoker()->getPokerNum() != rank) continue;
        const int suit = picture->getPoker()->getPokerColor();
        const int tag = picture->getTag();
        picture->removeFromParentAndCleanup(true);
        myCards.eraseObject(picture);
        // The card value packs the suit above the low four bits that hold the rank: rank 5 in suit
        // 2 gives 5 + 32 = 37.
        PokerObject wildcard(rank + 16 * suit, true);
        CardSprite* moved = CardSprite::create(&wildcard, CARD_SIZE_SMALL, true);
        if (!moved) continue;
        moved->startTurnCard(0);
        moved->setVisible(true);
        moved->setPositionY(m_pMingpaiPanel->getContentSize().height / 2);
        m_pMingpaiPanel->addChild(moved, 0, tag);
        // Wildcards go to the front whatever their rank: with 9 as the wildcard, 13, 9, 9, 4
        // becomes 9, 9, 13, 4. Indexes have shifted by then, hence the new z-order and positions
        // after the loop.
        myCards.insert(0, moved);
    }
    setCardsZOrder(myCards);
    updateMyCardsPos();
}

// The user id is ignored, so the caller must pass only plays made from this hand. Each played card
// removes one copy of equal value and unknown cards are skipped: 5, 21, 37 after a play of 21 and
// 40 leaves 5, 37.
void MingPaiLayer::removeMingpaiData(int, std::vector<PokerObject*>* played) {
    if (!played || !mingpaiCards) return;
    std::vector<PokerObject*> work;
    work.swap(*mingpaiCards);
    for (PokerObject* card : *played) {
        if (!card) continue;
        for (auto it = work.begin(); it != work.end(); ++it) {
            if ((*it)->getPokerValue() == card->getPokerValue()) {
                delete *it;
                work.erase(it);
                // Erasing invalidates the iterator, so the inner loop has to end here.
                break;
            }
        }
    }
    mingpaiCards->swap(work);
    initPlayersCard();
}

void MingPaiLayer::closeMingpaiDirt() {
    removeViewOfMingPai();
    if (m_pMingpaiPanel) m_pMingpaiPanel->setVisible(false);
}

// Both the panel and myCards hold references to the pictures, so both must let go before the
// pictures can be freed.
void MingPaiLayer::removeViewOfMingPai() {
    if (m_pMingpaiPanel) m_pMingpaiPanel->removeAllChildrenWithCleanup(true);
    myCards.clear();
}
