/*
 * Leaves the lobby by building a LoadingScene of kind 2 and making it the running scene.
 */
#include "View/Lobby/LobbyScene.h"
#include "View/Login/LoadingScene.h"
#include "base/Console.h"
#include "base/Director.h"

void LobbyScene::enterMatch(float) {
    eng::log("LobbyScene::enterMatch");
    unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(2)) eng::Director::getInstance()->replaceScene(loading);
}
