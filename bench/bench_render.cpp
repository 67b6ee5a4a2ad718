// Rendering one frame of a scene of 1,000 drawing nodes at 1920 x 1080 with the software
// renderer (what a screen capture costs): a quarter each of translucent colour layers, sprites
// from a picture file (a quarter of them turned), labels with Chinese and Latin text and draw
// nodes, 20 of the sprites inside a clipping node.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/Random.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoRenderer.h"

namespace {

// A 96 x 128 card: off-white with a red corner mark.
std::string writePicture() {
    std::string dir = (std::filesystem::temp_directory_path() / "ddz-bench-render-XXXXXX").string();
    if (!mkdtemp(&dir[0])) return std::string();
    const int w = 96, h = 128;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
            bool mark = x >= 8 && x < 38 && y >= 8 && y < 48;
            p[0] = mark ? 204 : 242;
            p[1] = mark ? 26 : 242;
            p[2] = mark ? 26 : 230;
            p[3] = 255;
        }
    std::vector<uint8_t> png;
    eng::ScreenCapture::encodePNG(w, h, rgba.data(), png);
    std::string path = dir + "/card.png";
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return std::string();
    fwrite(png.data(), 1, png.size(), f);
    fclose(f);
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
                // Mostly upright pictures; every fourth one turned (fanned cards), some mirrored.
                auto* s = eng::Sprite::create(picture);
                if (i % 16 == 1) s->setRotation(float(rnd->range(-30, 30)));
                s->setFlippedX(i % 8 == 5);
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
    if (!eng::CairoRenderer::isAvailable()) {
        state.SkipWithError("built without cairo");
        return;
    }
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
