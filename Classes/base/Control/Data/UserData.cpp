/*
 * Keeps the signed-in player's state behind one lazily created object. Three statistics records
 * are shared by reference count, and every change to them goes through one helper that keeps the
 * counts balanced. Named countdowns live in a map: screens register, tick, read and delete them,
 * and the time spent in the background is taken off on return, measured from the moment noted on
 * leaving. The remaining functions turn grades, ids and names into picture names, or search the
 * prop lists.
 */
#include "Control/Data/UserData.h"
#include "Control/Data/OfficeLadder.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include <cmath>
#include <cstdio>
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "base/Clock.h"
#include "platform/FileUtils.h"

namespace {

// Retains the new record before letting go of the old one, and updates the slot before the
// release, so the slot never points at a record that the release may have destroyed. Passing null
// just empties the slot.
void holdRecord(GameInfoData*& slot, GameInfoData* info) {
    if (slot == info) return;
    if (info) info->retain();
    GameInfoData* old = slot;
    slot = info;
    if (old) old->release();
}

bool fileExists(const std::string& path) { return eng::FileUtils::getInstance()->isFileExist(path); }

}  // namespace

namespace {
UserData* g_userData = nullptr;
}

UserData* UserData::getInstance() {
    if (!g_userData) g_userData = new UserData();
    return g_userData;
}

// Pointers taken from getInstance() earlier dangle after this, so callers must fetch the instance
// again. Calling it with no instance does nothing.
void UserData::destroyInstance() {
    delete g_userData;
    g_userData = nullptr;
}

UserData::UserData() {
    m_WinPrecent = "0%";
    m_IsShowBrokeHelp = true;
}

UserData::~UserData() {
    // The broadcast queue holds one reference to each message not yet shown.
    for (FlashMsg* msg : flashMsgVector)
        if (msg) msg->release();
    holdRecord(m_GameInfoHappy, nullptr);
    holdRecord(m_GameInfoLaiZi, nullptr);
    holdRecord(m_GameInfoRank, nullptr);
}

void UserData::setGameInfoHappy(GameInfoData* info) { holdRecord(m_GameInfoHappy, info); }
void UserData::setGameInfoLaiZi(GameInfoData* info) { holdRecord(m_GameInfoLaiZi, info); }
void UserData::setGameInfoRank(GameInfoData* info) { holdRecord(m_GameInfoRank, info); }

// Both getters return null afterwards, until new records are set.
void UserData::deleteUserGameInfo() {
    holdRecord(m_GameInfoHappy, nullptr);
    holdRecord(m_GameInfoLaiZi, nullptr);
}

long long UserData::getSystemTime() { return static_cast<long long>(eng::Clock::getInstance()->wallSecondsWhole()); }

long long UserData::getMonotonicTime() {
    return static_cast<long long>(std::floor(eng::Clock::getInstance()->monotonicSeconds()));
}

// Notes both clocks: the wall time for the property, the monotonic time for the countdown
// correction. The flag is not cleared again, so later corrections always use the monotonic moment.
void UserData::setEnterBackTime() {
    setpEnterEnterBackgroundTime(getSystemTime());
    m_enterBackMonotonic = eng::Clock::getInstance()->monotonicSeconds();
    m_hasEnterBackMonotonic = true;
}

// ---- named countdowns ----

bool UserData::applyHandleSchduleTime(const std::string& key, int seconds, bool flag) {
    // A running countdown is not restarted: registering its key again returns false and keeps the
    // old seconds and flag. Delete it first to start over.
    if (key.empty() || timeLineMap.count(key)) return false;
    TimeLineStruct entry;
    entry.name = key;
    entry.remaining = static_cast<long long>(seconds);
    entry.spare = 0;
    entry.flag = flag;
    timeLineMap.emplace(key, entry);
    return true;
}

// Unknown keys are ignored, and an entry that reaches 0 stays in the map until it is deleted.
void UserData::updateTimeLine(const std::string& key) {
    auto it = timeLineMap.find(key);
    if (it != timeLineMap.end()) it->second.remaining -= 1;
}

// Returns a copy. A missing key gives a default entry with 0 seconds and an empty name, and the
// name tells it from a finished countdown, because empty keys are refused on registration.
TimeLineStruct UserData::getCurTimeOfTimeLine(const std::string& key) const {
    auto it = timeLineMap.find(key);
    return it == timeLineMap.end() ? TimeLineStruct() : it->second;
}

int UserData::deleteTimeLineByKey(const std::string& key) { return timeLineMap.erase(key) ? 1 : 0; }

// Call once per return: the noted moment is kept, so a second call would take the same absence off
// again. The result is 1 whenever countdowns exist, even if no time was taken off.
int UserData::modifyTimeLineOnEnterForeground() {
    if (timeLineMap.empty()) return 0;
    // The time away is measured on the monotonic clock, so a wall-clock change while away neither
    // ends the countdowns early nor lengthens them. Whole seconds, as the screens tick.
    long long away;
    if (m_hasEnterBackMonotonic) {
        double now = eng::Clock::getInstance()->monotonicSeconds();
        // Each moment is rounded down before subtracting, which counts the second boundaries
        // crossed: leaving at 100.9 and returning at 103.1 gives 3, though only 2.2 seconds
        // passed.
        away = static_cast<long long>(std::floor(now)) - static_cast<long long>(std::floor(m_enterBackMonotonic));
    } else {
        away = getSystemTime() - getpEnterEnterBackgroundTime();
    }
    // A wall clock set back while away gives a negative span, which would add time to the
    // countdowns.
    if (away < 0) away = 0;
    for (auto& kv : timeLineMap) kv.second.remaining -= away;
    return 1;
}

// ---- grade, VIP and picture names ----

std::string UserData::getOfficeGradeName(int grade, int flag) { return OfficeLadder::gradeName(grade, flag); }

// Picture numbers run opposite to grades: grade 1 uses picture 9 and grade 9 picture 1. Grade 3
// gives "office_grade7.png" with flag 0 and "office_grade_ctxt7.png" otherwise. Grade 0 has one
// picture whatever the flag.
std::string UserData::getOfficeGradePic(int grade, int flag) {
    if (grade < 0 || grade > 9) return "";
    if (grade == 0) return "office_grade_ctxt0.png";
    char buf[64];
    std::snprintf(buf, sizeof buf, flag != 0 ? "office_grade_ctxt%d.png" : "office_grade%d.png", 10 - grade);
    return buf;
}

std::string UserData::getVipIconName(int vipGrade) {
    if (vipGrade < 0 || vipGrade > 16) return "";
    // Two grades share a badge: 1 and 2 give 1, 3 and 4 give 2, 15 and 16 give 8. Grade 0 would
    // come out as 0 by the formula, so it is mapped to badge 1.
    int badge = vipGrade <= 2 ? 1 : (vipGrade + 1) / 2;
    return "CommonVip" + std::to_string(badge) + ".png";
}

std::string UserData::getHeadFramePic(int frameId) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "res/Images/character/head/%d.png", frameId);
    if (fileExists(buf)) return buf;
    return "res/Images/character/head/2710.png";
}

// Kind 0 picks the "a" png and any other kind the "b" jpg, each with its own fallback picture. The
// name is checked before it is used for a file lookup, so a rejected name goes straight to the
// fallback.
std::string UserData::getChangjPath(const std::string& name, int kind) {
    if (kind == 0) {
        std::string path = "res/Images/character/item/" + name + "a.png";
        if (StringTool::isPlainPictureName(name) && fileExists(path)) return path;
        return "res/Images/character/item/1001c.png";
    }
    std::string path = "res/Images/character/item/" + name + "b.jpg";
    if (StringTool::isPlainPictureName(name) && fileExists(path)) return path;
    return "res/Images/character/item/100130011b.jpg";
}

std::string UserData::getVipPic(int) { return "PlayerInfo_Vip.png"; }

// ---- lists ----

BackpackDataStruct* UserData::getMagicByFID(FID fid) {
    for (auto& item : magicVector) {
        if (item.FID == fid) return &item;
    }
    return nullptr;
}

MagicUseInfo* UserData::getMagicUseInfoByFID(FID fid) {
    for (auto& info : magicUseVector) {
        if (info.FID == fid) return &info;
    }
    return nullptr;
}
