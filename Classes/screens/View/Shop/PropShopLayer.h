#pragma once
#include "2d/SpriteFrame.h"
#include <string>
#include <unordered_map>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/BuyMagicResp.h"
#include "Control/Data/PropDataStruct.h"
#include "Control/Data/StoreMagicList.h"
#include "ui/Widget.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class ListView;
}
}  // namespace eng
class ZQTouchSprite;

// The prop shop: a props page (a grid of offers two to a row, each with its price and buy button)
// and a table-scenes page (one scene at a time, with arrows, buy, use, an in-use mark or an
// official-rank lock). The props store fills the props page, the scenes store the scenes page; the lobby hands
// the window every store list, the sale list, the buy result and the scene-use answer.
class PropShopLayer : public ZQFrameBase {
public:
    static constexpr int kTag = 1001;
    static constexpr int kBuyDialogTag = 202;
    static constexpr int kSaleDialogTag = 203;
    static constexpr const char* propShop_list_plist = "res/Images/Lobby/prop.plist";

    static PropShopLayer* create(int id);

    virtual bool init(int id);
    // Reads a store list and redraws.
    virtual void onDataReceiver();
    // Shows a store list that has been read: its page, redrawn whole.
    void onStoreList(const StoreMagicList& list);
    // Opens the sale dialog, which reads the sale list; a dialog already open is replaced.
    virtual void onCanSaleListReceiver();
    ZQ_PROPERTY_P(eng::Label*, ChangName)
    ZQ_PROPERTY_P(eng::Label*, LockLabel)
    ZQ_PROPERTY_P(eng::Label*, BuyLabel)
    ZQ_PROPERTY_P(ZQTouchSprite*, ShangdBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, ChangjBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, LeftBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, RightBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, BuyBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, UsedBtn)
    ZQ_PROPERTY_P(eng::Sprite*, Changj)
    ZQ_PROPERTY_P(eng::Sprite*, LockSpr)
    ZQ_PROPERTY_P(eng::Sprite*, UsedSpr)
    ZQ_PROPERTY_P(eng::ui::ListView*, ListView)

public:
    // A purchase's answer, for the scenes page (read by the lobby, once).
    virtual void reflashChangRecv(const BuyMagicResp& resp);
    // The server accepted the scene the player chose to use.
    virtual void reflashUsedRecv();
    void buyDialogFrame(int index);
    void buyEndHandler(int index);

    void onTouchSpritePro(eng::Ref* sender);
    void TouchSpriteBtnEvent(eng::Ref* sender);
    void isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void close(eng::Ref* sender) override;
    void onEnter() override;
    void onExit() override;

    const std::vector<PropDataStruct>& getPropList() const { return m_PropList; }
    const std::vector<PropDataStruct>& getSceneList() const { return m_SceneList; }
    int getPageId() const { return m_PageId; }
    int getSceneIndex() const { return m_SceneIndex; }

    // Whether a player of the grade and half flag may buy a scene needing the step.
    static bool isSceneLocked(int grade, int lowerHalf, int unlockStep);

private:
    void createView();
    void chargeLobbyShopBtnVisable();
    void reflashListView();
    int calcCellCount() const;
    eng::ui::Widget* createCell();
    eng::Node* createCellItem(const PropDataStruct& prop);
    void showSoldOutTip();
    void showPropsTabs(bool propsPage);
    void reflashChangjView(int index);

    std::vector<PropDataStruct> m_PropList;
    std::vector<PropDataStruct> m_SceneList;
    int m_PageId = 0;
    std::string m_RefreshTimeText;
    bool m_AllSoldOut = true;
    int m_PropCount = 0;
    int m_CellIndex = 0;
    // Picture id -> its picture, while a list is built.
    std::unordered_map<std::string, eng::RefPtr<eng::SpriteFrame>> m_ItemPictures;
    int m_SceneIndex = 0;
    int m_OpenId = 0;
};
