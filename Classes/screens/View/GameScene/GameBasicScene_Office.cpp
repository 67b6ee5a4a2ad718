// The table's office readers: the office window reads them, opened over the table when missing.
#include <string>
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/Net/FrameRead.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeRead.h"
#include "base/Director.h"

namespace {

// The office window on the running scene, opened over the table when it is not there yet.
OfficeLayer* officeWindow(const std::vector<GameTaskListCell>& tasks) {
    if (OfficeLayer* office = findWindow<OfficeLayer>(kTableOffice)) return office;
    eng::Node* scene = runningScene();
    OfficeLayer* office = scene ? OfficeLayer::createWithData(tasks) : nullptr;
    if (!office) return nullptr;
    office->upgradeCost = -2;
    office->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Size content = office->getContentSize();
    office->setPosition(visible.width / 2 - content.width / 2, visible.height / 2 - content.height / 2);
    scene->addChild(office, 1000, kTableOffice);
    return office;
}

}  // namespace

void GameBasicScene::parseOfficeInfo() {
    // Read before any window opens for it; the window then finds the ladder stored and the frame
    // read, and only redraws.
    OfficeRead::OfficeInfoReply reply;
    if (!OfficeRead::officeInfo(reply)) return;
    if (reply.count != 0 && ZQDataManager::getInstance()->getOfficeListData().empty())
        OfficeRead::storeOfficeInfo(reply);
    if (OfficeLayer* office = officeWindow(m_curTaskList)) office->parseOfficeListData();
}

void GameBasicScene::parseOfficePrivilegeDesc() {
    const bool wasOpen = findWindow<OfficeLayer>(kTableOffice) != nullptr;
    OfficeLayer* office = officeWindow(m_curTaskList);
    if (!office) return;
    office->parseOfficePrivilegeDesc();
    // The window reads the reply itself: a reply it dropped leaves no window opened for it.
    if (!wasOpen && FrameRead::overrun()) office->removeFromParentAndCleanup(true);
}
