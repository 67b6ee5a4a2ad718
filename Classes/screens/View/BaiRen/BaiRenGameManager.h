#pragma once

// The hundred-player mode's state (least form: the wait-for-last-round value the return from the
// background sets).
class BaiRenGameManager {
public:
    static BaiRenGameManager* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();
    virtual ~BaiRenGameManager() = default;

    // While not 0 the mode's round readers skip their messages; an accepted entry clears it.
    void setIsWaitLastGame(int value) { m_IsWaitLastGame = value; }
    int getIsWaitLastGame() const { return m_IsWaitLastGame; }

private:
    BaiRenGameManager() = default;
    int m_IsWaitLastGame = 0;
};
