// The renderer tells what it drew, and the screenshot checks read it.
#include <gtest/gtest.h>
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Node.h"
#include "base/Director.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Frame and design size are both 400 x 200, so one design point is one pixel and boxes can be
// compared without scaling.
class RenderDrawn : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        GLView* view = director()->getOpenGLView();
        view->setFrameSize(400, 200);
        view->setDesignResolutionSize(400, 200, ResolutionPolicy::EXACT_FIT);
        scene = runScene();
    }
    LayerColor* box(Node* parent, float x, float y, float w, float h) {
        LayerColor* layer = LayerColor::create(Color4B(200, 0, 0, 255), w, h);
        layer->setPosition(x, y);
        parent->addChild(layer);
        return layer;
    }
    Scene* scene = nullptr;
};

TEST_F(RenderDrawn, EachNodeThatDrewIsToldWithItsBoxOnScreenInDrawOrder) {
    Node* panel = Node::create();
    panel->setPosition(50, 20);
    panel->setScale(2);
    scene->addChild(panel);
    LayerColor* a = box(panel, 10, 10, 20, 10);
    LayerColor* hidden = box(scene, 0, 0, 5, 5);
    hidden->setVisible(false);
    LayerColor* b = box(scene, 300, 150, 40, 30);
    Node* empty = Node::create();
    scene->addChild(empty);

    CairoRenderer renderer;
    ASSERT_TRUE(renderer.renderScene(400, 200));
    // The scene, panel and empty have nothing of their own to draw and hidden is off, so two
    // entries remain. a starts at 50 + 2 x 10 = 70 and 20 + 2 x 10 = 40, at twice its size.
    ASSERT_EQ(renderer.getDrawn().size(), 2u);
    EXPECT_EQ(renderer.getDrawn()[0].node, a);
    EXPECT_EQ(renderer.getDrawn()[1].node, b);
    Rect ra = renderer.getDrawn()[0].box;
    EXPECT_FLOAT_EQ(ra.origin.x, 70);
    EXPECT_FLOAT_EQ(ra.origin.y, 40);
    EXPECT_FLOAT_EQ(ra.size.width, 40);
    EXPECT_FLOAT_EQ(ra.size.height, 20);

    test::DrawnLayout drawn(renderer, Size(400, 200));
    // panel is not in the list itself; it passes through a, the child that drew, while a node with
    // nothing drawn under it fails.
    EXPECT_TRUE(drawn.onScreen(panel, "the panel"));
    EXPECT_TRUE(drawn.apart(panel, b, "the panel and the box"));
    EXPECT_FALSE(drawn.onScreen(hidden, "the hidden box"));
    EXPECT_FALSE(drawn.onScreen(empty, "the empty node"));
    // Reaches from 380 to 420, past the width of 400. drawn is kept while the renderer renders
    // again, so it has to answer from the newest list.
    b->setPosition(380, 150);
    ASSERT_TRUE(renderer.renderScene(400, 200));
    EXPECT_FALSE(drawn.onScreen(b, "the box past the edge"));
    // b now covers 75..115 x 45..75 and overlaps a, which covers 70..110 x 40..60.
    b->setPosition(75, 45);
    ASSERT_TRUE(renderer.renderScene(400, 200));
    EXPECT_FALSE(drawn.apart(panel, b, "the panel and the box over it"));
}

TEST_F(RenderDrawn, TheCaptureRendererTellsWhatTheLastCaptureDrew) {
    LayerColor* a = box(scene, 10, 10, 20, 20);
    std::shared_ptr<CairoRenderer> renderer = CairoRenderer::installAsFrameSource();
    ScreenCapture::captureScreen("drawn.png");
    step();
    // The source is taken out only after step() has run the frame. The shared pointer keeps the
    // renderer and its list readable afterwards.
    ScreenCapture::setFrameSource(nullptr);
    ASSERT_EQ(renderer->getDrawn().size(), 1u);
    EXPECT_EQ(renderer->getDrawn()[0].node, a);
}

}  // namespace
