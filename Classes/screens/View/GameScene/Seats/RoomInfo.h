#pragma once
#include <string>
#include "2d/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// The bar along the bottom of the card table: the own VIP badge, nickname or win-streak badge,
// official grade, gold (points in matches and private rooms), the hand's multiple and the room's
// base, and a short win-streak tip. One per table scene, its child with tag 183.
class RoomInfo : public eng::Node {
public:
    static constexpr int kTag = 183;
    static constexpr int kMultipleTag = 10;
    static constexpr int kBaseTag = 11;

    static RoomInfo* create();
    bool init() override;
    void onEnter() override { eng::Node::onEnter(); }
    void onExit() override { eng::Node::onExit(); }
    virtual eng::Sprite* getOffLv() const { return OffLv; }
    virtual void setOffLv(eng::Sprite* sprite) { OffLv = sprite; }

    void showNameOrKeepwin(bool showName);
    void updateUserInfo();
    void updateBase(int base);
    void updateMultiple(int multiple);
    void showKeepwinTip(std::string text);

    eng::Label* getGoldLabel() const { return goldLabel; }
    eng::Label* getMultipleLabel() const { return multipleLabel; }
    eng::Label* getBaseLabel() const { return baseLabel; }
    eng::Label* getNameLabel() const { return nameLabel; }
    eng::Sprite* getKeepWinBadge() const { return keepWinBadge; }
    eng::Sprite* getKeepWinTip() const { return keepWinTip; }

private:
    void removeTip(float);

    eng::Sprite* barBack = nullptr;
    eng::Sprite* goldIcon = nullptr;
    eng::Sprite* multipleIcon = nullptr;
    eng::Sprite* baseIcon = nullptr;
    eng::Sprite* keepWinTip = nullptr;
    eng::Sprite* vipIcon = nullptr;
    eng::Sprite* OffLv = nullptr;
    eng::Label* keepWinLabel = nullptr;
    eng::Label* goldLabel = nullptr;
    eng::Label* multipleLabel = nullptr;
    eng::Label* baseLabel = nullptr;
    eng::Label* nameLabel = nullptr;
    eng::Sprite* keepWinBadge = nullptr;
};
