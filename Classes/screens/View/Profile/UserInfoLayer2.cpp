#include "View/Profile/UserInfoLayer2.h"

bool UserInfoLayer2::init() {
    if (!eng::Node::init()) return false;
    m_mFacebook = eng::Node::create();
    addChild(m_mFacebook);
    m_fbNameLabel = eng::Label::create();
    m_fbNameLabel->setVisible(false);
    addChild(m_fbNameLabel);
    m_bindPhoneLabel = eng::Label::create();
    addChild(m_bindPhoneLabel);
    return true;
}
