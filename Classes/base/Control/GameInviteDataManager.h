/*
 * Holds the private room's settings and the pending invitation in one shared object, created on
 * first use. The room's own values and the invitation's values sit in separate fields, and no
 * setter touches more than its own field, so callers must keep related values in step themselves.
 * A reset returns everything but the friend list and its count to the initial values given at the
 * fields.
 */
#pragma once
#include <string>
#include <vector>

// The private room the player is in and the pending invitation.
// What a private room is paid in (its cash type).
namespace RoomCash {
// The default cash type is 0, which is neither value, so a room whose type was never set matches
// no name here.
enum : int { Diamonds = 2, Gold = 3 };
}  // namespace RoomCash

class GameInviteDataManager {
public:
    static GameInviteDataManager* getInstance();
    // Tests start from the defaults.
    static void destroyInstance();
    virtual ~GameInviteDataManager() = default;

    int getGameZoneId() const { return m_GameZoneId; }
    void setGameZoneId(int v) { m_GameZoneId = v; }
    // Independent of the play room id in GameGlobalDataManager: setting one leaves the other as it
    // was.
    int getRoomId() const { return m_RoomId; }
    void setRoomId(int v) { m_RoomId = v; }
    int getPlayCount() const { return m_PlayCount; }
    void setPlayCount(int v) { m_PlayCount = v; }
    int getBaseMultiple() const { return m_BaseMultiple; }
    void setBaseMultiple(int v) { m_BaseMultiple = v; }
    int getBaseFortone() const { return m_BaseFortone; }
    void setBaseFortone(int v) { m_BaseFortone = v; }
    int getRoomCash() const { return m_RoomCash; }
    void setRoomCash(int v) { m_RoomCash = v; }
    int getRoomCashType() const { return m_RoomCashType; }
    void setRoomCashType(int v) { m_RoomCashType = v; }
    std::string getPlayTypeName() const { return m_PlayTypeName; }
    void setPlayTypeName(const std::string& v) { m_PlayTypeName = v; }
    std::string getPassWordStr() const { return m_PassWordStr; }
    void setPassWordStr(const std::string& v) { m_PassWordStr = v; }
    bool getIsHost() const { return m_IsHost; }
    void setIsHost(bool v) { m_IsHost = v; }
    std::string getInviteUserName() const { return m_InviteUserName; }
    void setInviteUserName(const std::string& v) { m_InviteUserName = v; }
    // The inviting room's play name, password and play count are stored beside the current room's.
    // Accepting an invitation copies nothing here; the caller has to carry the values over.
    std::string getInvitePlayTypeName() const { return m_InvitePlayTypeName; }
    void setInvitePlayTypeName(const std::string& v) { m_InvitePlayTypeName = v; }
    std::string getInvitePassWordStr() const { return m_InvitePassWordStr; }
    void setInvitePassWordStr(const std::string& v) { m_InvitePassWordStr = v; }
    int getInvitedPlayCount() const { return m_InvitedPlayCount; }
    void setInvitedPlayCount(int v) { m_InvitedPlayCount = v; }
    bool getIsInvitedAtPlaying() const { return m_IsInvitedAtPlaying; }
    // Spelt this way by its callers.
    void setIsInvitedAtPLaying(bool v) { m_IsInvitedAtPlaying = v; }
    // Accepting in a room and accepting in the lobby are separate flags. Setting one does not
    // clear the other.
    bool getIsAcceptInvitedAtRoom() const { return m_IsAcceptInvitedAtRoom; }
    void setIsAcceptInvitedAtRoom(bool v) { m_IsAcceptInvitedAtRoom = v; }
    bool getIsAcceptInvitedAtLobby() const { return m_IsAcceptInvitedAtLobby; }
    void setIsAcceptInvitedAtLobby(bool v) { m_IsAcceptInvitedAtLobby = v; }
    int getCurPlayTurn() const { return m_CurPlayTurn; }
    void setCurPlayTurn(int v) { m_CurPlayTurn = v; }
    int getKnockUserId() const { return m_KnockUserId; }
    void setKnockUserId(int v) { m_KnockUserId = v; }
    int getKnockUserSeat() const { return m_KnockUserSeat; }
    void setKnockUserSeat(int v) { m_KnockUserSeat = v; }
    bool getIsResume() const { return m_IsResume; }
    void setIsResume(bool v) { m_IsResume = v; }
    // Plain stored numbers: nothing in this class counts them down, so whoever runs the wait must
    // write the new value back.
    int getInviteWaitTime() const { return m_InviteWaitTime; }
    void setInviteWaitTime(int v) { m_InviteWaitTime = v; }
    int getInviteLastTime() const { return m_InviteLastTime; }
    void setInviteLastTime(int v) { m_InviteLastTime = v; }
    // Stored apart from the list and not derived from it, so set both together. Loop over the list
    // by its own size rather than by this count.
    int getBuddyIdCount() const { return m_BuddyIdCount; }
    void setBuddyIdCount(int v) { m_BuddyIdCount = v; }
    // Returns a copy, so editing the result does not change the stored list; hand the edited list
    // back through setBuddyIdList().
    std::vector<int> getBuddyIdList() const { return m_BuddyIdList; }
    void setBuddyIdList(const std::vector<int>& v) { m_BuddyIdList = v; }

    // Back to the defaults, the invitable friends kept.
    void clearCurInviteData();

private:
    // Private, so outside code goes through getInstance(). Copy assignment must stay available,
    // because clearCurInviteData() assigns a fresh object over this one.
    GameInviteDataManager() = default;
    // These initial values are also what a reset restores. A field added here is reset
    // automatically, unless clearCurInviteData() saves it and puts it back as it does the friend
    // list.
    int m_GameZoneId = 0;
    int m_RoomId = 0;
    int m_PlayCount = 0;
    // Starts at 1 rather than 0, so a product with an unset multiple keeps its value.
    int m_BaseMultiple = 1;
    int m_BaseFortone = 100;
    int m_RoomCash = 0;
    int m_RoomCashType = 0;
    std::string m_PlayTypeName;
    std::string m_PassWordStr;
    bool m_IsHost = false;
    std::string m_InviteUserName;
    std::string m_InvitePlayTypeName;
    std::string m_InvitePassWordStr;
    int m_InvitedPlayCount = 0;
    bool m_IsInvitedAtPlaying = false;
    bool m_IsAcceptInvitedAtRoom = false;
    bool m_IsAcceptInvitedAtLobby = false;
    int m_KnockUserId = 0;
    int m_KnockUserSeat = 0;
    int m_CurPlayTurn = 0;
    bool m_IsResume = false;
    int m_InviteWaitTime = 600;
    int m_InviteLastTime = 600;
    int m_BuddyIdCount = 0;
    std::vector<int> m_BuddyIdList;
};
