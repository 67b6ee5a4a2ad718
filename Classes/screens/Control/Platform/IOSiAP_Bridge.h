#pragma once
#include <string>
#include "Control/Platform/IOSiAPDelegate.h"

namespace eng {
class Node;
}
class CommDialog;

// The store-purchase delegate of the other mobile platform's build; nothing in this build drives
// it. It shows a waiting layer while the store works, error dialogs by code, and hands a pay
// result to the purchase bridge.
class IOSiAP_Bridge : public IOSiAPDelegate {
public:
    IOSiAP_Bridge() = default;
    ~IOSiAP_Bridge() override;

    void requestProducts(const std::string& productId);
    void onRequestProductsFinish() override;
    void onRequestProductsError(int code) override;
    void onPaymentEvent(std::string& productId, IOSiAPPaymentEvent event, int quantity) override;
    virtual void onPayReturnCode(const char* result);
    virtual void onPayErr(int code);
    virtual void showWaitting();
    virtual void closeWaitting();
    void checkResum() {}
    void checkSuccess() {}

    const std::string& getProductId() const { return m_productId; }
    eng::Node* getWaitting() const { return m_waitting; }
    CommDialog* getErrorDialog() const { return m_errorDialog; }

    static constexpr int kWaittingZOrder = 1000;

private:
    CommDialog* m_errorDialog = nullptr;
    eng::Node* m_waitting = nullptr;
    std::string m_productId;
};
