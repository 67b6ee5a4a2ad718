#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "2d/Scene.h"
#include "base/Director.h"

int main(int argc, char** argv) {
    double seconds = 1.0;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = atof(argv[++i]);
    }
    eng::Director* d = eng::Director::getInstance();
    d->runWithScene(eng::Scene::create());
    int frames = int(seconds * 60);
    for (int i = 0; i < frames && !d->isEnded(); ++i) d->step(1.f / 60);
    eng::Director::destroyInstance();
    return 0;
}
