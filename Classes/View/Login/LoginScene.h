#pragma once
#include <string>
#include "2d/Scene.h"
#include "Control/Net/NetRecvExecute.h"

// The log-on scene, in its least form: it opens the server connection, polls it every frame
// unless polling is suspended, and sends the log-on of the newest remembered account (or the
// guest log-on) when the connection comes up with the log-on-on-connect flag set. Its buttons,
// refusals and profile reply come with the login screen itself.
class LoginScene : public eng::Scene, public NetRecvExecute {
public:
    LoginScene() = default;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void onMsgRecv(int type) override;
    void onSocketConnectEndCallBack(bool connected) override;

    void getTelNumberAndMa(const std::string& number, const std::string& code);
    // The log-on for the newest remembered account, or the guest log-on.
    void sendLogin();
    void sendLogonByAcount(const char* account, const char* password);
    void sendlogonByFastEnter();
    void sendLogonByTelephone(const char* number, const char* code);

    std::string m_TelNumber;
    std::string m_TelMa;
    // Log-on-on-connect: when the connection comes up, send the log-on.
    bool m_SendLogin = false;
    bool m_SendTelMa = false;
    bool m_SendTelLogin = false;
    // Network polling suspended: while set, update() skips the network step.
    bool m_msgFlag = false;
};
