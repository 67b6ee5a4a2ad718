/*
 * Registers the latest Application as the current one and holds the surface attributes apart from
 * it, so launch() can set them before the application starts.
 */
#include "platform/Application.h"

namespace eng {

Application* Application::s_instance = nullptr;
static GLContextAttrs g_attrs;

Application::Application() { s_instance = this; }
Application::~Application() {
    // A newer instance may have taken the slot and keeps it.
    if (s_instance == this) s_instance = nullptr;
}
Application* Application::getInstance() { return s_instance; }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }
GLContextAttrs Application::getGLContextAttrs() { return g_attrs; }

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

}  // namespace eng
