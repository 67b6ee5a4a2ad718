#pragma once
#include <string>
#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Director.h"

// Receivers find the windows they feed on the running scene, by tag or by name, and only when the
// child is of the class they need: a window of another class under the same tag is left alone.
inline eng::Scene* runningScene() { return eng::Director::getInstance()->getRunningScene(); }

template <class T>
T* runningAs() {
    return dynamic_cast<T*>(runningScene());
}

// Two windows may share a tag (both office windows): the first child with the tag that is a T.
template <class T>
T* findWindow(int tag) {
    eng::Scene* scene = runningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (child && child->getTag() == tag)
            if (T* window = dynamic_cast<T*>(child)) return window;
    return nullptr;
}

template <class T>
T* findWindowByName(const std::string& name) {
    eng::Scene* scene = runningScene();
    return scene ? dynamic_cast<T*>(scene->getChildByName(name)) : nullptr;
}

// Adds to the running scene; a negative tag leaves the node's own tag.
inline void addToRunning(eng::Node* node, int z, int tag = -1) {
    eng::Scene* scene = runningScene();
    if (!scene || !node) return;
    if (tag >= 0)
        scene->addChild(node, z, tag);
    else
        scene->addChild(node, z);
}
