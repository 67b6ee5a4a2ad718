#pragma once
// The walk of presses through the reward and social windows: the lobby of player 31 with 1000 gold
// and 100 diamonds, a player's taps through the engine's touch path, and what reaches the server
// written as one line a request.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "2d/Label.h"
#include "BaseCore/ZQTouchSprite.h"
#include "net/RewardsLobbyFixture.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"

namespace presses {

// One request as its sender's fields, in wire order:
//   "info CODE P1 P2 'TEXT'"          1.1.1
//   "friend OP A B"                   1.1.64
//   "charge MENU PAGE KIND D E"       100.1.1
//   "hall KIND ZONE"                  6.1.16
//   "guild SUB FIELD X Y Z 'TEXT'"    3.1.28
//   "store STORE"                     17.11.1
//   "use ITEM" / "use ITEM COUNT 'TEXT'" 17.3.10, short and long form
//   "sell ITEM COUNT"                 17.3.8
//   "pack STORE 'TEXT'"               17.3.6
//   "wheel OP VALUE 'TEXT'"           17.10.1
//   "activity OP A B C D 'TEXT'"      8.1.1
// and any other type as its number and payload in hex.
inline std::string describe(const test::ClientFrame& frame) {
    test::PayloadReader r = frame.reader();
    auto n = [](long long v) { return " " + std::to_string(v); };
    auto text = [](const std::string& t) { return " '" + t + "'"; };
    std::string out;
    switch (frame.type.value()) {
        case 0x010101: {
            r.readLongLong();
            out = "info" + n(r.readUnsignedChar());
            out += n(r.readInt());
            out += n(r.readInt());
            return out + text(r.readString());
        }
        case 0x010140: {
            out = "friend" + n(r.readUnsignedChar());
            out += n(r.readInt());
            return out + n(r.readInt());
        }
        case 0x640101: {
            r.readInt();
            out = "charge" + n(r.readUnsignedChar());
            out += n(r.readInt());
            out += n(r.readUnsignedChar());
            r.readShort();
            r.readInt();
            out += n(r.readInt());
            return out + n(r.readInt());
        }
        case 0x060110: {
            r.readInt();
            out = "hall" + n(r.readUnsignedChar());
            return out + n(r.readInt());
        }
        case 0x03011C: {
            r.readInt();
            const int field = r.readInt();
            out = "guild" + n(r.readUnsignedChar()) + n(field);
            out += n(r.readInt());
            out += n(r.readInt());
            out += n(r.readInt());
            return out + text(r.readString());
        }
        case 0x110B01: {
            r.readUnsignedChar();
            r.readInt();
            return "store" + n(r.readInt());
        }
        case 0x11030A: {
            // The short form carries the play id, the long one a count and a text.
            out = "use" + n(r.readInt());
            if (frame.payload.size() <= 12) return out;
            r.readInt();
            r.readInt();
            r.readInt();
            out += n(r.readInt());
            return out + text(r.readString());
        }
        case 0x110308: {
            out = "sell" + n(r.readInt());
            r.readInt();
            return out + n(r.readInt());
        }
        case 0x110306: {
            r.readInt();
            r.readInt();
            out = "pack" + n(r.readInt());
            return out + text(r.readString());
        }
        case 0x110A01: {
            r.readInt();
            out = "wheel" + n(r.readUnsignedChar());
            out += n(r.readInt());
            return out + text(r.readString());
        }
        case 0x080101: {
            out = "activity" + n(r.readUnsignedChar());
            for (int i = 0; i < 4; ++i) out += n(r.readInt());
            return out + text(r.readString());
        }
        default: return frame.type.toString() + " " + test::hex(frame.payload);
    }
}

// A node below root (root included) of class T whose tag is `tag`, depth first; null for none.
template <class T>
T* tagged(eng::Node* root, int tag) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root))
        if (root->getTag() == tag) return t;
    for (eng::Node* child : root->getChildren())
        if (T* t = tagged<T>(child, tag)) return t;
    return nullptr;
}
// The first node of class T below root, depth first.
template <class T>
T* firstOf(eng::Node* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    for (eng::Node* child : root->getChildren())
        if (T* t = firstOf<T>(child)) return t;
    return nullptr;
}

// The button below root that carries a label of the text, as a player reads it; null for none.
inline ZQTouchSprite* labelled(eng::Node* root, const std::string& text) {
    if (!root) return nullptr;
    if (auto* b = dynamic_cast<ZQTouchSprite*>(root))
        for (eng::Node* child : b->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(child))
                if (l->getString() == text) return b;
    for (eng::Node* child : root->getChildren())
        if (ZQTouchSprite* b = labelled(child, text)) return b;
    return nullptr;
}

class Walk : public rewardtest::RewardsLobbyFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The windows' backgrounds at their sizes, so that what stands on them stands on screen.
        const struct {
            const char* path;
            int w, h;
        } art[] = {{"Common/CommonNeBg.png", 1900, 820},     {"Common/CommonNewMagicBg.png", 1920, 627},
                   {"Common/CommonNewTitle.png", 600, 120},  {"Common/CommonDialogBg.png", 1255, 715},
                   {"Common/CommomMagicBg.png", 200, 200},   {"character/item/1101.png", 150, 150}};
        for (const auto& a : art) writeArt(std::string("res/Images/") + a.path, a.w, a.h);
        const struct {
            const char* name;
            float w, h;
        } frames[] = {
            {"Common2Button0.png", 300, 100}, {"Common2Close.png", 90, 90},        {"Common2Help.png", 80, 80},
            {"NewMagicItemBg.png", 220, 225}, {"NewMagicTitle.png", 700, 150},     {"turnBg.png", 900, 900},
            {"turnStart.png", 200, 300},      {"goldTurnUnSel.png", 250, 90},      {"dimondTurnUnSel.png", 250, 90},
            {"paperTurnUnSel.png", 250, 90},  {"vip_bottom_bg.png", 1600, 420},    {"vip_pro_bg.png", 1800, 220},
            {"vip_arrow.png", 80, 120},       {"vip_item_bg.png", 282, 272},       {"signinTilteBag.png", 600, 100},
            {"signinlayer_daybg.png", 241, 176}, {"ActivityListItemBgNormal.png", 645, 180},
            {"ActivityListItemBgSelect.png", 645, 180}, {"ActivityTaskBg.png", 955, 725},
            {"ActivityTaskTitleBg.png", 900, 80}, {"ActivityTaskItemBg.png", 900, 220},
            {"backpack_itembg1.png", 240, 210}, {"backpack_itembg2.png", 240, 210},
        };
        for (const auto& f : frames) test::addFrame(f.name, f.w, f.h);
        enterLobby("1000", "100");
        stepSeconds(2.0f);  // the lobby's fade-in has ended
        clearRequests();
        for (eng::Node* child : scene()->getChildren()) m_lobbyOwn.push_back(child);
    }

    // The requests sent since the last call (or clearRequests), described; heartbeats aside.
    std::vector<std::string> sent() {
        std::vector<std::string> out;
        for (const test::ClientFrame& f : requests()) out.push_back(describe(f));
        clearRequests();
        return out;
    }
    // A player's press: the shared button interval has passed, then a tap on the node's centre and
    // a step. False for a null node.
    bool pressOn(const eng::Node* node) {
        if (!node) return false;
        stepSeconds(0.4f);
        return tapOn(node);
    }
    // The running scene's child of the tag when it is a T.
    template <class T>
    T* at(int tag) {
        return dynamic_cast<T*>(scene()->getChildByTag(tag));
    }
    // The button of the tag below root.
    eng::Node* button(eng::Node* root, int tag) { return tagged<ZQTouchSprite>(root, tag); }
    // Every window opened since the lobby stood taken away, a quiet second, the requests forgotten.
    void clearWindows() {
        // Held, as one window's leaving may take another with it.
        std::vector<eng::RefPtr<eng::Node>> windows;
        for (eng::Node* child : scene()->getChildren())
            if (std::find(m_lobbyOwn.begin(), m_lobbyOwn.end(), child) == m_lobbyOwn.end()) windows.emplace_back(child);
        for (const eng::RefPtr<eng::Node>& w : windows)
            if (w->getParent()) w->removeFromParent();
        stepSeconds(1.0f);
        clearRequests();
    }

private:
    std::vector<eng::Node*> m_lobbyOwn;
};

}  // namespace presses
