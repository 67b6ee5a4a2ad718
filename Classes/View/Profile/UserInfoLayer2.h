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

    virtual void onAddResultBack() { ++addResultCalls; }
    virtual void showNickDialog(std::string text) {
        ++nickDialogCalls;
        lastText = text;
    }
    virtual void onReLogin(std::string text) {
        ++reLoginCalls;
        lastText = text;
    }
    virtual eng::Node* getmFacebook() const { return m_mFacebook; }
    virtual eng::Label* getFbNameLabel() const { return m_fbNameLabel; }
    virtual eng::Label* getBindPhoneLabel() const { return m_bindPhoneLabel; }

    int addResultCalls = 0;
    int nickDialogCalls = 0;
    int reLoginCalls = 0;
    std::string lastText;

protected:
    eng::Node* m_mFacebook = nullptr;
    eng::Label* m_fbNameLabel = nullptr;
    eng::Label* m_bindPhoneLabel = nullptr;
};
