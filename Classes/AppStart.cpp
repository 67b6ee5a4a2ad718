#include "AppStart.h"
#include "2d/Scene.h"
#include "base/Console.h"
#include "base/Director.h"

void startApplication() {
    eng::platformLog(eng::LogPriority::Debug, "main", "startApplication");
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
}
