#include "View/Profile/ProfileDialog.h"
#include <cstdint>
#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "BaseCore/UiBuild.h"
#include "View/Mail/WindowSteps.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {
void dropUnusedTextures() { eng::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }
}  // namespace

// The plain node's entering: the profile window under it has already turned touches on. The honour,
// figure and head-frame dialogs register no touch listener of their own here: the frame base's,
// registered at creation, already claims and swallows every touch and hands it to
// onTouchBegan/onTouchEnded; a second would only do the same again.
void ProfileDialog::onEnter() { WindowSteps::enterPlain(*this); }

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

eng::Sprite* ProfileDialog::namedPicture(const std::string& name, std::string (*resolve)(const std::string&)) {
    const std::string key = std::to_string(reinterpret_cast<uintptr_t>(resolve)) + ":" + name;
    auto it = m_pictures.find(key);
    if (it == m_pictures.end())
        it = m_pictures.emplace(key, eng::Director::getInstance()->getTextureCache()->addImage(resolve(name))).first;
    eng::Sprite* s = it->second ? eng::Sprite::createWithTexture(it->second.get()) : nullptr;
    return s ? s : eng::Sprite::create();
}

eng::Sprite* ProfileDialog::dialogPanel() {
    eng::Sprite* base = getpBg();
    if (!base) return nullptr;
    base->setTexture(static_cast<eng::Texture2D*>(nullptr));
    base->setContentSize(DS(1255, 715));
    if (getpClose()) getpClose()->setPosition(DP(1245, 703));
    eng::Sprite* panel = UiBuild::picture("res/Images/Common/CommonDialogBg.png");
    panel->setContentSize(DS(1255, 715));
    panel->setPosition(base->getContentSize().width / 2, base->getContentSize().height / 2);
    base->addChild(panel, 3);
    return panel;
}
