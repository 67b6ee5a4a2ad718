#pragma once
#include <vector>
#include "View/GameScene/Seats/Player.h"
#include "base/RefVector.h"
#include "base/Types.h"

namespace eng {
class Label;
class Node;
class Scale9Sprite;
class Sprite;
namespace ui {
class ImageView;
}  // namespace ui
}  // namespace eng
class CardsGroup;
class OutCardLayer;
class PokerObject;
class ZQTouchSprite;

// The seat of one of the two other players (left or right, as the own player sees them): the
// figure, the status word, the cards-left count with a card back on the desk, the information
// panel, the win-streak badge, the kick button of a private room's host and the played cards.
// Every change comes from the game-flow controller and the own-seat layer.
//
// The count label and the status marks are put on the own seat's desk by the own-seat layer;
// this seat only builds them.
class NpcPlayer : public Player {
public:
    static constexpr int kPlayedCardsTag = 10000;
    static constexpr int kKnockTag = 4;
    static constexpr int kNameTag = 1;
    static constexpr int kGoldTag = 2;
    static constexpr int kGoldIconTag = 3;
    static constexpr int kLeftCardBackTag = 17;
    static constexpr int kRightCardBackTag = 16;

    static NpcPlayer* create(bool right);
    NpcPlayer();
    ~NpcPlayer() override;

    void resetAllData() override;
    bool createPlayStatus() override;
    void updateUserInfo(bool resetFigure) override;
    void updateLeftCardCount(int delta) override;
    void resetHead() override;
    void onHeadDepress(eng::Ref* sender) override;
    void onSmogAnimEnd() override;

    using Player::init;
    virtual bool init(bool right);
    virtual eng::ui::ImageView* getKeepwinBg() const { return KeepwinBg; }
    virtual void setKeepwinBg(eng::ui::ImageView* v) { KeepwinBg = v; }
    ZQ_PROPERTY(bool, pIsMingpai)
    ZQ_PROPERTY(eng::Sprite*, pJiaBeiSprite)
    ZQ_PROPERTY(ZQTouchSprite*, lKnock)
    ZQ_PROPERTY(bool, pIsRightDirect)
    ZQ_PROPERTY(eng::Vec2, nCircleCenter)
    ZQ_PROPERTY(bool, pIsCallLord)
    ZQ_PROPERTY(bool, pIsOutCard)
    ZQ_PROPERTY(int, pCurCardCount)

public:
    void createView();
    void dealAction(int count, bool unused);
    void hideUserInfo();
    void setNpcPanelPosition(bool landlord);
    void changeNpcInfo(bool landlord) { setNpcPanelPosition(landlord); }
    void cleanPoker();
    void SetRoleVisible(bool visible);
    void saveOutCard(OutCardLayer* layer);
    void saveLeftCard(CardsGroup* group);
    void clearOutCard();
    void noticficationMingpai(std::vector<PokerObject*>* cards);
    void jiaBeiX2Show() {}
    void jiaBeiX4Show() {}
    void onTouchSpriteDepress(eng::Ref* sender);
    void clickOnKeepwin(eng::Ref* sender, int touchType);
    void startOrbitAction();
    void actionIsDownFunc();

    eng::Label* getCardCountLabel() const { return cardCountLabel; }
    eng::Node* getInfoPanel() const { return infoPanel; }
    // The status marks in declaration order (for the own-seat layer, which puts them on its desk).
    std::vector<eng::Sprite*> getStatusMarks() const;
    int cardBackCount() const { return int(cardBacks.size()); }

private:
    // The desk card back of this side, when the own-seat layer has put it there.
    eng::Node* deskCardBack() const;
    void showCount();
    void removeKeepwinTip(float);

    eng::Label* cardCountLabel = nullptr;
    eng::Sprite* panelBack = nullptr;
    eng::Node* infoPanel = nullptr;
    eng::Label* keepWinLabel = nullptr;
    eng::Scale9Sprite* keepWinTip = nullptr;
    eng::Vector<eng::Sprite*> cardBacks;
    eng::ui::ImageView* KeepwinBg = nullptr;
};
