#pragma once
#include <string>

// One reward item of an activity task or of an activity result.
class ActivityMagicData {
public:
    virtual ~ActivityMagicData() = default;

    int MagicID = 0;
    int FID = 0;
    std::string MagicName;
    int MagicCount = 0;
    std::string MagicDesc;
    std::string MagicPic;
};
