/*
 * Builds the transition scene and stores its kind, passing on null if creation fails.
 */
#include "View/Login/LoadingScene.h"

LoadingScene* LoadingScene::createWithTag(int kind) {
    LoadingScene* scene = eng::createAutoreleased<LoadingScene>();
    if (scene) scene->m_kind = kind;
    return scene;
}
