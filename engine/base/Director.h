#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "base/Ref.h"
#include "base/Types.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

// The window: frame size in pixels (set by the driver) and the design resolution.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    const std::string& getViewName() const { return m_name; }
    void setFrameSize(float w, float h) {
        m_frameSize = Size(w, h);
        updateDesign();
    }
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Scissor state is recorded; the capture renderer reads it.
    bool isScissorEnabled() const { return m_scissorOn; }
    void setScissorInPoints(float x, float y, float w, float h) {
        m_scissor = Rect(x, y, w, h);
        m_scissorOn = true;
    }
    Rect getScissorRect() const { return m_scissor; }
    void disableScissor() { m_scissorOn = false; }
    float getDpi() const { return 160.f; }

private:
    void updateDesign();
    std::string m_name;
    Size m_frameSize{1920, 1080};
    Size m_requestedDesign{1920, 1080};
    Size m_designSize{1920, 1080};
    ResolutionPolicy m_policy = ResolutionPolicy::UNKNOWN;
    float m_scaleX = 1, m_scaleY = 1;
    bool m_scissorOn = false;
    Rect m_scissor;
};

// Owns the frame loop. The driver calls step(dt); see step() for the order of work.
class Director {
public:
    static Director* getInstance();
    // The instance if it exists (destructors must not create it).
    static Director* peekInstance();
    // Destroys the director and its scene (tests start each case fresh).
    static void destroyInstance();

    GLView* getOpenGLView();
    void setOpenGLView(GLView* view);
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_running; }
    // Scene that will be entered at the start of the next step, if any.
    Scene* getNextScene() const { return m_next; }

    // One frame: (2) pending scene, (3) main-thread queue, (4) actions, (5) updates, (6) timers,
    // (7) draw walk, (8) after-draw work such as a screen capture, (9) autorelease drain.
    // While drawing is stopped a step does nothing.
    void step(float dt);
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double getAnimationInterval() const { return m_interval; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }
    void setProjection2D() { m_projection2D = true; }
    bool isProjection2D() const { return m_projection2D; }
    void end() { m_ended = true; }
    bool isEnded() const { return m_ended; }
    uint64_t getTotalFrames() const { return m_frames; }
    float getDeltaTime() const { return m_dt; }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }
    // Made on first use; lives as long as the director.
    TextureCache* getTextureCache();

    // Posted from any thread; runs on the main thread at the start of the next step, in call order.
    void runOnMainThread(std::function<void()> fn);
    size_t pendingMainThreadCount();
    // Runs once after the next step's draw (screen capture).
    void runAfterDraw(std::function<void()> fn);
    // Draws the current tree into a renderer now (the capture renderer).
    void drawScene(Renderer* renderer);
    // Called on every scene change with the entering scene (the desktop program logs it).
    void setSceneChangeObserver(std::function<void(Scene*)> observer) { m_sceneObserver = std::move(observer); }

private:
    Director();
    ~Director();
    void applyPendingScene();

    GLView* m_view = nullptr;
    Scene* m_running = nullptr;
    Scene* m_next = nullptr;
    bool m_animating = true;
    bool m_ended = false;
    bool m_displayStats = false;
    bool m_projection2D = false;
    double m_interval = 1.0 / 60;
    uint64_t m_frames = 0;
    float m_dt = 0;
    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    EventDispatcher* m_eventDispatcher;
    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
    std::vector<std::function<void()>> m_afterDraw;
    std::function<void(Scene*)> m_sceneObserver;
    std::shared_ptr<TextureCache> m_textureCache;  // destroyed after the scenes release their textures
};

}  // namespace eng
