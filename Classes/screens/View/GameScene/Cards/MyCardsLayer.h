#pragma once
#include <vector>
#include "2d/Node.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/kWeightValue.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Ref.h"

namespace eng {
class Event;
class Sprite;
class Touch;
}  // namespace eng

// The own hand of the card table: one card picture per card in a container node, laid out in
// hand order, dealt, selected by taps and swipes, played, passed and hinted; the three bottom
// cards at the top of the table; the played row with its flight; the trustee and no-bigger
// notices; the wildcard reveal.
class MyCardsLayer : public eng::Node {
public:
    static constexpr int kTagBottomCard = 300;  // 300, 301, 302
    static constexpr int kTagLaiziCard = 400;   // the wildcard card (also the closed box)
    static constexpr int kTagBoxOpen = 401;
    static constexpr int kTagLidLeft = 402;
    static constexpr int kTagLidRight = 403;
    static constexpr int kTagLight = 404;

    static MyCardsLayer* create() { return eng::createAutoreleased<MyCardsLayer>(); }
    ~MyCardsLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    virtual bool getIsAutoPlay() const { return m_isAutoPlay; }
    virtual void setIsAutoPlay(bool v) { m_isAutoPlay = v; }
    virtual bool getIsCardClickEnable() const { return m_isCardClickEnable; }
    virtual void setIsCardClickEnable(bool v) { m_isCardClickEnable = v; }
    virtual bool getIsLord() const { return m_isLord; }
    virtual void setIsLord(bool v) { m_isLord = v; }
    virtual bool getIsOutCards() const { return m_isOutCards; }
    virtual void setIsOutCards(bool v) { m_isOutCards = v; }

    // --- hand, deal, bottom cards, played row ---
    void addCard(std::vector<PokerObject*>* cards, bool deal);
    void updateMyCardsPos();
    void showLandLordCard();
    void showLandLordCardAnim();
    void afterFlyCards();
    void showPerCard(int index, int serverByte);
    void handleLastThreeCards(std::vector<PokerObject*>* cards, bool ownPlayerIsLandlord);
    void showPlayCardsResult(std::vector<PokerObject*>* naturalCards, std::vector<PokerObject*>* countedCards,
                             int handType, bool fromServer);
    void removeMyOutCards();
    void removeLandLordCards();
    void setSubtitude(bool on);
    void setNoBiggerTipsShow(bool show);
    bool checkNoBiggerTips();
    void setTouchEnabled(bool enabled);
    void reset();
    void AnimationSchedule(float dt);

    // --- selection, play, pass, hints, auto-play ---
    void checkPlayCardBtnState();
    void onOutCardBtnClick();
    void requestPlayCards(std::vector<PokerObject*>* natural, std::vector<PokerObject*>* counted, kWeightValue weight);
    void requestPlayCards(std::vector<PokerObject*>* counted);
    // The chooser's entry with the reading the player picked: counted cards may allow another
    // reading (a plane whose wings complete a run of triples), so they are not classified again.
    void requestPlayCards(std::vector<PokerObject*>* counted, const kWeightValue& chosen);
    void onTipBtnClick();
    void putCardsDown();
    void ResetSmartOutCard();
    void AutoPlayCard();
    void AutoPassCard();
    void onMinPaiBtnClick();

    // --- wildcard reveal ---
    void startChooseLaiZi();
    void addLaiziCardToTop();
    void removeLaiZiAnim();
    void onBoxMoveAndShakeEnd(eng::Node* node);
    void onLightMoveEnd(eng::Node* node);
    void onChooseLaiZiEnd(eng::Node* node);
    void onLaiZiFlyToTop(eng::Node* node);
    void onLaiziComeAndMoveDiPai();

    // Read-only views of the state.
    eng::Node* getpCardNode() const { return pCardNode; }
    eng::Sprite* getpSubtitudeTip() const { return pSubtitudeTip; }
    eng::Sprite* getpNoBiggerTip() const { return pNoBiggerTip; }
    eng::EventListenerTouchOneByOne* getpTouchListener() const { return pTouchListener.get(); }
    int getTipIndex() const { return tipIndex; }
    bool getIsSmartSelect() const { return isSmartSelect; }
    float getAnimTime() const { return animTime; }
    // Cards of the hand (not played), in container order (left to right once laid out).
    std::vector<CardSprite*> getHandCards() const;
    std::vector<CardSprite*> getOutCards() const;
    // The raised cards (state 2), in container order.
    std::vector<PokerObject*> getRaisedCards() const;
    // The wildcard card at the top of the table, if any.
    CardSprite* getLaiziCard() const;
    // Where bottom card i sits at the top of the table, for a picture of that content size.
    eng::Vec2 bottomSlot(int index, const eng::Size& pictureSize) const;

protected:
    void layoutHand(bool deal);
    void initBackCards();
    CardSprite* handCardAt(const eng::Vec2& location, eng::Touch* touch, eng::Event* event) const;
    CardSprite* handCardWithOrder(int order) const;
    CardSprite* handCardOf(const PokerObject* card) const;
    std::vector<PokerObject*> handPokers() const;
    void lowerAll();
    void raise(CardSprite* card);
    void raiseCards(const std::vector<PokerObject*>* cards, size_t limit);
    bool playerLeads() const;
    kWeightValue lastHand() const;
    bool turnClockRunning() const;
    void endTrusteeByTouch();
    bool smartSelect();
    void takeReading(std::vector<PokerObject*>* raised, const std::vector<kWeightValue>& readings, bool offerChooser);
    void afterDelay(float seconds, void (MyCardsLayer::*call)());
    CardSprite* makeLaiziCard() const;
    void removeAnimParts();

    eng::Node* pCardNode = nullptr;
    eng::Sprite* pSubtitudeTip = nullptr;
    eng::Sprite* pNoBiggerTip = nullptr;
    int tipIndex = -1;
    bool isSmartSelect = true;
    PokerObject* pFirstTouchPoker = nullptr;
    int touchBeginOrder = -1;
    int touchLastOrder = -1;
    bool isTouchMoved = false;
    eng::RefPtr<eng::EventListenerTouchOneByOne> pTouchListener;
    float animTime = 0;
    // The trustee-off request has gone for the touch in progress.
    bool trusteeOffSent = false;

private:
    bool m_isAutoPlay = false;
    bool m_isCardClickEnable = true;
    bool m_isLord = false;
    bool m_isOutCards = false;
};
