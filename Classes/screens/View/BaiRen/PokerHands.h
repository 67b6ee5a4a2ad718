#pragma once
#include <vector>
#include "2d/Node.h"
#include "View/BaiRen/DNCardSprite.h"

class BullIconer;
class DNPokerObject;

// A hand's type as the server gives it (0 to 13) and its state, which the table never changes.
using pokerType = unsigned short;
using pokerStata = int;

// The cards of one hundred-player hand, left to right, with its type, score and multiple; turned
// over once, then its badge shows.
class PokerHands : public eng::Node {
public:
    // At most six cards (the spacing holds six steps); none for a count of 0 or less.
    static constexpr int kMaxCards = 6;
    static PokerHands* create(const unsigned char* bytes, int count, pokerType type, dn_card_size size,
                              const float* spacing, bool turned);
    bool init(const unsigned char* bytes, int count, pokerType type, dn_card_size size, const float* spacing,
              bool turned);

    void showPokers();
    // Lays the hand again face up at `at` from `cards`, `spacing` card widths apart, as a hand of
    // `type`: its first three cards draw apart from the rest, then the badge shows.
    void showPokers(const eng::Vector<DNPokerObject*>& cards, const eng::Vec2& at, dn_card_size size, float spacing,
                    int type);
    // Appends a card to the hand (a card of no parent becomes the hand's child).
    void putLastPoker(DNCardSprite* card);
    eng::Rect getCardRect() const;

    virtual const std::vector<DNCardSprite*>& getPokerHands() const { return m_cards; }
    virtual void setPokerHands(const std::vector<DNCardSprite*>& cards) { m_cards = cards; }
    virtual pokerType getPokerType() const { return m_type; }
    virtual void setPokerType(pokerType type) { m_type = type; }
    virtual pokerStata getPokerStata() const { return m_stata; }
    virtual void setPokerStata(pokerStata stata) { m_stata = stata; }
    virtual int getShowTime() const { return m_showTime; }
    virtual void setShowTime(int time) { m_showTime = time; }
    virtual BullIconer* getBullIconer() const { return m_badge; }
    virtual void setBullIconer(BullIconer* badge) { m_badge = badge; }
    virtual int getScore() const { return m_score; }
    virtual void setScore(int score) { m_score = score; }
    virtual int getPokerDouble() const { return m_double; }
    virtual void setPokerDouble(int multiple) { m_double = multiple; }
    virtual bool getIsFastShow() const { return m_fast; }
    virtual void setIsFastShow(bool fast) { m_fast = fast; }

private:
    DNCardSprite* addCard(DNPokerObject* card, dn_card_size size, int index, float spc, bool turned);
    void showBadge(const eng::Rect& cards);

    std::vector<DNCardSprite*> m_cards;  // children of the hand
    pokerType m_type = 0;
    pokerStata m_stata = 0;
    int m_score = 0;
    int m_double = 0;
    int m_showTime = -1;
    bool m_fast = false;
    bool m_turnable = true;
    BullIconer* m_badge = nullptr;  // a child once shown
};
