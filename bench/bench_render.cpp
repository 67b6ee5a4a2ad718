// Rendering one frame of a scene of 1,000 drawing nodes at 1920 x 1080 with the software
// renderer (what a screen capture costs): colour layers, sprites from a picture file, labels
// with Chinese and Latin text, draw nodes and one clipping node.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/Random.h"
#include "renderer/CairoRenderer.h"

namespace {

std::string writePicture() {
    char dir[] = "/tmp/ddz-bench-render-XXXXXX";
    if (!mkdtemp(dir)) return std::string();
    std::string path = std::string(dir) + "/card.png";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 128);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.95, 0.95, 0.9, 1);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0.8, 0.1, 0.1, 1);
    cairo_rectangle(cr, 8, 8, 30, 40);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return path;
}

eng::Scene* buildScene(int nodes, const std::string& picture) {
    eng::Random* rnd = eng::Random::getInstance();
    rnd->seed(7);
    auto x = [rnd] { return float(rnd->range(0, 1920)); };
    auto y = [rnd] { return float(rnd->range(0, 1080)); };
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(20, 80, 40, 255)));
    {  // a clipped area of sprites
        eng::DrawNode* stencil = eng::DrawNode::create();
        stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(800, 500), eng::Color4F(1, 1, 1, 1));
        eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
        clip->setPosition(560, 290);
        scene->addChild(clip);
        for (int i = 0; i < 20; ++i) {
            eng::Sprite* s = eng::Sprite::create(picture);
            s->setPosition(float(rnd->range(-50, 850)), float(rnd->range(-50, 550)));
            clip->addChild(s);
        }
    }
    for (int i = 0; i < nodes - 21; ++i) {
        eng::Node* n = nullptr;
        switch (i % 4) {
            case 0: {
                auto* l = eng::LayerColor::create(eng::Color4B(uint8_t(rnd->range(0, 255)), 100, 200, 160), 120, 60);
                n = l;
                break;
            }
            case 1: {
                auto* s = eng::Sprite::create(picture);
                s->setRotation(float(rnd->range(0, 360)));
                s->setFlippedX(i % 8 == 1);
                n = s;
                break;
            }
            case 2: {
                auto* l = eng::Label::createWithSystemFont("斗地主 Player 123", "Arial", 24);
                l->setTextColor(eng::Color4B(255, 230, 120, 255));
                n = l;
                break;
            }
            default: {
                auto* d = eng::DrawNode::create();
                eng::Vec2 poly[] = {eng::Vec2(0, 0), eng::Vec2(60, 0), eng::Vec2(30, 50)};
                d->drawPolygon(poly, 3, eng::Color4F(0.2f, 0.4f, 1, 0.8f), 1, eng::Color4F(1, 1, 1, 1));
                d->drawLine(eng::Vec2(0, 0), eng::Vec2(80, 20), eng::Color4F(1, 1, 0, 1));
                n = d;
                break;
            }
        }
        n->setPosition(x(), y());
        scene->addChild(n, i % 5);
    }
    return scene;
}

void BM_RenderFrame1080p(benchmark::State& state) {
    const int nodes = int(state.range(0));
    std::string picture = writePicture();
    eng::Director* d = eng::Director::getInstance();
    d->getOpenGLView()->setFrameSize(1920, 1080);
    d->getOpenGLView()->setDesignResolutionSize(1920, 1080, eng::ResolutionPolicy::FIXED_HEIGHT);
    d->runWithScene(buildScene(nodes, picture));
    d->step(1.f / 60);
    eng::CairoRenderer renderer;
    renderer.renderScene(1920, 1080);  // pictures and glyphs decoded once, as a running program has them
    for (auto _ : state) {
        renderer.renderScene(1920, 1080);
        benchmark::ClobberMemory();
    }
    state.counters["nodes_drawn"] = double(renderer.getDrawnNodeCount());
    eng::Director::destroyInstance();
    unlink(picture.c_str());
    rmdir(picture.substr(0, picture.rfind('/')).c_str());
}
BENCHMARK(BM_RenderFrame1080p)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
