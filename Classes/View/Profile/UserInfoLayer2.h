#pragma once
#include <string>
#include "2d/Label.h"
#include "2d/Node.h"

// The profile window (least form: the calls of the common events, the Facebook bind button and
// the Facebook-name and bound-phone labels that the binding result updates).
class UserInfoLayer2 : public eng::Node {
public:
    static UserInfoLayer2* create() { return eng::createAutoreleased<UserInfoLayer2>(); }
    bool init() override;

    virtual void onAddResultBack() {}
    virtual void showNickDialog(std::string) {}
    virtual void onReLogin(std::string) {}
    virtual eng::Node* getmFacebook() const { return m_mFacebook; }
    virtual eng::Label* getFbNameLabel() const { return m_fbNameLabel; }
    virtual eng::Label* getBindPhoneLabel() const { return m_bindPhoneLabel; }

protected:
    eng::Node* m_mFacebook = nullptr;
    eng::Label* m_fbNameLabel = nullptr;
    eng::Label* m_bindPhoneLabel = nullptr;
};
