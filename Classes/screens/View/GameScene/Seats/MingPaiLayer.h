#pragma once
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "base/RefVector.h"

namespace eng {
namespace ui {
class ImageView;
}
}  // namespace eng
class PokerObject;

// The opened hand of an opponent landlord: one row of small face-up cards above his seat, from
// which every card he plays is taken away. It keeps its own copy of the cards; a touch on it is
// never claimed. One per table scene.
class MingPaiLayer : public eng::LayerColor {
public:
    static constexpr size_t kMaxCards = 20;

    static MingPaiLayer* create();
    // The table's panel: the child of the registered table scene, or null.
    static MingPaiLayer* ofTable();

    MingPaiLayer() = default;
    ~MingPaiLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    ZQ_PROPERTY(bool, pIsRightDirect)
    // A copy of the pictures, one reference each.
    virtual eng::Vector<CardSprite*> getMyCards() const { return myCards; }
    ZQ_PROPERTY(eng::ui::ImageView*, pMingpaiPanel)

public:
    void createView();
    void wakeupMingpaiDirt(std::vector<PokerObject*>* cards);
    void showMingpaiBtnLogic();
    void initPlayersCard();
    void updateMyCardsPos();
    void setCardsZOrder(const eng::Vector<CardSprite*>& list);
    eng::Vector<CardSprite*> sortArrBtoS(eng::Vector<CardSprite*>& list);
    void updateMyLaiZiCards();
    void removeMingpaiData(int userId, std::vector<PokerObject*>* played);
    void closeMingpaiDirt();
    void removeViewOfMingPai();
    void hideMingpai() {}
    // The cards of the copy, in order.
    std::vector<int> copyBytes() const;

private:
    void deleteCopy();

    std::vector<PokerObject*>* mingpaiCards = nullptr;
    eng::Vector<CardSprite*> myCards;
};
