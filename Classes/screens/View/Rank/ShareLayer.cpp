#include "View/Rank/ShareLayer.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"

ShareLayer* ShareLayer::create(eng::Node* hidden) {
    ShareLayer* card = new ShareLayer();
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    if (eng::Sprite* description = eng::Sprite::create("res/Images/Common/CommonShareCBg.png")) {
        description->setPosition(VisibleRect::getVec2ByDesign(979, 416));
        if (card->getpBg()) card->getpBg()->addChild(description);
    }
    if (hidden) {
        card->m_hidden = hidden;
        hidden->setVisible(false);
    }
    card->autorelease();
    return card;
}

void ShareLayer::onExit() {
    if (m_hidden) m_hidden->setVisible(true);
    m_hidden = nullptr;
    ZQFrameBase::onExit();
}
