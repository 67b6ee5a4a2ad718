#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/ChargeMenuData.h"
#include "View/Shop/OfferChooser.h"

namespace eng {
class HttpClient;
class HttpResponse;
class HttpRequest;
class Sprite;
}  // namespace eng

// The first-purchase offer: one banner picture named by the server's address and cached on the
// device while its stamp stays the same, and one buy button. The buy button asks for the offer
// (kind 5, menu 0); a single offer is then asked for its pay channels, which open the chooser.
class FirstChargeLayer : public ZQFrameBase, public OfferChooserHost {
public:
    static constexpr int kBuyTag = 1;
    static constexpr const char* kBannerFile = "firstCharge.png";
    static constexpr const char* kStampKey = "image_firstCharge_key";
    static constexpr const char* kDefaultBanner = "res/Images/Common/CommonNewAcDefa.png";

    static FirstChargeLayer* create(const std::string& url, long long stamp);
    virtual bool init(const std::string& url, long long stamp);
    ~FirstChargeLayer() override;

    virtual ChargeItems getChargeFristMenus() const { return ChargeFristMenus; }
    virtual void setChargeFristMenus(const ChargeItems& list) { ChargeFristMenus = list; }
    virtual ChargeItems getChargeMenus() const { return ChargeMenus; }
    virtual void setChargeMenus(const ChargeItems& list) { ChargeMenus = list; }

    // A charge menu the lobby hands to the window.
    virtual void parseChargeMenu();
    // A charge menu read before.
    void onChargeMenu(const ChargeMenuReply& reply);
    void showSecondChargeMenu() override;
    void HttpRequestComplete(eng::HttpClient* client, eng::HttpResponse* response);
    void onTouchSpritePree(eng::Ref* sender);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    eng::Sprite* getpBanner() const { return m_pBanner; }

private:
    void showDefaultBanner();
    void showBanner(const std::string& path);

    eng::Sprite* m_pBanner = nullptr;
    std::string m_picturePath;
    std::string m_stampText;
    eng::HttpRequest* m_pRequest = nullptr;
    int m_menuKind = 0;
    ChargeItems ChargeFristMenus;
    ChargeItems ChargeMenus;
};
