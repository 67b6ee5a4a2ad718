#include "View/Profile/ProfileDialog.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "View/Room/RoomUi.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {
void dropUnusedTextures() { eng::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }
}  // namespace

void ProfileDialog::onEnter() {
    ZQFrameBase::onEnter();
    dropUnusedTextures();
}

void ProfileDialog::onExit() {
    ZQFrameBase::onExit();
    dropUnusedTextures();
}

bool ProfileDialog::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void ProfileDialog::onTouchEnded(eng::Touch*, eng::Event*) {}

bool ProfileDialog::takeSavePending() {
    const bool pending = m_savePending;
    m_savePending = false;
    return pending;
}

eng::Sprite* ProfileDialog::dialogPanel() {
    eng::Sprite* base = getpBg();
    if (!base) return nullptr;
    base->setTexture(static_cast<eng::Texture2D*>(nullptr));
    base->setContentSize(DS(1255, 715));
    if (getpClose()) getpClose()->setPosition(DP(1245, 703));
    eng::Sprite* panel = RoomUi::picture("res/Images/Common/CommonDialogBg.png");
    panel->setContentSize(DS(1255, 715));
    panel->setPosition(base->getContentSize().width / 2, base->getContentSize().height / 2);
    base->addChild(panel, 3);
    return panel;
}
