#pragma once
// The lobby the shop's scene tests open their windows from, and the node search they share.
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "2d/Node.h"
#include "2d/Scene.h"
#include "View/Lobby/LobbyScene.h"
#include "support/GameFixture.h"

namespace shoptest {

// The first node of that name in the subtree (the root included), or null.
inline eng::Node* findNamed(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* hit = findNamed(child, name)) return hit;
    return nullptr;
}

// The first node of that tag in the subtree (the root included), or null.
inline eng::Node* findTagged(eng::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* hit = findTagged(child, tag)) return hit;
    return nullptr;
}

// The price on the pay button (tag 10086) of a chooser or menu background, or "<none>".
inline std::string payPrice(eng::Node* bg) {
    eng::Node* pay = bg ? bg->getChildByTag(10086) : nullptr;
    auto* l = pay ? dynamic_cast<eng::Label*>(pay->getChildByName("payPrice")) : nullptr;
    return l ? l->getString() : std::string("<none>");
}

// A running lobby, built by startLobby() once the test's art is in place; left for an empty
// scene at the end.
class LobbyFixture : public test::GameFixture {
protected:
    void startLobby() {
        lobby = LobbyScene::create();
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
        step();
    }
    void TearDown() override {
        runScene(eng::Scene::create());
        step();
        test::GameFixture::TearDown();
    }

    LobbyScene* lobby = nullptr;
};

}  // namespace shoptest
