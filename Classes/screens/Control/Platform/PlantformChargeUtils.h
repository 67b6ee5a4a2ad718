#pragma once
#include <string>
#include "Control/Data/QVChargeData.h"
#include "base/Ref.h"

// Carries a purchase from the purchase windows to the host's pay tool and the pay result back to
// the server: the order request, the JSON description of the chosen item handed to the host with
// the order text, and the pay report. The server decides; nothing is credited here. Also the
// store-billing queries and the location request.
class PlantformChargeUtils {
public:
    static PlantformChargeUtils* getInstance();
    // The bridge if a purchase (or anything else) has created it; the host's pay entries are
    // dropped without one.
    static PlantformChargeUtils* peekInstance() { return m_pInstance; }
    // Tests start without a bridge.
    static void destroyInstance();

    virtual ~PlantformChargeUtils() = default;
    virtual QVChargeData* getSelectedMenuData() { return m_selected.get(); }
    // Holds its own reference, so the item outlives the window that offered it.
    virtual void setSelectedMenuData(QVChargeData* item) { m_selected = item; }

    // Starts a purchase: selects the item and sends the order request.
    void requestOrder(QVChargeData* item);
    // The order reply's text: the selected item's JSON and the order go to the host's pay tool.
    void afterOrder(const std::string& order);
    // The order request's root result, in whichever scene it arrives: an accepted order goes on to
    // the pay tool, a refused one shows its reason.
    void takeOrderResult(int result, const std::string& reason);
    // The host's pay code.
    void afterPayAction(const std::string& code);
    // Sends the pay report for a pay code "status,part1,part2,part3[,part4]".
    void reportAfterCharge(const std::string& code);
    void showTips(const std::string&) {}
    // The item as one compact JSON object.
    std::string writeJsonValus(QVChargeData* item);
    void pay(const std::string& json, const std::string& order);

    bool isSupported();
    std::string getPriceInfo(const std::string& productId);
    std::string getSkuDetails(const std::string& productId);
    void showTip();
    void getLocation();

private:
    PlantformChargeUtils() = default;
    static PlantformChargeUtils* m_pInstance;
    eng::RefPtr<QVChargeData> m_selected;
};
