#pragma once

// A card list as bytes, ready to be sent: count card bytes followed by a 0.
class kPokerUint_8 {
public:
    explicit kPokerUint_8(int count);
    virtual ~kPokerUint_8();
    kPokerUint_8(const kPokerUint_8&) = delete;
    kPokerUint_8& operator=(const kPokerUint_8&) = delete;

    unsigned char* pData;
    int nCount;
};
