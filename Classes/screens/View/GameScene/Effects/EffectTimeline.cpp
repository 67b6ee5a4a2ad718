/*
 * Carries out the side effects that the table's effect layers share: shaking the scene, playing
 * sounds and vibrating as the stored settings allow, and swapping or removing sprites. No state is
 * kept here; a running shake is found again by its action tag.
 */
#include "View/GameScene/Effects/EffectTimeline.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQShake.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"

namespace EffectTimeline {

void shakeTable() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // A shake stopped halfway can leave the scene displaced, so it goes back to the origin before
    // the next one starts.
    scene->stopActionByTag(kShakeActionTag);
    scene->setPosition(0, 0);
    ZQShake* shake = ZQShake::create(0.8f, 0.f, VisibleRect::getSinglePointByDesign(15));
    if (!shake) return;
    shake->setTag(kShakeActionTag);
    scene->runAction(shake);
}

void playTableSound(const std::string& file) {
    if (!eng::FileUtils::getInstance()->isFileExist(file)) return;
    if (!eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true)) return;
    ZQSoundManager::getInstance()->playEffect(file);
}

void vibrate() {
    if (eng::UserDefault::getInstance()->getBoolForKey("shoct_key", false)) PlatformUtils::phoneVibrate();
}

void showPicture(eng::Sprite* sprite, const std::string& file) {
    if (!sprite) return;
    eng::Sprite* picture = eng::Sprite::create(file);
    if (picture && picture->getSpriteFrame()) sprite->setSpriteFrame(picture->getSpriteFrame());
}

// Taken by reference, so the caller's own pointer becomes null and a second call does nothing.
void removeHeld(eng::Sprite*& sprite) {
    if (!sprite) return;
    sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

}  // namespace EffectTimeline
