#pragma once
#include <map>
#include <string>
#include "2d/Scene.h"
#include "BaseCore/CommDialog.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Net/NetRecvExecute.h"
#include "base/EventKeyboard.h"
#include "base/Ref.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng
class CommDialog;

// The log-on screen. It opens the server connection as soon as it is built, shows the log-on
// buttons, sends the log-on of the chosen kind once the connection is up (newest remembered
// account, the host's Facebook token or a guest), asks for privacy consent first in audit builds,
// shows a refused log-on and hands the profile reply to parseProfile, which leads on to the lobby
// through the loading scene.
//
// Children by tag: 1 the button holder, 10 the input cursor, 11 the log-on animation, 12 the
// logging-in label, 13 the phone log-on window.
class LoginScene : public eng::Scene, public NetRecvExecute {
public:
    static constexpr int kButtonHolderTag = 1;
    static constexpr int kCursorTag = 10;
    static constexpr int kLogonAnimationTag = 11;
    static constexpr int kLogonLabelTag = 12;
    static constexpr int kPhoneWindowTag = 13;
    static constexpr int kPhoneBtnTag = 3;
    static constexpr int kQuickStartBtnTag = 4;
    static constexpr int kFacebookBtnTag = 14;
    static constexpr int kQQBtnTag = 16;
    // The buttons of the log-in type dialog.
    static constexpr int kQQTypeBtnTag = 7;
    static constexpr int kOtherTypeBtnTag = 8;
    static constexpr int kRefusalDialogZOrder = 13345;
    static constexpr int kPrivacyDialogZOrder = 1000;
    // How often a log-on that got no answer goes out again, each time on a new connection.
    static constexpr int kMaxLogonResends = 2;
    // Seconds a log-on waits for its answer (the profile or a refusal), resends included, before the
    // connection is given up: a server that answers only with keep-alives does not hold the spinner.
    static constexpr float kLogonAnswerLimit = 60.f;
    static constexpr const char* kSheet = "res/Images/Login/login_scene.plist";

    LoginScene() = default;
    ~LoginScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);

    void onMsgRecv(int type) override;
    void onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) override;
    void onSocketConnectEndCallBack(bool connected) override;
    void onConnectionGivenUp() override;
    static const MsgRoutes<LoginScene>& msgRoutes();
    static const MsgRoutes<LoginScene, const RootResult&>& rootRoutes();
    // The generic request's results, by reason type.
    static const MsgRoutes<LoginScene, const RootResult&>& infoReplyRoutes();

    void CreateLoginBtn();
    void onTouchSpriteDepress(eng::Ref* sender);
    void startAction();
    void getTelNumberAndMa(const std::string& number, const std::string& code);
    void onAgree(eng::Ref* sender);
    void onUnAgree(eng::Ref* sender);
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event);
    void showLoginTypeChoose(const std::string& text, const std::string& name);

    // Log-on sending.
    void sendLogin();
    void sendLogonByAcount(const char* account, const char* password);
    void sendlogonByFastEnter();
    void sendLogonByTelephone(const char* number, const char* code);
    void delaySendLogin(float dt);

    // Members no screen calls yet: the authorisation results of the outside log-in services
    // (status 200 with "uid" and "token" is a success), the delayed advertisement, the logo's
    // removal and two empty hooks.
    static void authCallbackWEIXIN(int status, const std::map<std::string, std::string>& result);
    static void authCallbackQQ(int status, const std::map<std::string, std::string>& result);
    void showAD(float dt);
    void delayCloseLogo(float dt);
    void logonFail(eng::Ref* sender);
    void initTelephoneDialog();

    // The profile reply (Msg::LogonProfile).
    void parseProfile();

    CommDialog* getPrivacyDialog() const { return m_PrivacyDialog.get(); }

    std::string m_TelNumber;
    std::string m_TelMa;
    // Log-on-on-connect: when the connection comes up, send the log-on.
    bool m_SendLogin = false;
    bool m_SendTelMa = false;
    bool m_SendTelLogin = false;
    // Network polling suspended: while set, update() skips the network step.
    bool m_msgFlag = false;

private:
    // The root results the scene answers: the generic request's (the phone code) and a refused log-on.
    void onRequestInfoResult(const RootResult& r);
    void onLogonRefused(const RootResult& r);
    void showPrivacyDialog();
    void sendHandshakeOnce();
    void removeButtonHolder();

    eng::RefPtr<CommDialog> m_PrivacyDialog;
    eng::RefPtr<CommDialog> m_LoginTypeDialog;
    // The refusal of the last log-on while it is shown.
    eng::RefPtr<CommDialog> m_RefusalDialog;
    // A log-on went out on an earlier connection and neither the profile nor a refusal came back:
    // the next connection sends it again.
    bool m_LogonAwaitingReply = false;
    // Times the pending log-on has gone out again.
    int m_LogonResends = 0;
    // Seconds the pending log-on has waited, from its first sending.
    float m_LogonWaited = 0;
    void noteLogonSent();
    // A logo shown over the scene, removed by delayCloseLogo.
    eng::Node* m_logo = nullptr;
    // The handshake of the current connection has been sent.
    bool m_HandshakeSent = false;
};
