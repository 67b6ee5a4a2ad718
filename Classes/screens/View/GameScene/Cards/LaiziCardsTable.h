#pragma once
#include <utility>
#include <vector>
#include "2d/Layer.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Cards/kWeightValue.h"
#include "ui/ListView.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

// The wildcard chooser: one row per reading of the raised cards, each showing the cards as they
// count in that reading; a tapped row is played. It takes every touch while it is open.
class LaiziCardsTable : public eng::Layer {
public:
    static LaiziCardsTable* create(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* readings);
    ~LaiziCardsTable() override;

    using eng::Layer::init;
    bool init(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* readings);
    bool initWithPokerArr(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* readings);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void listItemClick(eng::Ref* list, eng::ui::ListView::EventType type);

    virtual eng::ui::ListView* getpListView() const { return pListView; }
    virtual void setpListView(eng::ui::ListView* v) { pListView = v; }

    // Horizontal shift of a row of n cards, so that rows of any length sit centred.
    static float rowOffset(int n);

private:
    eng::ui::ListView* pListView = nullptr;
    // The reading each item of the list was built for: the row's cards alone may read otherwise.
    std::vector<std::pair<const eng::ui::Widget*, kWeightValue>> m_rowReadings;
};
