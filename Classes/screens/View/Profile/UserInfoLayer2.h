#pragma once
#include <string>
#include "2d/Label.h"
#include "2d/Node.h"

class GameInfoData;

// The profile window (least form: the calls of the common events, the Facebook bind button and
// the Facebook-name and bound-phone labels that the binding result updates).
class UserInfoLayer2 : public eng::Node {
public:
    static UserInfoLayer2* create() { return eng::createAutoreleased<UserInfoLayer2>(); }
    // The profile of a player (the own one with the decimal own user id).
    static UserInfoLayer2* createWithUserid(std::string userId, int kind) {
        (void)userId, (void)kind;
        return create();
    }
    virtual void parseUserHonorList() {}
    virtual void parseGameUserBasicInfo() {}
    // The game records of the shown player (the newer reply).
    virtual void refreshUserGameInfo(GameInfoData* info) { (void)info; }
    virtual void onListDataRev() {}
    virtual void onBuySuccessRev() {}
    virtual void onSaveRev(int result, std::string reason) { (void)result, (void)reason; }
    virtual void stopMaTime() {}
    // The nickname typed in the change dialog.
    virtual std::string getmNewName() const { return std::string(); }
    virtual eng::Label* getNameLabel() const { return nullptr; }
    virtual eng::Label* getNameLabel2() const { return nullptr; }
    virtual eng::Label* getNameLabel3() const { return nullptr; }
    virtual eng::Node* getmBindUser() const { return nullptr; }
    virtual eng::Node* getmLoginOut() const { return nullptr; }
    bool init() override;

    virtual void onAddResultBack() {}
    // The friend application the agree and refuse buttons answer.
    virtual void setmMsgId(int msgId) { (void)msgId; }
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
