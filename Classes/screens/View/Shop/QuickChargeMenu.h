#pragma once
#include <functional>
#include <string>
#include "BaseCore/CommDialog.h"
#include "Control/Data/ChargeMenuData.h"
#include "ui/Widget.h"

namespace eng {
class Node;
}
class SuperRichText;

// The quick-charge menu of the three play scenes: the title, one button per pay channel with the
// first selected, what the purchase brings, the product and its rewards, and the pay button with
// the store's price. It holds the items and the selection itself, so nothing acts on a record or
// a menu that has gone. The scenes differ only in the Policy.
class QuickChargeMenu : public CommDialog {
public:
    struct Policy {
        // The card table hides the dialog's close button for its own (tag 175, handled by the table).
        eng::Ref* closeTarget = nullptr;
        ZQPressSelector closePress = nullptr;
        int closeTag = 0;
        // The lobby and the hundred-player table close the menu once the order is sent.
        bool closeOnPay = true;
        // The picture file of the text-message channel 11 (null: shown as any other channel).
        const char* type11Picture = nullptr;
        // Touches on the product and reward frames (the scene's isItemClick).
        eng::ui::Widget::ccWidgetTouchCallback frameTouch;
        // The scene's pChargeInfoSuperTxt: given the information line when the menu is built, and
        // emptied when this menu goes while it still holds its line.
        std::function<SuperRichText*()> getInfoLine;
        std::function<void(SuperRichText*)> setInfoLine;
    };

    static constexpr const char* kName = "quickChargeMenu";

    // Builds and shows the menu for the reply's items; null (and nothing on screen, the wait
    // indicator closed) when there is no item or the store has no price for the first.
    static QuickChargeMenu* show(const QuickChargeReply& reply, const Policy& policy);
    // The card tables' reading of the quick-charge reply being dispatched: a whole reply, with
    // items or none, replaces `items` and `stored`; a short frame changes neither. True when there
    // is a menu to show; a reply without items closes the wait indicator instead.
    static bool readTableMenu(ChargeItems& items, QuickChargeReply& stored);

    // A channel button: selects its item, moves the mark, and shows that item.
    void typeCallBack(eng::Ref* sender);
    // The pay button: the selected item to the payment bridge.
    void onPaySpritePro(eng::Ref* sender);
    void onExit() override;

    // The running scene's menu, or null. The scenes' own channel and pay handlers hand their
    // presses to it.
    static QuickChargeMenu* open();
    static void pressChannel(eng::Ref* sender);
    static void pressPay(eng::Ref* sender);

    QVChargeData* getSelected() const { return m_selected.get(); }
    const ChargeItems& getItems() const { return m_items; }

private:
    bool build(const QuickChargeReply& reply, const Policy& policy);
    void showSelected();

    ChargeItems m_items;
    eng::RefPtr<QVChargeData> m_selected;
    Policy m_policy;
    SuperRichText* m_info = nullptr;
    eng::Node* m_area = nullptr;
};
