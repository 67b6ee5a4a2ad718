#pragma once
#include <string>
#include "Control/Data/GameRoom.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/GameZone.h"
#include "Control/Data/MatchRoom.h"
#include "Control/Data/OfficeInfoData.h"
#include "base/RefVector.h"

// The data of the signed-in period: the current room and match, the room store, the stored start
// record of a resume or match start, the log-on account, the official-rank list and the device
// record of the host.
class ZQDataManager {
public:
    static ZQDataManager* getInstance();
    // Tests start from an empty holder.
    static void destroyInstance();
    virtual ~ZQDataManager() = default;

    virtual std::string getLoginAccount() const { return m_loginAccount; }
    virtual void setLoginAccount(const std::string& account) { m_loginAccount = account; }
    // The list itself, for reading and refilling; it holds one reference to each record.
    virtual eng::Vector<OfficeInfoData*>& getOfficeListData() { return m_officeList; }
    // Drops what the previous table kept: the current room and match and the last start record
    // (cleared in place, the table reads it by address).
    void destroy();

    GameRoom m_curGameRoom;
    MatchRoom m_curMatchRoom;
    GameZone m_gameZone;
    // Owned for the whole run and never replaced: the resume and match readers fill it in place.
    GameStartData m_startData;
    // The host's device information: texts T1 to T10 and numbers N1 to N3 (index 0 is T1, N1).
    // T4 is the SIM card serial number.
    std::string m_deviceTexts[10];
    int m_deviceNumbers[3] = {0, 0, 0};

private:
    ZQDataManager() = default;
    std::string m_loginAccount;
    eng::Vector<OfficeInfoData*> m_officeList;
};
