#include "2d/Scene.h"
#include "base/Director.h"

namespace eng {

Scene::Scene() {
    m_ignoreAnchor = true;
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
