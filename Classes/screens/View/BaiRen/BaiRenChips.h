#pragma once
#include <deque>
#include <vector>
#include "2d/Node.h"
#include "base/Ref.h"

namespace eng {
class Sprite;
class SpriteBatchNode;
class SpriteFrame;
}  // namespace eng

// The chip layer of the hundred-player table: every chip of a round flies and lies here. The chips
// lying on the table are kept in eight slots (0 to 3 the areas, 4 to 7 the own bets on them) so that
// the payout moves exactly those; a slot's chips carry the tags after its begin tag up to its end
// tag, oldest first, and a chip flown away carries 0.
class BaiRenChips : public eng::Node {
public:
    static BaiRenChips* create();
    bool init() override;

    virtual std::vector<int> getChipsbeginTag() const { return m_begin; }
    virtual void setChipsbeginTag(std::vector<int> tags) { m_begin = std::move(tags); }
    virtual std::vector<int> getChipsendTag() const { return m_end; }
    virtual void setChipsendTag(std::vector<int> tags) { m_end = std::move(tags); }

    // New chips of `slot` fly from `from` to random points around `to` (a ring of radius `spread`,
    // or a rectangle when `height` is above 0).
    void addChips(long long amount, const eng::Vec2& from, const eng::Vec2& to, float spread, int slot, float height);
    // A short burst from one point to another, kept in no slot.
    void flyChips(long long amount, const eng::Vec2& from, const eng::Vec2& to);
    // The newest `fraction` of a slot's chips fly to the point and go there.
    void directChilpsTo(int slot, float fraction, const eng::Vec2& to, bool keepQuiet);
    // Every chip still lying flies away: the own bets (slots above `slot`) to `ownTarget`, the
    // others to `otherTarget`.
    void ifWrongFlyChips(const eng::Vec2& ownTarget, const eng::Vec2& otherTarget, int slot);
    // Removes every chip and resets the slots.
    void clear();

    void playeSound(eng::Node* node);
    void affterAction(eng::Node* chip);
    void affterActionBaoGuang(eng::Node* chip, bool flag);

    // The chips a slot holds (end tag minus begin tag).
    int chipsIn(int slot) const;
    eng::SpriteBatchNode* getHolder() const { return m_holder; }
    // Moves every chip in flight; the layer steps its flights itself, thousands of them in a frame.
    void update(float dt) override;
    void onEnter() override;

private:
    // One chip on its eased curve: it waits, flies, and on arrival may sound and may go.
    struct Flight {
        eng::Sprite* chip;
        eng::Vec2 from, control1, control2, to;
        float wait, elapsed;
        bool soundIn, removeIn;
    };
    eng::Sprite* newChip(const eng::Vec2& at);
    void fly(eng::Sprite* chip, const eng::Vec2& from, const eng::Vec2& to, float rise, float wait, bool soundIn,
             bool removeIn);
    void land(eng::Sprite* chip);
    void flyAway(eng::Sprite* chip, const eng::Vec2& to, float delay, bool soundOut, bool soundIn);
    void resetSlots();

    eng::SpriteBatchNode* m_holder = nullptr;
    // The one picture every chip shows, shared rather than made again for each chip.
    eng::RefPtr<eng::SpriteFrame> m_chipFrame;
    std::vector<int> m_begin, m_end;
    // The slots' chips by tag order; a chip flown away leaves null in its place, so a slot's size
    // stays its end tag minus its begin tag.
    std::vector<std::deque<eng::Sprite*>> m_slots;
    int m_order = 0;
    // The chips in flight; a chip's user data holds its place in the list plus one, so a chip that
    // flies again, or goes, leaves its old flight at once.
    std::vector<Flight> m_flights;
};
