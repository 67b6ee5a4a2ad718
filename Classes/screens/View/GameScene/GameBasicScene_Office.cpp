// The table's office readers: an open office window reads them itself; else the table reads them
// and opens the window over the table for a whole reply.
#include <string>
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeRead.h"
#include "base/Director.h"

namespace {

// The office window opened over the table for a reply already read.
OfficeLayer* officeWindow(const std::vector<GameTaskListCell>& tasks) {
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
    // An open window reads the reply itself.
    if (OfficeLayer* open = findWindow<OfficeLayer>(kTableOffice)) {
        open->parseOfficeListData();
        return;
    }
    // Else read it before the window opens for it, and once: the window then finds the ladder
    // stored and only redraws (its own reader would read the frame a second time).
    OfficeRead::OfficeInfoReply reply;
    if (!OfficeRead::officeInfo(reply)) return;
    if (reply.count != 0 && ZQDataManager::getInstance()->getOfficeListData().empty())
        OfficeRead::storeOfficeInfo(reply);
    if (OfficeLayer* office = officeWindow(m_curTaskList)) office->showOfficeList();
}

void GameBasicScene::parseOfficePrivilegeDesc() {
    if (OfficeLayer* open = findWindow<OfficeLayer>(kTableOffice)) {
        open->parseOfficePrivilegeDesc();
        return;
    }
    // Read before the window opens: opening it shows its first-time guide and marks it seen.
    std::vector<TeQuanInfoListCell> privileges;
    if (!OfficeRead::classicPrivileges(privileges)) return;
    if (OfficeLayer* office = officeWindow(m_curTaskList)) office->showOfficePrivilegeDesc(std::move(privileges));
}
