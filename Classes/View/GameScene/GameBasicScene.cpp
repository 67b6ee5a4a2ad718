/*
 * Shows and removes the table's wildcard chooser. Tag 153 ties the two methods together: the
 * chooser is added under it and later found by it, while the title sprite is created once, kept in
 * m_pChooseLaiziTitle and from then on only shown or hidden.
 */
#include "View/GameScene/GameBasicScene.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "View/GameScene/Cards/LaiziCardsTable.h"
#include "base/Director.h"

void GameBasicScene::ChooseLaiziCardsToPlay(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* weights) {
    LaiziCardsTable* chooser = LaiziCardsTable::create(cards, weights);
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    if (chooser) {
        // Half the chooser's width is taken off the middle: in a view 1000 wide, a chooser 400
        // wide gets x = 300 plus the scaled 30.
        chooser->setPosition(
            vis.width / 2 - chooser->getContentSize().width / 2 + VisibleRect::getSinglePointByDesign(30),
            vis.height / 2 + VisibleRect::getSinglePointByDesign(30));
        addChild(chooser, 1000, 153);
    }
    if (!m_pChooseLaiziTitle) {
        m_pChooseLaiziTitle = eng::Sprite::createWithSpriteFrameName("GameSceneChooseCardType.png");
        if (m_pChooseLaiziTitle) {
            m_pChooseLaiziTitle->setPosition(vis.width / 2 + VisibleRect::getSinglePointByDesign(60),
                                             VisibleRect::getSinglePointByDesign(418));
            addChild(m_pChooseLaiziTitle, 1000);
        }
    }
    if (m_pChooseLaiziTitle) m_pChooseLaiziTitle->setVisible(chooser != nullptr);
}

void GameBasicScene::removeChooseLaiziTable() {
    if (eng::Node* chooser = getChildByTag(153)) removeChild(chooser, true);
    if (m_pChooseLaiziTitle) m_pChooseLaiziTitle->setVisible(false);
}
