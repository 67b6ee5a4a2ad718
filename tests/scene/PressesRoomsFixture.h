#pragma once
// The lobby running with the own player known, for the walk of the presses of the login, lobby and
// room windows: every press goes through the touch path, and what follows is read from the wire,
// the node tree and the stored settings.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "BaseCore/LoadingLayer.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace presses {

using test::PayloadWriter;

inline std::string text(const char* key, const char* section = "RoomListLayer") {
    return ZQXMLManager::getInstance()->getZQStringFromXML(key, section);
}
template <class... A>
std::string format(const char* key, A... args) {
    return ZQXMLManager::getInstance()->formatZQString(key, "RoomListLayer", args...);
}

// Every label text below the node, joined: a rich text is several labels.
inline std::string joinedText(const eng::Node* root) {
    std::string all;
    for (const std::string& t : test::textsIn(root)) all += t;
    return all;
}

// The first node below root (root included) that is a T and passes the test, in tree order.
template <class T>
T* findBelow(eng::Node* root, const std::function<bool(T*)>& test) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root))
        if (test(t)) return t;
    for (eng::Node* child : root->getChildren())
        if (T* t = findBelow<T>(child, test)) return t;
    return nullptr;
}
// The button tagged so below root.
inline ZQTouchSprite* buttonTagged(eng::Node* root, int tag) {
    return findBelow<ZQTouchSprite>(root, [tag](ZQTouchSprite* b) { return b->getTag() == tag; });
}
// The button below root whose label shows the text.
inline ZQTouchSprite* buttonShowing(eng::Node* root, const std::string& caption) {
    return findBelow<ZQTouchSprite>(root, [&](ZQTouchSprite* b) { return test::showsText(b, caption); });
}
// The visible label below root showing exactly the text.
inline eng::Label* labelShowing(eng::Node* root, const std::string& shown) {
    return findBelow<eng::Label>(root, [&](eng::Label* l) { return l->getString() == shown; });
}

class PressesRooms : public test::GameFixture {
protected:
    static constexpr int kOwnId = 900;
    static constexpr int kVip = 3;

    void SetUp() override {
        GameFixture::SetUp();
        UserData* me = UserData::getInstance();
        me->setUserID(kOwnId);
        me->setNickname("Ann");
        me->setVipGrade(kVip);
        me->setGameGold("50000");
        GameGlobalDataManager::getInstance()->setCurSceneType(2);
        runScene(LobbyScene::create());
        step();
    }
    MainViewLayer* mainView() {
        auto* lobby = dynamic_cast<LobbyScene*>(scene());
        return test::found(lobby ? lobby->getpMainView() : nullptr, "the lobby's main view");
    }
    // A press as a player makes it: past the buttons' guard against double presses, then a tap.
    // A wait layer left by an unanswered request takes every touch until it times out: the player
    // waits for it to go.
    void pressOn(const eng::Node* node, const std::string& what) {
        stepSeconds(0.4f);
        for (float waited = 0; waitLayerUp() && waited < 6; waited += 0.5f) stepSeconds(0.5f);
        ASSERT_TRUE(tapOn(test::found(node, what))) << what;
        step();
    }
    bool waitLayerUp() {
        for (eng::Node* n : scene()->getChildren())
            if (dynamic_cast<LoadingLayer*>(n)) return true;
        return false;
    }
    // The requests of the type sent since the last clearRequests, payloads in hex.
    std::vector<std::string> sent(int type) {
        std::vector<std::string> out;
        for (const test::ClientFrame& f : requestsOf(type)) out.push_back(test::hex(f.payload));
        return out;
    }
    // The charge-menu requests (100.1.1) sent, each as "user U menu M page P kind K d D e E": the
    // two fields between kind and d are the configuration's, not the press's.
    std::vector<std::string> chargeMenuAsks() {
        std::vector<std::string> out;
        for (const test::ClientFrame& f : requestsOf(0x640101)) {
            test::PayloadReader r = f.reader();
            std::string line = "user " + std::to_string(r.readInt());
            line += " menu " + std::to_string(r.readChar());
            line += " page " + std::to_string(r.readInt());
            line += " kind " + std::to_string(r.readChar());
            r.readShort();
            r.readInt();
            line += " d " + std::to_string(r.readInt());
            line += " e " + std::to_string(r.readInt());
            out.push_back(line);
        }
        return out;
    }
    static std::string hexOf(const PayloadWriter& w) { return test::hex(w.bytes()); }
};

}  // namespace presses
