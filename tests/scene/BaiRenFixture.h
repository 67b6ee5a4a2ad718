#pragma once
// The hundred-player scene on its own, entered with a table, for the scene's tests.
#include <string>
#include "BaiRenPayloads.h"
#include "Control/Data/UserData.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenCardsLayer.h"
#include "support/GameFixture.h"

namespace bairentest {

// The own player of the tests (user 31, gold 5000) and the areas' pictures at a plausible size, so
// that their touch items lie apart.
inline void prepareTable(const std::string& resRoot) {
    UserData* user = UserData::getInstance();
    user->setUserID(31);
    user->setNickname("me");
    user->setGameGold("5000");
    for (int i = 1; i <= 4; ++i)
        test::writePng(resRoot + "res/Images/WanRenScene/game_table_item_icon_" + std::to_string(i) + ".png", 300, 400);
}

class BaiRenScene : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        prepareTable(resRoot());
        // Art of plausible sizes, so that the table's parts take their real places.
        writeArt("res/Images/WanRenScene/game_bottom_bg_for_bairen.png", 1900, 170);
        writeArt("res/Images/WanRenScene/game_top_bg_for_bairen.png", 900, 150);
        writeArt("res/Images/WanRenScene/btn_bg_green_for_bairen1.png", 150, 110);
        writeArt("res/Images/WanRenScene/btn_bg_yellow_for_bairen1.png", 150, 110);
        writeArt("res/Images/WanRenScene/game_btn_sit.png", 120, 120);
        writeArt("res/Images/WanRenScene/game_personinfo_bg.png", 460, 260);
        writeArt("res/Images/WanRenScene/WanRenChatBg.png", 654, 473);
        writeArt("res/Images/WanRenScene/WanRenNoSeatItemBg.png", 370, 155);
        writeArt("res/Images/WanRenScene/bairen_win_bg.png", 1400, 900);
        writeArt("res/Images/WanRenScene/bairen_lose_bg.png", 1400, 900);
        writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 1000);
        writeArt("res/Images/WanRenScene/dialog_jiangchi_tip.png", 1400, 800);
        m_scene = BaiRenBasicScene::create();
        runScene(m_scene);
    }
    void enter(const EnterState& state = EnterState()) { deliver(kEnterResult, enterReply(1, 1, state)); }
    BaiRenBasicScene* bairen() { return m_scene; }
    BaiRenCardsLayer* table() { return m_scene->getCardsLayer(); }
    // The first child of the running scene of the class.
    template <class T>
    T* onScene() {
        for (eng::Node* child : scene()->getChildren())
            if (auto* hit = dynamic_cast<T*>(child)) return hit;
        return nullptr;
    }
    template <class T>
    int countOnScene() {
        int n = 0;
        for (eng::Node* child : scene()->getChildren())
            if (dynamic_cast<T*>(child)) ++n;
        return n;
    }
    BaiRenBasicScene* m_scene = nullptr;
};

}  // namespace bairentest
