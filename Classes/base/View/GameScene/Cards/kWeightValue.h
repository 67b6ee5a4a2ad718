#pragma once

// Weight of a hand: its type, the deciding rank and the number of cards.
// Types: 1 single, 2 pair, 3 three, 4 bomb, 5 soft bomb, 6 wildcard bomb, 7 straight,
// 8 run of pairs, 9 run of triples, 10 three with one (or plane with single wings),
// 11 three with a pair (or plane with pair wings), 12 four with two singles,
// 13 four with two pairs, 14 rocket.
struct kWeightValue {
    int type;
    int value;
    int count;

    // No hand as soon as any field is empty: {0, 0, 0}, but also {0, r, 2} or {0, 0, n}.
    bool isValid() const { return type != 0 && value != 0 && count != 0; }
    bool operator==(const kWeightValue& o) const { return type == o.type && value == o.value && count == o.count; }
    bool operator!=(const kWeightValue& o) const { return !(*this == o); }
};
