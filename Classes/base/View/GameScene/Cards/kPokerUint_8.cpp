/*
 * Allocates a zero-filled byte buffer and frees it; negative counts become zero.
 */
#include "View/GameScene/Cards/kPokerUint_8.h"

kPokerUint_8::kPokerUint_8(int count)
    : pData(new unsigned char[(count > 0 ? count : 0) + 1]()), nCount(count > 0 ? count : 0) {}

kPokerUint_8::~kPokerUint_8() { delete[] pData; }
