// Arbitrary bytes as cards through the card rules: classification, the play check and the
// readings with their replacement, the leading and following hints with the cards each selects,
// the display orders and the touch and swipe selections.
//
// Input layout: byte 0 the wildcard rank (mod 14, 0 for none); byte 1 flags (bit 0 the cards
// arrive as server bytes, bit 1 wildcards on); bytes 2 to 4 the last hand's type, value and
// count, as signed bytes; the rest the cards, a 0 being a null entry of the list when the cards
// are not server bytes. Anything goes: ranks 0 and above 15's joker, marked suits, repeats, lists
// far longer than a hand.
//
// Checked besides the sanitizers: every hint and every reading is a hand; every reading beats the
// last hand; a replacement holds one card per card of the selection; a selection holds only cards
// of the hand, each once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "View/GameScene/Cards/PokerUtil.h"

namespace {

using CardList = std::vector<PokerObject*>;

void check(bool condition) {
    if (!condition) std::abort();
}

int cardsIn(const CardList* list) {
    int n = 0;
    for (PokerObject* p : *list) n += p != nullptr;
    return n;
}

// The selection holds cards of the hand only, none twice.
void checkSelected(const CardList* hand, const CardList* selected) {
    check(selected != nullptr);
    std::set<PokerObject*> seen;
    for (PokerObject* p : *selected) {
        check(p != nullptr);
        check(std::find(hand->begin(), hand->end(), p) != hand->end());
        check(seen.insert(p).second);
    }
}

void readingsOf(CardList* selection, const kWeightValue& last, bool wildcardsOn) {
    PokerUtil::getPokerType(selection, wildcardsOn);
    const kWeightValue checked = PokerUtil::CheckIsEnableOutCard(selection, last, wildcardsOn);
    (void)checked;
    std::vector<kWeightValue>* readings = PokerUtil::getCanPlayCardType(selection, last, wildcardsOn);
    check(readings != nullptr);
    for (const kWeightValue& w : *readings) {
        check(w.isValid());
        check(PokerUtil::CompareCardType(w, last));
        CardList* replaced = PokerUtil::getReplaceOutCard(selection, w);
        check(replaced != nullptr && cardsIn(replaced) == cardsIn(selection));
        kPokerUint_8* wire = PokerUtil::getPokersFromArr(replaced);
        if (wire) {
            PokerUtil::changeDataToSever(*wire);
            delete wire;
        }
        PokerUtil::DeletePokerVectory(&replaced);
    }
    delete readings;
}

void hintsOf(CardList* hand, const kWeightValue& last, bool wildcardsOn) {
    for (int leading = 0; leading < 2; ++leading) {
        std::vector<kWeightValue>* hints = leading ? PokerUtil::getFirstTipCardType(hand, wildcardsOn)
                                                   : PokerUtil::getFellowTipCardType(hand, last, wildcardsOn);
        check(hints != nullptr);
        for (const kWeightValue& w : *hints) {
            check(w.isValid());
            CardList* selected = PokerUtil::getSelectHandCard(hand, w);
            checkSelected(hand, selected);
            delete selected;
        }
        delete hints;
    }
    // Any weight at all, the last hand's included.
    CardList* selected = PokerUtil::getSelectHandCard(hand, last);
    checkSelected(hand, selected);
    delete selected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    setLaiziNumber(data[0] % 14);
    const bool serverBytes = data[1] & 1;
    const bool wildcardsOn = data[1] & 2;
    const kWeightValue last{static_cast<int8_t>(data[2]), static_cast<int8_t>(data[3]), static_cast<int8_t>(data[4])};
    std::vector<char> bytes(data + 5, data + size);
    CardList* hand;
    if (serverBytes) {
        hand = PokerUtil::getSeverData(bytes.data(), static_cast<int>(bytes.size()));
    } else {
        hand = new CardList();
        for (char b : bytes) hand->push_back(b ? new PokerObject(static_cast<unsigned char>(b), true) : nullptr);
    }

    // The whole list, then its first cards as a selection of a play's size.
    readingsOf(hand, last, wildcardsOn);
    CardList part(hand->begin(), hand->begin() + std::min<size_t>(hand->size(), 1 + data[1] % 20));
    readingsOf(&part, last, wildcardsOn);
    hintsOf(hand, last, wildcardsOn);

    PokerUtil::sortThreeTake(hand, last);
    PokerUtil::sortFourTake(hand);
    PokerUtil::sortArrayBtoS(hand);
    PokerUtil::getLaiziCount(hand, wildcardsOn);
    for (PokerObject* touched : *hand) {
        if (!touched) continue;
        for (bool upwards : {true, false}) {
            CardList* run = PokerUtil::getSelectHandCardShunzi(hand, touched, upwards);
            checkSelected(hand, run);
            delete run;
        }
        break;
    }
    CardList* swiped = PokerUtil::getSelectHandCardMoveShunzi(hand);
    checkSelected(hand, swiped);
    delete swiped;

    PokerUtil::DeletePokerVectory(&hand);
    setLaiziNumber(0);
    return 0;
}
