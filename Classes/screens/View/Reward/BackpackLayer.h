#pragma once
#include <string>
#include <vector>
#include "BaseCore/RichTextCellObject.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/BackpackDataStruct.h"
#include "View/Reward/RewardRead.h"
#include "base/Ref.h"
#include "ui/EditBoxDelegate.h"

namespace eng {
class Label;
namespace ui {
class EditBox;
class ImageView;
class Layout;
class ListView;
}  // namespace ui
}  // namespace eng
class ZQRichText;
class ZQTouchSprite;

// The backpack: a grid of the player's items, six a row, a description strip for the selected item
// and one function button (use, sell, play, compose). The global handler of the list reply opens it
// and hands it every list; the lobby hands it the sale and use replies.
class BackpackLayer : public ZQFrameBase, public eng::ui::EditBoxDelegate {
public:
    static constexpr int kDialogTag = 1000;
    // The buttons, by tag: the use or sell button, the shop, the count steps of the task-card
    // dialog, and that dialog's confirmation.
    enum Button : int {
        kFuncButton = 0,
        kShopButton = 1,
        kCountMinButton = 2,
        kCountMaxButton = 3,
        kCountDownButton = 4,
        kCountUpButton = 5,
        kUseCardsButton = 6,
    };
    static constexpr int kNoneLabelTag = 1001;

    static BackpackLayer* create() { return eng::createAutoreleased<BackpackLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    // The count box of the task-card dialog tells the window; the window leaves it to the steps.
    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox*) override {}
    void editBoxTextChanged(eng::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::ui::EditBox*) override {}

    // Msg::BackpackList after the three fields the global handler read.
    virtual void onDataReciver();
    // Shows a store's items already read.
    void showItems(const BackpackListReply& reply);
    // Msg::SellItemResult and Msg::UseItemResult.
    virtual void onDoneResponce();
    virtual void onUseDoneRespone();
    // The office card dialogs the server opens over the window (common events 46 and 25).
    virtual void createCardDialog(int needed, std::string text);
    virtual void showCardDetailView(std::string rewards, std::string texts);
    void CommDialogBtn_confrim(eng::Ref* sender);
    eng::ui::EditBox* getCountBox() const { return m_countBox; }

    ZQ_PROPERTY_P(eng::ui::ListView*, ListView)
    ZQ_PROPERTY_P(ZQRichText*, RichText)
    ZQ_PROPERTY_P(eng::Label*, CangetLabel)
    ZQ_PROPERTY_P(eng::Label*, TimeLabel)
    ZQ_PROPERTY_P(eng::Label*, ButtonLabel)
    ZQ_PROPERTY_P(eng::ui::ImageView*, SelectedFrame)
    ZQ_PROPERTY_P(ZQTouchSprite*, FuncTouchBtn)

    void reflashListView();
    void selectItemDone(eng::ui::ImageView* cell);
    void isItemClick(eng::Ref* sender, int touchEvent);
    void TouchSpriteBtnEvent(eng::Ref* sender);
    void doneLogic(BackpackDataStruct record);
    bool isExistProp(int id) const;
    void createSaleDialog();
    void CommDialogBtn_left(eng::Ref* sender);
    void CommDialogBtn_right(eng::Ref* sender);
    std::vector<RichTextCellObject> getElement(int position) const;
    int getLastUsedId() const { return m_lastUsedId; }

    eng::RefPtr<eng::Node> cardDetailDialog;

private:
    void createView();
    int calcCellCount();
    eng::ui::Layout* createCell();
    // The record of the selected cell, or null.
    const BackpackDataStruct* selected() const;

    int m_cellCursor = 0;
    int m_itemCount = 0;
    int m_lastUsedId = 0;
    int m_maxCount = 0;
    eng::ui::EditBox* m_countBox = nullptr;
};
