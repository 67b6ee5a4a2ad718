#pragma once
#include <string>
#include "BaseCore/CommDialog.h"
#include "Control/Data/ChargeMenuData.h"
#include "View/Shop/ChargeChooserKit.h"
#include "base/Ref.h"

// The pay-channel chooser of the offer windows (first purchase, fund, gift bag, quick-purchase
// gift): the offer's name and description, its rewards, one button per pay channel with the first
// selected, and the pay button with the price. Each window keeps one and describes itself with a
// style; the chooser holds its own reference to every channel record and to the selection, so a
// refilled list never frees what the player is paying for.
class OfferChooser : public eng::Ref {
public:
    struct Style {
        float descriptionSize = 48;
        eng::Color3B descriptionColour = eng::Color3B(255, 225, 84);
        float descriptionY = 0.68f;  // fraction of the dialog's height
        bool rewards = true;         // the reward row
        float rewardsY = 0.46f;
        float widestRewards = 1088;  // the row's width for four rewards and more
        bool storePrice = false;     // the host store's price text, else "￥%.2f" of Money / 100
        bool closesWait = false;     // closes the request-wait indicator
        chargekit::ChannelPicture otherPicture = chargekit::kOtherTypeFile;  // a channel without its own
        const char* type11Picture = nullptr;  // the text-message channel's picture, where it has one
        std::string name;                     // the dialog's node name
        std::string rewardsName = "rewards";  // the reward row's node name
        // A close button of the window's own in place of the dialog's: pressed into closeTarget.
        eng::Ref* closeTarget = nullptr;
        ZQPressSelector closePress = nullptr;
        int closeTag = 0;
    };

    // The look the gift-pack windows share (the office packs and the gift bag).
    static Style giftPackStyle();

    static OfferChooser* create(const Style& style);
    bool init(const Style& style);
    ~OfferChooser() override;

    // Builds and shows the chooser for the channels; false (nothing shown) when there are none or
    // the host store has no price for the first.
    bool show(const ChargeItems& channels, const std::string& title, const std::string& description);
    // Removes the dialog if it is still up (its window went).
    void dismiss();

    void typeCallBack(eng::Ref* sender);
    void onPaySpritePro(eng::Ref* sender);

    CommDialog* getpChooser() const;
    QVChargeData* getpSelChargeData() const { return m_pSelChargeData.get(); }
    // The reward row's width for a reward count.
    static float rewardsWidth(int rewards, float widest);

private:
    Style m_style;
    ChargeItems ChargeMenus;
    eng::RefPtr<QVChargeData> m_pSelChargeData;
    eng::RefPtr<CommDialog> m_pChooser;
};

// A window that pays through an offer chooser: the chooser's channel and pay presses and the
// window's own chooser, kept here so each window answers them alike.
class OfferChooserHost {
public:
    virtual ~OfferChooserHost() = default;
    // Builds and shows the window's chooser for its pay channels.
    virtual void showSecondChargeMenu() = 0;
    void typeCallBack(eng::Ref* sender) {
        if (m_chooser) m_chooser->typeCallBack(sender);
    }
    void onPaySpritePro(eng::Ref* sender) {
        if (m_chooser) m_chooser->onPaySpritePro(sender);
    }
    OfferChooser* getChooser() const { return m_chooser.get(); }

protected:
    eng::RefPtr<OfferChooser> m_chooser;
};
