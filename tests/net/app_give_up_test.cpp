// The desktop program's run once the client has given up connecting: nothing more comes of it
// without a touch on the give-up's dialog, so the run is over then, not at its idle limit.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include "Control/AccountUtils.h"
#include "Control/GameGlobalDataManager.h"
#include "RunWatcher.h"
#include "View/Login/LoginScene.h"
#include "base/Configuration.h"
#include "support/GameFixture.h"

namespace {

class GiveUp : public test::GameFixture {
protected:
    GiveUp() { options().connect = false; }
    ~GiveUp() override {
        watcher.reset();
        if (out) fclose(out);
        free(text);
    }
    std::string said() {
        fflush(out);
        return std::string(text, textSize);
    }

    std::unique_ptr<RunWatcher> watcher;
    FILE* out = nullptr;
    char* text = nullptr;
    size_t textSize = 0;
};

TEST_F(GiveUp, TheRunIsOverOnceTheGiveUpIsToldAndNotBefore) {
    server().setAfterHandshake(test::TestServer::AfterHandshake::CloseOnAccept);
    out = open_memstream(&text, &textSize);
    watcher.reset(new RunWatcher(out, RunWatcher::Options()));
    AccountUtils::getInstance()->init();
    AccountUtils::getInstance()->saveAccount("777001", "pw");
    GameGlobalDataManager::getInstance()->setLoginFromType(0);
    eng::Configuration::getInstance()->setValue("vexel.tavin.autoLogin", eng::Value(true));
    LoginScene* login = new LoginScene();
    ASSERT_TRUE(login->init());
    login->autorelease();
    runScene(login);
    float toldAt = -1, overAt = -1;
    for (float t = 0; t < 120.f && overAt < 0; t += kStep) {
        step();
        watcher->frameDone(kStep);
        if (toldAt < 0 && said().find("gave up connecting to ") != std::string::npos) toldAt = t;
        if (watcher->gaveUp()) overAt = t;
        if (toldAt < 0) {
            ASSERT_LT(overAt, 0.f) << "over before the give-up: " << said();
        }
    }
    ASSERT_GT(toldAt, 0.f) << said();
    ASSERT_GT(overAt, 0.f) << "the run goes on after the give-up: " << said();
    EXPECT_LE(overAt - toldAt, 2.f) << said();
}

}  // namespace
