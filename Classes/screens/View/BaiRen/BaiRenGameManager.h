#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

namespace eng {
class Node;
}

// The hundred-player mode's running values: the own id and gold as the mode knows them, the room,
// the play type, the table's game state, the settlement flag and the wait-for-last-game flag that
// holds the table messages back. It lives for the whole run; each entry overwrites its values.
class BaiRenGameManager : public eng::Ref {
public:
    static BaiRenGameManager* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();
    ~BaiRenGameManager() override = default;

    ZQ_PROPERTY(int, MyUserId)
    ZQ_PROPERTY(int, GameId)
    ZQ_PROPERTY(int, GamePlayId)
    ZQ_PROPERTY(int, PlayType)
    ZQ_PROPERTY(int, RoomId)
    ZQ_PROPERTY(int, Limination)
    ZQ_PROPERTY(int, GameStata)
    ZQ_PROPERTY(bool, RandomShowFast)
    ZQ_PROPERTY(bool, IsAuto)
    ZQ_PROPERTY(bool, BaiRenIsAccount)
    ZQ_PROPERTY(int, MinGameClip)
    // While not 0 the mode's table messages stay unread; an accepted entry clears it.
    ZQ_PROPERTY(int, IsWaitLastGame)

    virtual long long getMyMoney() const { return m_MyMoney; }
    // The flag is not used.
    void setMyMoney(long long money, bool /*flag*/ = false) { m_MyMoney = money; }

    // A settlement that closes calls it; nothing waits on it.
    int onGameOver() { return 0; }
    // Every occurrence of the pattern replaced in place; the inserted text is not searched again.
    std::string& replaceAll(std::string& text, const std::string& pattern, const std::string& replacement);
    // Up to three looping lights on the node: a sweep (stencil and light), a pulsing glow, two dots
    // orbiting inside a ring; each only when its pictures are named.
    void addSwapLightAnim(eng::Node* node, const std::string& stencil, const std::string& light,
                          const std::string& glow, const std::string& ring, const std::string& dot, bool horizontal);
    // The text in pieces of n bytes, each followed by a line break.
    std::string slipString(const std::string& text, int n);

private:
    BaiRenGameManager() { m_RandomShowFast = true; }
    long long m_MyMoney = 0;
};
