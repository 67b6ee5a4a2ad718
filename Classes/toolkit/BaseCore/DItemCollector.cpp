/*
 * Runs each flight as an action on the flying node itself, so the collector keeps no list of
 * flights and its own per-frame update has nothing to do. A flight ends by removing its node and
 * then calling arrived, so a set callback runs once per node, not once per batch.
 */
#include "BaseCore/DItemCollector.h"
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"

DItemCollector* DItemCollector::create() { return eng::createAutoreleased<DItemCollector>(); }

bool DItemCollector::init() {
    if (!eng::Node::init()) return false;
    scheduleUpdate();
    return true;
}

void DItemCollector::update(float) {}

void DItemCollector::onExit() {
    // The target is often this node's own parent; letting go here keeps the two from holding
    // each other forever.
    m_target = nullptr;
    m_callback = nullptr;
    eng::Node::onExit();
}

void DItemCollector::setCallback(eng::Ref* target, SEL_CallFuncO callback) {
    m_target = target;
    m_callback = callback;
}

void DItemCollector::addSource(eng::Node* node) {
    if (!node) return;
    const double t = m_floatTime;
    // Duration and destination are read here, so later changes to them affect only new flights.
    auto* move = eng::EaseBackInOut::create(eng::MoveTo::create(m_floatTime, getPosition()));
    auto* pulse =
        eng::Sequence::create(eng::ScaleTo::create(float(0.3 * t), 1.5f), eng::ScaleTo::create(float(0.7 * t), 0.5f));
    // Keeps the collector alive for as long as the action holds the lambda.
    eng::RefPtr<DItemCollector> self(this);
    auto* done = eng::CallFuncN::create([self](eng::Node* arriving) {
        arriving->removeFromParentAndCleanup(true);
        self->arrived();
    });
    node->runAction(eng::Sequence::create(eng::Spawn::create(move, pulse), done));
}

void DItemCollector::arrived() {
    if (!m_target || !m_callback) return;
    eng::RefPtr<eng::Ref> target = m_target;  // the callback may replace it
    (target.get()->*m_callback)(this);
}
