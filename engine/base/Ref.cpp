#include "base/Ref.h"
#include <algorithm>
#include <cassert>

namespace eng {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    if (m_clearing) return;
    m_clearing = true;
    // Both lists keep their room from frame to frame: a frame that let go of a thousand rows
    // does not grow and free a large block again in the next.
    m_draining.swap(m_objects);
    for (Ref* obj : m_draining) obj->release();
    m_draining.clear();
    m_clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace eng
