#pragma once
#include "2d/Scene.h"

// The transition scene (least form: it keeps its kind; 2 leads to the card table, 3 back to the
// lobby).
class LoadingScene : public eng::Scene {
public:
    static LoadingScene* createWithTag(int kind);
    bool init() override { return eng::Scene::init(); }
    int getKind() const { return m_kind; }

private:
    int m_kind = 0;
};
