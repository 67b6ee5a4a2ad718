#pragma once
#include <string>
#include "BaseCore/ZQTouchSprite.h"
#include "base/Ref.h"

namespace eng {
class Node;
}
class CommDialog;
class MDZZLayer;
struct PropDataStruct;

// The application-wide notices about the connection and the log-on, put on top of whatever scene
// runs (never inside a window), and the lobby's request-wait control: a request with no reply
// after one second shows the wait layer; the first received message, or five seconds, ends it.
class GlobalView : public eng::Ref {
public:
    static GlobalView* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();
    ~GlobalView() override;

    // Running-scene tags of the notices.
    static constexpr int kDisconnectTag = 1122331;
    static constexpr int kLoginNoNetworkTag = 1122332;
    static constexpr int kStartGameFailedTag = 1122333;  // also the maintenance notice
    static constexpr int kCanNotReconnectTag = 1122334;
    static constexpr int kItemDetailTag = 1122335;
    static constexpr int kLoadingTag = 1122336;
    static constexpr int kDisconnectDialogTag = 1122337;
    // The text of a one-button notice, among its background's children.
    static constexpr int kNoticeTextZOrder = 101;

    // Notices.
    void showDisconnectDialogOneButton();
    void showStartGameFailed(std::string reason);
    void showWeihu(std::string text);
    void showOtherLogin(std::string reason);
    void showItemDetailFrame(PropDataStruct& item);
    void showDisconnectDialog();
    void showLoginNoNetworkDialog();
    void showCanNotReconnectDialog();
    void closeCanNotReconnectDialog();
    void showNetBadToast();
    void closeNetBadToast();

    // Request wait.
    void loadingLayerControl();
    void showLoading();
    void closeLoading();
    void onRequestMsg_1s(float dt);
    void onRequestMsg_5s(float dt);
    bool getIsRequestMsg() const { return m_isRequestMsg; }
    void setIsRequestMsg(bool v) { m_isRequestMsg = v; }

    // Reconnect tip.
    void showNetReconnectTipView(int type);
    void closeNetReconnectTipView(int type);
    bool getISView() const { return !m_pReconnectTip; }
    void close();
    void deletAllUIP();

    // Dialog buttons.
    void onReplaceToLoginScene(eng::Ref* sender);
    void startGameFailCallBack(eng::Ref* sender);
    void onLeaveGame(eng::Ref* sender);
    void onReconnectCallBack(eng::Ref* sender);

    eng::Node* getNetBadToast() const { return m_pNetBadToast.get(); }
    MDZZLayer* getReconnectTip() const { return m_pReconnectTip.get(); }

private:
    GlobalView() = default;
    CommDialog* showOneButtonNotice(const std::string& message, float fontSize, float x, float y,
                                    const std::string& title, ZQPressSelector callback, int zOrder, int tag);

    // Held while remembered: a notice left in a replaced scene must not dangle.
    eng::RefPtr<eng::Node> m_pNetBadToast;
    eng::RefPtr<MDZZLayer> m_pReconnectTip;
    bool m_isRequestMsg = false;
};
