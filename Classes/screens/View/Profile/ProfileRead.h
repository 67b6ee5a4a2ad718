#pragma once
#include <string>
#include <vector>
#include "Control/Data/HeadShopStruct.h"
#include "Control/Data/HonorInfoListCell.h"

class GameInfoData;
class UserBasicInfoData;

// The readers of the profile's replies. Each reads the frame being dispatched, once; false (and
// one log line) when the frame is cut short or announces more entries than it carries, so that
// nothing read from it is used.
namespace ProfileRead {

// Msg::UserBasicInfo.
bool basicInfo(UserBasicInfoData& info);
// Msg::UserGameInfoNew: the record with the board places.
bool gameInfoNew(GameInfoData& info);
// Msg::UserGameInfo: the older record of one play type.
bool gameInfo(GameInfoData& info);
// The debug line of a read older record (nothing shows it).
void logGameInfo(const GameInfoData& info);
// Msg::UserHonors.
bool honorList(std::vector<HonorInfoListCell>& list);
// Msg::HeadShop: the entries, the ids in use and the figure in use; the unlock grades in a second pass.
struct IconList {
    int headId = 0;
    int frameId = 0;
    std::string figure;
    std::vector<HeadShopStruct> entries;
    // The last entry's kind, or 1 (the head shop) for a list without entries.
    int kind() const { return entries.empty() ? 1 : entries.back().ListKind; }
};
bool iconList(IconList& list);

}  // namespace ProfileRead
