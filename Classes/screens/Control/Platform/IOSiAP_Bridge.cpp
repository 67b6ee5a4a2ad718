/*
 * Shows a waiting layer from the product request until the product list, a pay result or a pay
 * error arrives, and passes pay results on for reporting. The layer and the error dialog are each
 * retained here besides being children of the scene, so the pointers stay valid if the scene goes
 * first.
 */
#include "Control/Platform/IOSiAP_Bridge.h"
#include "2d/Scene.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/LoadingLayer.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "base/Console.h"
#include "base/Director.h"

IOSiAP_Bridge::~IOSiAP_Bridge() {
    if (m_waitting) m_waitting->release();
    if (m_errorDialog) m_errorDialog->release();
}

void IOSiAP_Bridge::requestProducts(const std::string& productId) {
    m_productId = productId;
    showWaitting();
}

void IOSiAP_Bridge::showWaitting() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // A layer already held makes a repeated request a no-op, so layers never stack.
    if (!scene || m_waitting) return;
    m_waitting = eng::createAutoreleased<LoadingLayer>();
    if (!m_waitting) return;
    m_waitting->retain();
    scene->addChild(m_waitting, kWaittingZOrder);
}

void IOSiAP_Bridge::closeWaitting() {
    if (!m_waitting) return;
    // The own reference keeps the layer alive through its removal; clearing the pointer then lets
    // showWaitting build a new one.
    m_waitting->removeFromParent();
    m_waitting->release();
    m_waitting = nullptr;
}

void IOSiAP_Bridge::onRequestProductsFinish() { closeWaitting(); }

void IOSiAP_Bridge::onRequestProductsError(int) { eng::log("付款失败"); }

void IOSiAP_Bridge::onPaymentEvent(std::string&, IOSiAPPaymentEvent event, int) {
    if (event == IOSIAP_PAYMENT_PURCHAED) eng::log("IOSiAP_Bridge::onPaymentEvent 付款成功");
}

void IOSiAP_Bridge::onPayReturnCode(const char* result) {
    closeWaitting();
    // A null result becomes an empty text, which reportAfterCharge drops without sending a report.
    std::string text = result ? result : "";
    // The pay result is a pay report's contents: it stays off the console.
    eng::log("IOSiAP_Bridge::onPayReturnCode result = %s", text.empty() ? "" : "<hidden>");
    PlantformChargeUtils::getInstance()->reportAfterCharge(text);
}

void IOSiAP_Bridge::onPayErr(int code) {
    eng::log("IOSiAP_Bridge::onPayErr");
    closeWaitting();
    static const char* const kMessages[] = {"c_charge_no_apple_menu", "c_charge_no_apple_ru", "c_charge_no_apple_menu",
                                            "c_charge_no_apple_connect"};
    // The code indexes kMessages, so only 0 to 3 may pass; code 3, for example, picks
    // "c_charge_no_apple_connect".
    if (code < 0 || code > 3 || m_errorDialog) return;
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    CommDialog* dialog = CommDialog::creatOneBtnOneMessage(texts->getZQStringFromXML("sure", "ButtonTxt"),
                                                           texts->getZQStringFromXML(kMessages[code], "ChargeLayer"));
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!dialog || !scene) return;
    dialog->retain();
    m_errorDialog = dialog;
    scene->addChild(dialog, kWaittingZOrder);
}
