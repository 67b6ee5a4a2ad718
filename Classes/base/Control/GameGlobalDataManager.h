#pragma once

// Which scene runs (1 login, 2 lobby, 3 card table, 5 hundred-player), how the card table is to be entered next, how the login scene was reached,
// and the current game, play and room ids.
// What the running scene is; the handlers that act by scene read this, not the scene's class.
namespace SceneType {
enum : int { Login = 1, Lobby = 2, Table = 3, BaiRen = 5 };
}

class GameGlobalDataManager {
public:
    static GameGlobalDataManager* getInstance();
    // Tests start from the defaults.
    static void destroyInstance();
    virtual ~GameGlobalDataManager() = default;

    int getStartGameType() const { return m_StartGameType; }
    void setStartGameType(int v) { m_StartGameType = v; }
    int getLoginFromType() const { return m_LoginFromType; }
    void setLoginFromType(int v) { m_LoginFromType = v; }
    int getCurSceneType() const { return m_CurSceneType; }
    void setCurSceneType(int v) { m_CurSceneType = v; }
    int getCurGameId() const { return m_CurGameId; }
    void setCurGameId(int v) { m_CurGameId = v; }
    int getCurPlayId() const { return m_CurPlayId; }
    void setCurPlayId(int v) { m_CurPlayId = v; }
    int getPlayRoomId() const { return m_PlayRoomId; }
    void setPlayRoomId(int v) { m_PlayRoomId = v; }

    // The game and play ids back to 0; the room id stays.
    void clearCurGameData();

private:
    GameGlobalDataManager() = default;
    int m_StartGameType = 1;
    int m_LoginFromType = 0;
    int m_CurSceneType = 1;
    int m_CurGameId = 0;
    int m_CurPlayId = 0;
    int m_PlayRoomId = 0;
};
