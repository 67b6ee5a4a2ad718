#include "View/BaiRen/BaiRenRead.h"
#include "Control/Data/BaiRenInfos.h"
#include "View/GameScene/TableFrame.h"

namespace bairenread {

using tableframe::readText;

BaiRenInfos* readSeated(SocketClient& s) {
    BaiRenInfos* record = BaiRenInfos::create();
    record->setUserId(s.ReadInt());
    record->setUserName(readText(s));
    record->setGrade(s.ReadShort());
    record->setUserIcon(readText(s));
    record->setUserClip(readText(s));
    record->setSeat(s.ReadChar());
    record->setOfficeLv(s.ReadChar());
    return record;
}

BaiRenInfos* readWinner(SocketClient& s) {
    BaiRenInfos* record = BaiRenInfos::create();
    record->setUserId(s.ReadInt());
    record->setUserName(readText(s));
    record->setUserIcon(readText(s));
    record->setInCome(readText(s));
    record->setGrade(s.ReadShort());
    record->setOfficeLv(s.ReadChar());
    return record;
}

}  // namespace bairenread
