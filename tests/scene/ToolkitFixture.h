#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"

namespace toolkit {

using test::applyScreen;
using test::Screen;

// The game's art stands in as pictures and sheet frames of plausible sizes under a resource folder
// of the test, so layouts have real sizes.
class ToolkitFixture : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        applyScreen({"1920x1080", 1920, 1080, true});
        m_resRoot = tempDir() + "res-root/";
        eng::FileUtils::getInstance()->addSearchPath(m_resRoot, true);
        // The window background at its own size; the common dialog sizes it to 1255 x 715.
        writePng("res/Images/Common/CommonDialogBg.png", 1560, 940);
        addFrame("Common2Close.png", 90, 90);
        addFrame("Common2Button0.png", 360, 130);
        addFrame("Common2Button6.png", 360, 130);
        addFrame("CommonToastBg.png", 80, 60);
        addFrame("chatBg.png", 520, 120);
    }
    void TearDown() override {
        test::EngineFixture::TearDown();
    }

    // A picture file of the given size under the test's resource folder.
    void writePng(const std::string& relative, int w, int h) { test::writePng(m_resRoot + relative, w, h); }
    // A sheet under the test's resource folder (test::writeSheet).
    void writeSheet(const std::string& relative, const std::vector<std::string>& frames) {
        test::writeSheet(m_resRoot + relative, frames);
    }
    void writeText(const std::string& relative, const std::string& text) {
        std::string path = m_resRoot + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << text;
    }
    // A sheet frame of the given size in the frame cache.
    static void addFrame(const std::string& name, float w, float h) { test::addFrame(name, w, h); }

    eng::Scene* scene() { return director()->getRunningScene(); }

    std::string m_resRoot;
};

// The first child of `parent` of class T at draw order z (any z when z is INT_MIN).
template <class T>
T* childOf(eng::Node* parent, int z = -2147483647 - 1) {
    if (!parent) return nullptr;
    for (eng::Node* c : parent->getChildren()) {
        if (z != -2147483647 - 1 && c->getLocalZOrder() != z) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
int countOf(eng::Node* parent) {
    int n = 0;
    if (!parent) return 0;
    for (eng::Node* c : parent->getChildren())
        if (dynamic_cast<T*>(c)) ++n;
    return n;
}

}  // namespace toolkit
