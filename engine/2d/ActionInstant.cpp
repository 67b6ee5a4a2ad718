/*
 * Implements actions that change a node or call a function in a single update(), whose time
 * argument they ignore. Those that touch the node first check m_target. Copies are rebuilt through
 * create() from the stored settings, and where an action has no true opposite, reverse() here
 * hands back a copy.
 */
#include "2d/ActionInstant.h"
#include "2d/Node.h"

namespace eng {

namespace {

template <class T>
T* makePlain() {
    // These actions have no settings, so the initialiser has nothing to do and reports success.
    return createAutoreleasedWith<T>([](T*) { return true; });
}

}  // namespace

Show* Show::create() { return makePlain<Show>(); }
void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}
Show* Show::clone() const { return Show::create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makePlain<Hide>(); }
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}
Hide* Hide::clone() const { return Hide::create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return makePlain<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    if (m_target) m_target->setVisible(!m_target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return ToggleVisibility::create(); }
// Toggling twice restores the first state, so the action is its own opposite.
ToggleVisibility* ToggleVisibility::reverse() const { return ToggleVisibility::create(); }

Place* Place::create(const Vec2& position) {
    return createAutoreleasedWith<Place>([&](Place* a) { return a->initWithPosition(position); });
}
bool Place::initWithPosition(const Vec2& position) {
    m_position = position;
    return true;
}
void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}
Place* Place::clone() const { return Place::create(m_position); }

RemoveSelf* RemoveSelf::create(bool isNeedCleanUp) {
    return createAutoreleasedWith<RemoveSelf>([&](RemoveSelf* a) { return a->init(isNeedCleanUp); });
}
bool RemoveSelf::init(bool isNeedCleanUp) {
    m_isNeedCleanUp = isNeedCleanUp;
    return true;
}
void RemoveSelf::update(float) {
    if (m_target) m_target->removeFromParentAndCleanup(m_isNeedCleanUp);
}
RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(m_isNeedCleanUp); }
// A removal cannot be undone. Returning a copy rather than null still lets a sequence containing
// it be reversed, because Sequence::reverse() gives up on a null part.
RemoveSelf* RemoveSelf::reverse() const { return clone(); }

CallFunc* CallFunc::create(const std::function<void()>& func) {
    return createAutoreleasedWith<CallFunc>([&](CallFunc* a) { return a->initWithFunction(func); });
}
bool CallFunc::initWithFunction(const std::function<void()>& func) {
    m_function = func;
    return true;
}
void CallFunc::execute() {
    if (!m_function) return;
    std::function<void()> fn = m_function;
    fn();
}
// Goes through the virtual execute(), so CallFuncN only has to override that and needs no update()
// of its own.
void CallFunc::update(float) { execute(); }
CallFunc* CallFunc::clone() const { return CallFunc::create(m_function); }
CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    return createAutoreleasedWith<CallFuncN>([&](CallFuncN* a) { return a->initWithFunctionN(func); });
}
bool CallFuncN::initWithFunctionN(const std::function<void(Node*)>& func) {
    m_functionN = func;
    return true;
}
void CallFuncN::execute() {
    if (!m_functionN) return;
    std::function<void(Node*)> fn = m_functionN;
    // The node is passed as it is, so the function gets null when the action has no target.
    fn(m_target);
}
CallFuncN* CallFuncN::clone() const { return CallFuncN::create(m_functionN); }
CallFuncN* CallFuncN::reverse() const { return clone(); }

}  // namespace eng
