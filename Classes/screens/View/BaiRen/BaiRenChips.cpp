/*
 * Puts all chips under one batch node and moves them in two ways. Slot chips go through m_flights,
 * which update steps each frame, while flyChips bursts run as engine actions that end in
 * affterAction. A slot is described twice, by its begin and end tags and by its deque, and both
 * must change together. Flights hold plain sprite pointers, so a chip has to be landed before it
 * is removed from the holder.
 */
#include "View/BaiRen/BaiRenChips.h"
#include <cmath>
#include <cstdint>
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatchNode.h"
#include "2d/SpriteFrame.h"
#include "renderer/Texture2D.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenRules.h"
#include "View/BaiRen/BaiRenKit.h"

namespace {
constexpr const char* kChipPicture = "res/Images/WanRenScene/clip_icon.png";
constexpr const char* kChipSound = "res/Audio/bairen/money_run.mp3";
constexpr float kTwoPi = 6.283184f;

bool validSlot(int slot) { return slot >= 0 && slot < bairen::kChipSlots; }

// Seconds on the curve, shared by arc and update, so both kinds of flight take equally long.
constexpr float kFlight = 0.5f;

// The first control point equals the start and the second is the midpoint lifted by rise. From (0,
// 0) to (200, 100) with rise 50 it is (100, 100). fly builds the same curve for m_flights.
eng::ActionInterval* arc(const eng::Vec2& from, const eng::Vec2& to, float rise) {
    eng::BezierConfig path;
    path.controlPoint_1 = from;
    path.controlPoint_2 = eng::Vec2((from.x + to.x) / 2, (from.y + to.y) / 2 + rise);
    path.endPosition = to;
    return eng::EaseSineOut::create(eng::BezierTo::create(kFlight, path));
}

// Cubic Bezier on one axis: t = 0 gives a, t = 1 gives d, and t = 0.5 weighs the four points 1/8,
// 3/8, 3/8, 1/8.
float bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

// Null user data reads as 0, meaning not in flight; that is why places count from 1.
size_t placeOf(const eng::Node* chip) { return size_t(reinterpret_cast<uintptr_t>(chip->getUserData())); }
}  // namespace

BaiRenChips* BaiRenChips::create() { return eng::createAutoreleased<BaiRenChips>(); }

bool BaiRenChips::init() {
    m_holder = eng::SpriteBatchNode::create(kChipPicture, 29);
    if (!m_holder) return false;
    addChild(m_holder);
    if (eng::Texture2D* texture = m_holder->getTexture()) {
        m_chipFrame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(eng::Vec2::ZERO, texture->getContentSize()));
        if (m_chipFrame) m_chipFrame->setName(texture->getPath());
    }
    resetSlots();
    return true;
}

void BaiRenChips::onEnter() {
    eng::Node::onEnter();
    scheduleUpdate();
}

// Queues a flight and leaves the chip where it is until the wait runs out. Landing first keeps a
// chip to a single entry. After the push the list size equals the new index plus one, which is
// exactly the place to store.
void BaiRenChips::fly(eng::Sprite* chip, const eng::Vec2& from, const eng::Vec2& to, float rise, float wait,
                      bool soundIn, bool removeIn) {
    land(chip);
    m_flights.push_back(Flight{chip, from, from, eng::Vec2((from.x + to.x) / 2, (from.y + to.y) / 2 + rise), to, wait, 0,
                               soundIn, removeIn});
    chip->setUserData(reinterpret_cast<void*>(uintptr_t(m_flights.size())));
}

// Drops the chip's flight without moving or removing the sprite; a chip with no flight is ignored.
// With five flights, landing place 2 moves the fifth entry to index 1 and gives its chip place 2.
void BaiRenChips::land(eng::Sprite* chip) {
    const size_t place = placeOf(chip);
    if (place == 0 || place > m_flights.size() || m_flights[place - 1].chip != chip) return;
    // The last flight takes the freed place.
    m_flights[place - 1] = m_flights.back();
    m_flights[place - 1].chip->setUserData(reinterpret_cast<void*>(uintptr_t(place)));
    m_flights.pop_back();
    // This has to come last: when the chip is itself the last flight, the line that updates the
    // moved chip has just written its place again.
    chip->setUserData(nullptr);
}

void BaiRenChips::update(float dt) {
    // Arrivals are only collected in the first loop, because land reorders m_flights and would
    // upset the iteration.
    std::vector<eng::Sprite*> arrived;
    for (Flight& f : m_flights) {
        float step = dt;
        if (f.wait > 0) {
            f.wait -= dt;
            if (f.wait > 0) continue;
            // Time left over after the wait counts as flying. With 0.01 left to wait and a dt of
            // 0.016, the chip already flies for 0.006.
            step = -f.wait;
            f.wait = 0;
        }
        f.elapsed += step;
        // Sine ease-out: after 0.25 of the 0.5 seconds t is about 0.71, so chips start fast and
        // slow down. At the end t is set to exactly 1 and the chip sits precisely on its target.
        const float t = f.elapsed >= kFlight ? 1.f : std::sin(f.elapsed / kFlight * 1.5707964f);
        f.chip->setPosition(t >= 1.f ? f.to
                                     : eng::Vec2(bezier(f.from.x, f.control1.x, f.control2.x, f.to.x, t),
                                                 bezier(f.from.y, f.control1.y, f.control2.y, f.to.y, t)));
        if (t >= 1.f) arrived.push_back(f.chip);
    }
    // Chips that go on arrival leave their holder together: one pass, however many arrive.
    std::vector<eng::Node*> gone;
    for (eng::Sprite* chip : arrived) {
        // Copied, since land overwrites the entry, and looked up anew for each chip, since an
        // earlier landing may have moved it.
        const Flight f = m_flights[placeOf(chip) - 1];
        land(chip);
        if (f.soundIn) playeSound(chip);
        if (f.removeIn) gone.push_back(chip);
    }
    if (!gone.empty()) m_holder->removeChildren(gone);
}

void BaiRenChips::resetSlots() {
    m_begin.assign(bairen::kChipSlots, 0);
    m_end.assign(bairen::kChipSlots, 0);
    m_slots.assign(bairen::kChipSlots, {});
    // Each slot gets its own tag range: slot 0 starts at 1000000, so its first chip is 1000001,
    // and slot 4 starts at 5000000. The ranges stay apart while a slot's end tag climbs by less
    // than a million between resets. All are above 0, the tag of chips that belong to no slot.
    for (int k = 0; k < bairen::kChipSlots; ++k) m_begin[k] = m_end[k] = (k + 1) * 1000000;
    m_order = 0;
}

int BaiRenChips::chipsIn(int slot) const { return validSlot(slot) ? m_end[slot] - m_begin[slot] : 0; }

eng::Sprite* BaiRenChips::newChip(const eng::Vec2& at) {
    eng::Sprite* chip = m_chipFrame ? eng::Sprite::createWithSpriteFrame(m_chipFrame.get())
                                    : eng::Sprite::createWithTexture(m_holder->getTexture());
    if (!chip) return nullptr;
    chip->setPosition(at);
    // The rising order draws newer chips over older ones; resetSlots starts it again at 0.
    m_holder->addChild(chip, m_order++);
    return chip;
}

void BaiRenChips::addChips(long long amount, const eng::Vec2& from, const eng::Vec2& to, float spread, int slot,
                           float height) {
    if (!validSlot(slot) || !m_holder) return;
    // The number of chips depends on the amount, the slot and how many chips the slot already
    // holds.
    const int n = bairen::chipCount(amount, slot, chipsIn(slot));
    for (int i = 0; i < n; ++i) {
        eng::Vec2 target;
        if (height > 0) {
            // An rnd() of 0.5 hits the centre and 0.1 shifts by 0.4 of the side, after D(50) is
            // taken off so that chips keep away from the edge.
            target = eng::Vec2(to.x + (0.5f - bairenkit::rnd()) * (spread - D(50)),
                               to.y + (0.5f - bairenkit::rnd()) * (height - D(50)));
        } else {
            const float w = bairenkit::rnd();
            // The first draw picks one of four rings and a second the place within it. A draw of
            // 0.3 gives band 1, and with a second draw of 0.5 the radius is 1.5 / 4, or 0.375, of
            // spread.
            const int band = w < 0.2f ? 0 : w < 0.35f ? 1 : w < 0.5f ? 2 : 3;
            const float radius = (band + bairenkit::rnd()) * spread / 4;
            const float angle = bairenkit::rnd() * kTwoPi;
            target = eng::Vec2(to.x + radius * std::sin(angle), to.y + radius * std::cos(angle));
        }
        eng::Sprite* chip = newChip(from);
        if (!chip) break;
        // The end tag and the deque grow together, and only once the sprite exists, so a failed
        // creation leaves the slot consistent.
        chip->setTag(++m_end[slot]);
        m_slots[slot].push_back(chip);
        if (i == 0) bairenkit::playGameSound(kChipSound);
        // The first chip leaves at once and later ones may wait longer: with n = 10, chip 4 waits
        // rnd() * 0.2 seconds. Only the first sounds on arrival.
        fly(chip, from, target, D(100), i == 0 ? 0.f : bairenkit::rnd() * 0.5f / n * i, i == 0, false);
    }
    // A slot keeps its newest chips only; the oldest leave together.
    std::vector<eng::Node*> dropped;
    while (chipsIn(slot) > bairen::kSlotCap) {
        ++m_begin[slot];
        eng::Sprite* oldest = m_slots[slot].front();
        m_slots[slot].pop_front();
        if (oldest) {
            // Without this, the next update would still move a sprite that is about to be removed.
            land(oldest);
            dropped.push_back(oldest);
        }
    }
    if (!dropped.empty()) m_holder->removeChildren(dropped);
}

// Each chip waits its turn, pops out to a point around the start, then arcs to the target and is
// removed. With n = 5 the last one starts after 0.2 seconds. Tag 0 keeps ifWrongFlyChips from
// picking these chips up.
void BaiRenChips::flyChips(long long amount, const eng::Vec2& from, const eng::Vec2& to) {
    if (!m_holder) return;
    const int n = bairen::burstCount(amount);
    for (int i = 0; i < n; ++i) {
        eng::Sprite* chip = newChip(from);
        if (!chip) break;
        chip->setTag(0);
        if (i == 0) bairenkit::playGameSound(kChipSound);
        const float radius = 25 + 25 * bairenkit::rnd();
        const float angle = bairenkit::rnd() * kTwoPi;
        const eng::Vec2 burst(from.x + radius * std::cos(angle), from.y + radius * std::sin(angle));
        chip->runAction(eng::Sequence::create(eng::DelayTime::create(0.25f / n * i),
                                              eng::EaseBackOut::create(eng::MoveTo::create(0.3f, burst)),
                                              arc(burst, to, D(200)),
                                              eng::CallFuncN::create(this, &BaiRenChips::affterAction)));
    }
}

// Tag 0 marks the chip as leaving, so ifWrongFlyChips will not send it a second time. Callers take
// the chip out of its slot, or null its entry, themselves; removal from the holder follows on
// arrival.
void BaiRenChips::flyAway(eng::Sprite* chip, const eng::Vec2& to, float delay, bool soundOut, bool soundIn) {
    chip->setTag(0);
    if (soundOut) bairenkit::playGameSound(kChipSound);
    // A chip still landing leaves from where it is now.
    fly(chip, chip->getPosition(), to, D(100), delay, soundIn, true);
}

void BaiRenChips::directChilpsTo(int slot, float fraction, const eng::Vec2& to, bool keepQuiet) {
    if (!validSlot(slot) || !m_holder) return;
    // Truncates: half of 7 chips is 3, and a share below one whole chip moves nothing.
    const int n = int(float(chipsIn(slot)) * fraction);
    if (n < 1) return;
    for (int i = 0; i < n && !m_slots[slot].empty(); ++i) {
        eng::Sprite* chip = m_slots[slot].back();
        m_slots[slot].pop_back();
        --m_end[slot];
        // A null entry is still popped and still uses up one of the n turns, which keeps the deque
        // size equal to the tag difference.
        if (!chip) continue;
        const float delay = i == 0 ? 0.f : bairenkit::rnd() * 0.5f / n * i;
        flyAway(chip, to, delay, i == 0, i == 0 && !keepQuiet);
    }
}

void BaiRenChips::ifWrongFlyChips(const eng::Vec2& ownTarget, const eng::Vec2& otherTarget, int slot) {
    if (!m_holder) return;
    // Tags above this line count as own. With slot 4 it is 5000000, so 5000001, the first chip of
    // slot 4, is own, while 4000001 from slot 3 goes to the other target.
    const int ownAbove = (slot + 1) * 1000000;
    const eng::Vector<eng::Node*> chips = m_holder->getChildren();
    bool first = true;
    for (eng::Node* node : chips) {
        auto* chip = static_cast<eng::Sprite*>(node);
        const int tag = chip->getTag();
        const bool sound = first;
        first = false;
        // Bursts and chips already flying away carry 0 and keep their course.
        if (tag <= 0) continue;
        const bool own = tag > ownAbove;
        flyAway(chip, own ? ownTarget : otherTarget, bairenkit::rnd() * 0.5f, sound, sound && !own);
    }
    // The slots keep their counts; their chips are gone from them.
    for (auto& chipsOfSlot : m_slots)
        for (eng::Sprite*& chip : chipsOfSlot) chip = nullptr;
}

void BaiRenChips::clear() {
    // The flights go first, so none is left pointing at a sprite that the next line removes.
    m_flights.clear();
    if (m_holder) m_holder->removeAllChildrenWithCleanup(true);
    resetSlots();
}

void BaiRenChips::playeSound(eng::Node*) { bairenkit::playGameSound(kChipSound); }

void BaiRenChips::affterAction(eng::Node* chip) {
    if (!chip) return;
    // Burst chips have no entry in m_flights, so land does nothing for them; for a chip still in
    // flight it drops the entry before the sprite goes.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(chip)) land(sprite);
    chip->removeFromParentAndCleanup(true);
}

void BaiRenChips::affterActionBaoGuang(eng::Node* chip, bool) {
    if (m_holder) affterAction(chip);
}
