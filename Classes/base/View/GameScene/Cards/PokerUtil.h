#pragma once

#include <vector>

#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Cards/kPokerUint_8.h"
#include "View/GameScene/Cards/kWeightValue.h"

// The card rules of the landlord table: wire form, ordering, classification, the beat rule,
// wildcard readings, hints and smart selection. Stateless apart from the wildcard rank.
//
// Card lists are heap vectors of heap cards. A list returned here is new and owned by the caller,
// with new cards in it (free it with DeletePokerVectory), except the smart selections, which hold
// the caller's own card pointers. Null entries are skipped everywhere; sorting moves them last.
class PokerUtil {
public:
    // --- Card value, wire form and ordering ---
    static int getPokerNum(unsigned char byte) { return byte & 0x0F; }
    static int getPokerColor(unsigned char byte) { return (byte >> 4) & 0x0F; }

    // Turns the server's jokers 0x51/0x52 into 0x5E/0x5F in the caller's buffer, then returns one
    // new card per byte. Never null.
    static std::vector<PokerObject*>* getSeverData(char* bytes, int length);
    // The cards' value bytes followed by a 0; null for an empty list.
    static kPokerUint_8* getPokersFromArr(std::vector<PokerObject*>* cards);
    // In place to the server's form: jokers 0x51/0x52, wildcard mark cleared.
    static void changeDataToSever(kPokerUint_8& buffer);
    static void DeletePokerVectory(std::vector<PokerObject*>** list);

    static std::vector<PokerObject*>* sortArrayStoB(std::vector<PokerObject*>* list);
    static std::vector<PokerObject*>* sortArrayBtoS(std::vector<PokerObject*>* list);

    static int getLaiziCount(std::vector<PokerObject*>* list, bool wildcardsOn);
    static int getSameCardNumWithNoLaizi(std::vector<PokerObject*>* list, int& rank, bool wildcardsOn);
    static int getSecondSameCardNumWithNoLaizi(std::vector<PokerObject*>* list, int excludedRank, int& rank,
                                               bool wildcardsOn);
    static int getThirdSameCardNumWithNoLaizi(std::vector<PokerObject*>* list, int excludedRank1, int excludedRank2,
                                              int& rank, bool wildcardsOn);

    // --- Hand classification (cards sorted ascending; laiziCount = wildcards among them) ---
    static const kWeightValue& getEmptyWeight();
    static kWeightValue checkTree(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkBomb(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkTreeWithOne(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkTreeWithTwo(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkFourWithOneOne(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkFourWithTwoTwo(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkShunzi(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkShuangShun(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkSanShun(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkFeijiWithOne(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    static kWeightValue checkFeijiWithTwo(std::vector<PokerObject*>* cards, int laiziCount, bool wildcardsOn);
    // Sorts the list ascending in place and returns its first reading.
    static kWeightValue getPokerType(std::vector<PokerObject*>* cards, bool wildcardsOn);
    // Display orders of played hands with attachments (types 10, 11 and 12, 13).
    static std::vector<PokerObject*>* sortThreeTake(std::vector<PokerObject*>* cards, const kWeightValue& weight);
    static std::vector<PokerObject*>* sortFourTake(std::vector<PokerObject*>* cards);

    // --- Beat rule, play validation, wildcard readings ---
    static bool CompareCardType(const kWeightValue& played, const kWeightValue& last);
    static kWeightValue CheckIsEnableOutCard(std::vector<PokerObject*>* selection, const kWeightValue& last,
                                             bool wildcardsOn);
    static std::vector<kWeightValue>* getCanPlayCardType(std::vector<PokerObject*>* selection, const kWeightValue& last,
                                                         bool wildcardsOn);
    static std::vector<PokerObject*>* getReplaceOutCard(std::vector<PokerObject*>* selection,
                                                        const kWeightValue& reading);

    // --- Hints ---
    static std::vector<kWeightValue>* getFirstTipCardType(std::vector<PokerObject*>* hand, bool wildcardsOn);
    static std::vector<kWeightValue>* getFellowTipCardType(std::vector<PokerObject*>* hand, const kWeightValue& last,
                                                           bool wildcardsOn);

    // --- Smart selection (results hold the caller's card pointers) ---
    static std::vector<PokerObject*>* getSelectHandCard(std::vector<PokerObject*>* hand, const kWeightValue& weight);
    static std::vector<PokerObject*>* getSelectHandCardShunzi(std::vector<PokerObject*>* hand, PokerObject* touched,
                                                              bool upwards);
    static std::vector<PokerObject*>* getSelectHandCardMoveShunzi(std::vector<PokerObject*>* swiped);
};

// Comparators: rank ascending (descending), the higher suit byte first among equal ranks.
bool SortPokerAdd(PokerObject* a, PokerObject* b);
bool SortPokerDec(PokerObject* a, PokerObject* b);

// Appends a hand weight unless it is no hand (false) or already listed (true, nothing added).
bool PushAvaildWeightValue(std::vector<kWeightValue>* list, const kWeightValue& weight);

// Steps of the wildcard replacement; work holds the selection's pointers, used ones set to null.
void GetPartReplaceCard(int need[16], PokerObject** work, int count, std::vector<PokerObject*>* out, bool wildcardsOn);
void GetTwoCardReplaceCard(PokerObject** work, int count, std::vector<PokerObject*>* out, bool wildcardsOn);

// Attachments of a selected hint: one single, or one pair, taken from work into out.
void getSelectHandCard_GetOneCard(int (&counts)[16], PokerObject**& work, int count, std::vector<PokerObject*>* out);
void getSelectHandCard_GetTwoCard(int (&counts)[16], PokerObject**& work, int count, std::vector<PokerObject*>* out);
