/*
 * Builds a sign sprite with digits for each of three scores and lets them rise until the layer
 * removes itself. create() passes the scores to init, which places whatever sprites could be made;
 * onEnter restarts the clock and AnimationSchedule moves the signs. A missing picture leaves a gap
 * instead of failing the layer, so the sprite pointers may be null.
 */
#include "View/GameScene/Effects/RelustLaber.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"

RelustLaber* RelustLaber::create(int own, int right, int left) {
    RelustLaber* layer = new RelustLaber();
    if (layer->init(own, right, left)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool RelustLaber::init(int own, int right, int left) {
    if (!eng::Node::init()) return false;
    const float cell = float(int(VisibleRect::getSinglePointByDesign(44)));
    auto sign = [cell](int v) -> eng::Sprite* {
        // Zero counts as a loss here and for the mark below, so 0 gets the minus sign.
        const bool loss = v < 1;
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(loss ? "GameSceneJian.png" : "GameSceneAdd.png");
        if (!s) return nullptr;
        // Widened before the negation because the lowest int has no positive counterpart. The text
        // then holds no minus character, which a map starting at '0' could not draw.
        const long long shown = loss ? -static_cast<long long>(v) : v;
        eng::Label* digits = eng::Label::createWithCharMap(
            loss ? "res/Images/Common/CommonGameEffBlueNum.png" : "res/Images/Common/CommonGameEffRedNum.png", cell,
            cell, '0');
        if (digits) {
            digits->setString(std::to_string(shown));
            digits->setPosition(s->getContentSize().width, 0);
            s->addChild(digits, 1);
        }
        s->setAnchorPoint(eng::Vec2(0, 0.5f));
        return s;
    };
    ownSign = sign(own);
    rightSign = sign(right);
    leftSign = sign(left);
    mark = eng::Sprite::createWithSpriteFrameName(own < 1 ? "GameSceneLosert.png" : "GameSceneWinner.png");
    struct Place {
        eng::Sprite* s;
        float x, y;
    };
    for (const Place& p : {Place{ownSign, 22, 356}, Place{rightSign, 1637, 833}, Place{leftSign, 22, 833}}) {
        if (!p.s) continue;
        p.s->setPosition(VisibleRect::getVec2ByDesign(p.x, p.y));
        addChild(p.s);
    }
    if (mark) {
        mark->setPosition(VisibleRect::getVec2ByDesign(980, 720));
        addChild(mark);
    }
    return true;
}

void RelustLaber::onEnter() {
    eng::Node::onEnter();
    elapsed = 0;
    schedule(&RelustLaber::AnimationSchedule);
}

void RelustLaber::onExit() { eng::Node::onExit(); }

void RelustLaber::AnimationSchedule(float dt) {
    elapsed += dt;
    if (elapsed > kEnd) {
        unschedule(&RelustLaber::AnimationSchedule);
        removeFromParentAndCleanup(true);
        return;
    }
    // The rise is per frame, not per second: 2 design units a call make about 370 over 3.1 s at 60
    // frames per second.
    const float rise = VisibleRect::getSinglePointByDesign(2);
    for (eng::Sprite* s : {ownSign, rightSign, leftSign})
        if (s) s->setPositionY(s->getPositionY() + rise);
}
