#include "base/Director.h"
#include "2d/Scene.h"
#include "base/ActionManager.h"
#include "base/Console.h"
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "renderer/TextureCache.h"

namespace eng {

namespace {
Director* g_director = nullptr;
}

GLView* GLView::create(const std::string& name) {
    GLView* v = new GLView();
    v->m_name = name;
    v->autorelease();
    return v;
}

void GLView::setDesignResolutionSize(float w, float h, ResolutionPolicy policy) {
    m_requestedDesign = Size(w, h);
    m_policy = policy;
    updateDesign();
}

void GLView::updateDesign() {
    Size d = m_requestedDesign;
    if (d.width <= 0 || d.height <= 0 || m_frameSize.width <= 0 || m_frameSize.height <= 0) return;
    if (m_policy == ResolutionPolicy::FIXED_HEIGHT) {
        d.width = d.height * m_frameSize.width / m_frameSize.height;
    } else if (m_policy == ResolutionPolicy::FIXED_WIDTH) {
        d.height = d.width * m_frameSize.height / m_frameSize.width;
    }
    m_designSize = d;
    m_scaleX = m_frameSize.width / d.width;
    m_scaleY = m_frameSize.height / d.height;
}

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_eventDispatcher(new EventDispatcher()) {}

Director::~Director() {
    Scene* running = m_running;
    Scene* next = m_next;
    m_running = m_next = nullptr;
    if (running) {
        if (running->isRunning()) running->onExit();
        running->cleanup();
        running->release();
    }
    if (next) next->release();
    AutoreleasePool::getInstance()->clear();
    if (m_view) m_view->release();
    // Listener callbacks may hold nodes: let them go while the scheduler is still there.
    m_eventDispatcher->removeAllEventListeners();
    delete m_actionManager;
    delete m_scheduler;
    delete m_eventDispatcher;
}

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director* Director::peekInstance() { return g_director; }

TextureCache* Director::getTextureCache() {
    if (!m_textureCache) m_textureCache = std::make_shared<TextureCache>();
    return m_textureCache.get();
}

void Director::destroyInstance() {
    if (!g_director) return;
    Director* d = g_director;
    // Keep the instance reachable while scenes are torn down; their destructors unschedule.
    delete d;
    g_director = nullptr;
}

GLView* Director::getOpenGLView() {
    if (!m_view) setOpenGLView(GLView::create("My Game"));
    return m_view;
}

void Director::setOpenGLView(GLView* view) {
    if (view == m_view) return;
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
}

Size Director::getWinSize() const { return const_cast<Director*>(this)->getOpenGLView()->getDesignResolutionSize(); }
Size Director::getVisibleSize() const { return const_cast<Director*>(this)->getOpenGLView()->getVisibleSize(); }
Vec2 Director::getVisibleOrigin() const { return const_cast<Director*>(this)->getOpenGLView()->getVisibleOrigin(); }

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Only the last request before a step takes effect.
    scene->retain();
    if (m_next) m_next->release();
    m_next = scene;
}

void Director::applyPendingScene() {
    if (!m_next) return;
    Scene* old = m_running;
    Scene* next = m_next;
    m_next = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    m_running = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
    if (m_sceneObserver) m_sceneObserver(next);
    if (old) old->release();
}

void Director::runOnMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(std::move(fn));
}

size_t Director::pendingMainThreadCount() {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

void Director::runAfterDraw(std::function<void()> fn) { m_afterDraw.push_back(std::move(fn)); }

void Director::drawScene(Renderer* renderer) {
    if (m_running) m_running->visit(renderer, AffineTransform::IDENTITY, 0);
}

void Director::step(float dt) {
    if (!m_animating) return;
    m_dt = dt;
    applyPendingScene();
    std::vector<std::function<void()>> queue;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        queue.swap(m_queue);
    }
    for (auto& fn : queue) fn();
    m_actionManager->update(dt);
    m_scheduler->updatePerFrame(dt);
    m_scheduler->updateTimers(dt);
    drawScene(nullptr);
    std::vector<std::function<void()>> after;
    after.swap(m_afterDraw);
    for (auto& fn : after) fn();
    ++m_frames;
    AutoreleasePool::getInstance()->clear();
}

}  // namespace eng
