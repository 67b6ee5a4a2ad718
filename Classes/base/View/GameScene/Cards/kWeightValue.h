#pragma once

// The type of a hand, as the weight carries it and the play request sends it.
namespace HandType {
enum : int {
    None = 0,
    Single = 1,
    Pair = 2,
    Three = 3,
    Bomb = 4,
    SoftBomb = 5,      // completed by wildcards
    WildcardBomb = 6,  // four wildcards
    Straight = 7,
    PairRun = 8,
    TripleRun = 9,
    ThreeWithOne = 10,   // or a plane with single wings
    ThreeWithPair = 11,  // or a plane with pair wings
    FourWithTwo = 12,
    FourWithTwoPairs = 13,
    Rocket = 14,
};
}  // namespace HandType

// Weight of a hand: its type (HandType), the deciding rank and the number of cards.
struct kWeightValue {
    int type;
    int value;
    int count;

    // No hand as soon as any field is empty: {0, 0, 0}, but also {0, r, 2} or {0, 0, n}.
    bool isValid() const { return type != 0 && value != 0 && count != 0; }
    bool operator==(const kWeightValue& o) const { return type == o.type && value == o.value && count == o.count; }
    bool operator!=(const kWeightValue& o) const { return !(*this == o); }
};
