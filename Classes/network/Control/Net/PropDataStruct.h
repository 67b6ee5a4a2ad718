#pragma once
#include <string>

// One prop as the item pop-ups show it: the readers fill the name, the description and the
// picture id; every other field is zero or empty unless a reader says otherwise.
struct PropDataStruct {
    int ListIndex = 0;
    int MagicID = 0;
    int MagicCount = 0;
    int FID = 0;
    char Flag1 = 0;
    char Flag2 = 0;
    std::string MagicName;  // the title
    std::string MagicDesc;  // the description
    std::string MagicText;
    int Value1 = 0;
    int Value2 = 0;
    std::string MagicText2;
    char Flag3 = 0;
    std::string MagicPic;  // the picture id
    int Value3 = 0;
    int Value4 = 0;
    int Value5 = 0;
};
