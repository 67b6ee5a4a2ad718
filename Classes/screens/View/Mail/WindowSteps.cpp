/*
 * Bundles the scene entry and exit steps that several windows share. The base class is named in
 * each call, which bypasses virtual dispatch, so a window's own override can call these without
 * recursing into itself.
 */
#include "View/Mail/WindowSteps.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQFrameBase.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

namespace {
void purgeUnusedTextures() { eng::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }
}  // namespace

namespace WindowSteps {

void enterWithFrame(ZQFrameBase& window) {
    window.ZQFrameBase::onEnter();
    purgeUnusedTextures();
}

void enterPlain(ZQFrameBase& window) {
    window.eng::LayerColor::onEnter();
    purgeUnusedTextures();
}

void leave(ZQFrameBase& window, const char* sheet, bool purgeTextures) {
    window.ZQFrameBase::onExit();
    // Frames go before the purge, so a texture that only they still held can be released in the
    // same pass.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    if (purgeTextures) purgeUnusedTextures();
}

void leavePlain(ZQFrameBase& window, const char* sheet) {
    window.eng::LayerColor::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    purgeUnusedTextures();
}

}  // namespace WindowSteps
