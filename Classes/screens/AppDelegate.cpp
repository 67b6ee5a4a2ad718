/*
 * Sets the game up at launch and carries it through trips to the background and back. Launch loads
 * the configuration first, since frame rate, resolution and log settings are read from it, then
 * queues the logo scene. Going to the background stamps a monotonic time in UserData; coming back
 * compares it with the present and either restarts at the logo scene, rebuilds a running
 * hundred-player scene, or leaves the scene as it is.
 */
#include "AppDelegate.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "Control/Data/UserData.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQConstants.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/Login/LogoScene.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "platform/Device.h"
#include "platform/FileUtils.h"

namespace {

// A null scene gives false, so callers can pass getRunningScene() unchecked; derived scenes count
// too.
bool isBaiRenScene(eng::Scene* scene) { return dynamic_cast<BaiRenBasicScene*>(scene) != nullptr; }

}  // namespace

void AppDelegate::initGLContextAttrs() {
    // Takes effect through the static setter, so the attributes have to be handed over before the
    // surface is created.
    eng::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    eng::Application::setGLContextAttrs(attrs);
}

eng::ResolutionPolicy AppDelegate::chooseResolutionPolicy(const eng::Size& design, const eng::Size& frame) {
    // Keeps an empty or unset frame size out of the divisions below.
    if (frame.width <= 0 || frame.height <= 0) return eng::ResolutionPolicy::FIXED_WIDTH;
    // Example: a 1920x1080 design on a 2400x1080 frame gives 0.8 against 1.0, so the height is
    // fixed and the extra width shows more of the scene. On a 1600x1200 frame it is 1.2 against
    // 0.9, so the width is fixed.
    if (design.width / frame.width < design.height / frame.height) return eng::ResolutionPolicy::FIXED_HEIGHT;
    return eng::ResolutionPolicy::FIXED_WIDTH;
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Configuration* config = eng::Configuration::getInstance();
    // Has to come before the reads below, which otherwise would find just their defaults.
    config->loadConfigFile(kGameConfigPlist);

    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();  // made as "My Game" when there is none

    if (config->getBool("vexel.tavin.display_fps", false)) director->setDisplayStats(true);

    int fps = config->getInt("vexel.tavin.fps", 60);
    // Zero would divide by zero and a negative rate would give a negative interval, so both fall
    // back to 60.
    if (fps > 0) {
        director->setAnimationInterval(float(1.0 / fps));
    } else {
        eng::log("AppDelegate: frame rate %d cannot be used; 60 frames a second", fps);
        director->setAnimationInterval(float(1.0 / 60));
    }

    eng::Size frame = view->getFrameSize();
    bool retina = config->getBool("vexel.tavin.retina", false);
    UserData::getInstance()->setpIsMyGameRetina(retina);
    // The same flag goes to UserData and picks the design size, so code that asks UserData agrees
    // with the resolution in force.
    const eng::Size& design = retina ? largeResource.size : smallResource.size;
    view->setDesignResolutionSize(design.width, design.height, chooseResolutionPolicy(design, frame));

    // Downloaded files override packaged ones.
    std::string download = PlatformUtils::GetDownloadDataDirectory();
    if (!download.empty()) eng::FileUtils::getInstance()->addSearchPath(download, true);

    director->setProjection2D();
    PlatformUtils::getDeviceBaseInfo();
    PlatformUtils::getUmengChannel();
    eng::Device::setKeepScreenOn(true);

    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    audio->setBackgroundMusicVolume(0.4f);
    audio->setEffectsVolume(0.8f);

    if (LogoScene* logo = LogoScene::create()) director->runWithScene(logo);

    LogUtil* log = LogUtil::getInstance();
    if (config->getBool("vexel.tavin.writelog", false)) {
        // File name and level are set before the first writeLog, so that the opening lines already
        // go by them.
        log->setFileName(config->getString("vexel.tavin.logfilename", "ZoqaPMKLog"));
        log->setLevelCtrl(config->getInt("vexel.tavin.loglevel", 0));
        log->writeLog("----->Start of this app ");
        log->writeLog(LEVEL_DEBUG, "AppDelegate", "当前为Debug版本");
    } else {
        log->setEnable(false);
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director* director = eng::Director::getInstance();
    director->stopAnimation();
    ZQNetWorkManager* net = ZQNetWorkManager::getInstance();
    // Bytes received but not yet read are dropped here; the connection itself stays open.
    if (SocketClient* socket = net->getCurSocket()) socket->ClearRecvBuffer();

    UserData* user = UserData::getInstance();
    // Durations are measured on the monotonic clock: a changed wall clock neither shortens nor
    // stretches the time away.
    user->enterBackgroundFlag = true;
    user->enterBackgroundTick = UserData::getMonotonicTime();

    if (isBaiRenScene(director->getRunningScene())) {
        eng::log("rulo--->enterbackgound...");
        // Sends nothing: it advances the send number by one and clears the send buffer, so a
        // half-built request does not survive the pause.
        net->SendPrepare();
    }
    user->setEnterBackTime();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director* director = eng::Director::getInstance();
    // Undoes the stopAnimation made on the way to the background.
    director->startAnimation();

    UserData* user = UserData::getInstance();
    user->modifyTimeLineOnEnterForeground();

    if (user->enterBackgroundFlag) {
        long long away = UserData::getMonotonicTime() - user->enterBackgroundTick;
        bool bairen = isBaiRenScene(director->getRunningScene());
        // A long absence restarts everywhere, the hundred-player scene included: its connection
        // is closed, and a rebuilt hundred-player scene would need it at once.
        if (away > kRestartAfterSeconds) {
            // Exactly 180 seconds away still keeps the connection and the scene; 181 closes the
            // one and replaces the other. The socket may be null if no connection was ever opened.
            if (SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket()) socket->CloseSocket();
            if (LogoScene* logo = LogoScene::create()) director->replaceScene(logo);
        } else if (bairen) {
            eng::log("rulo--->EnterForeground...");
            // Set before the new scene is built, so the value is in place when init runs.
            BaiRenGameManager::getInstance()->setIsWaitLastGame(2);
            BaiRenBasicScene* scene = new BaiRenBasicScene();
            if (scene->init()) {
                scene->autorelease();
                director->replaceScene(scene);
            } else {
                // A scene that fails init was not autoreleased, so it is deleted directly, and the
                // scene already running stays.
                delete scene;
            }
        }
    }

    user->enterBackgroundFlag = true;
    user->enterBackgroundTick = UserData::getMonotonicTime();
    eng::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
}
