#include "Control/Platform/PlantformChargeUtils.h"
#include <algorithm>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/UserData.h"
#include "BaseCore/ZQToast.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCodes.h"
#include "HostClasses.h"
#include "HostRegistry.h"
#include "HostSignatures.h"
#include "base/Console.h"
#include "Control/Data/ShopKinds.h"

namespace {

using namespace host::sig;

host::HostCallResult callHost(const char* classPath, const char* method, const char* signature,
                              const host::HostArgs& args, const char* logName) {
    host::HostCallResult r = host::HostRegistry::getInstance()->call(classPath, method, signature, args);
    if (!r.found && logName) eng::log("JNI CALL %s but not found this method", logName);
    return r;
}

}  // namespace

PlantformChargeUtils* PlantformChargeUtils::m_pInstance = nullptr;

PlantformChargeUtils* PlantformChargeUtils::getInstance() {
    if (!m_pInstance) m_pInstance = new PlantformChargeUtils();
    return m_pInstance;
}

void PlantformChargeUtils::destroyInstance() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

void PlantformChargeUtils::requestOrder(QVChargeData* item) {
    if (!item) return;
    // The log names the channel only: the item's pay data and the order stay out of it.
    eng::log("getChargeType---->>%d", item->getChargeType());
    eng::log("data->getSP()---->>%d", item->getSP());
    // Every channel takes the same road.
    if (item->getChargeType() == ChargeType::GooglePlay)
        eng::log("---->>google charge");
    else
        eng::log("default---->>google charge");
    item->setUserId(UserData::getInstance()->getUserID());
    setSelectedMenuData(item);
    MsgChargeRequest::requestChargeOrder(item->getItemId(), OrderKind::Channel, "", "", item->getSP(), "", "", item->getPosition());
}

void PlantformChargeUtils::afterOrder(const std::string& order) {
    QVChargeData* item = getSelectedMenuData();
    if (!item) return;
    pay(writeJsonValus(item), order);
}

void PlantformChargeUtils::takeOrderResult(int result, const std::string& reason) {
    // Only an accepted order starts a payment. This goes further than the pay flow as first laid
    // out, which handed every order result to the pay tool whatever its code: a refused order has
    // no order text to pay with, and without the toast the player would press buy and see nothing
    // happen.
    if (result != RootOutcome::Done) {
        ZQToast::makeText(reason, 4);
        return;
    }
    afterOrder(reason);
}

void PlantformChargeUtils::afterPayAction(const std::string& code) { reportAfterCharge(code); }

void PlantformChargeUtils::reportAfterCharge(const std::string& code) {
    QVChargeData* item = getSelectedMenuData();
    if (!item || code.empty()) return;
    std::vector<std::string> parts = StringTool::split(code, ",");
    // A code that cannot be read goes as -1, not 255: the result is a signed 32-bit field, where a
    // negative value cannot be taken for a pay result, and 255 (an all-ones byte read unsigned) is
    // an ordinary positive number.
    int result = -1;
    std::string p1, p2, p3, p4;
    if (parts.size() >= 4) {
        result = parts[0] == "success" ? 0 : 1;
        p1 = parts[1];
        p2 = parts[2];
        p3 = parts[3];
        if (parts.size() >= 5) p4 = parts[4];
    }
    MsgChargeRequest::requestChargeOrderReport(item->getItemId(), 0, p2, p4, result, p3, p1);
}

std::string PlantformChargeUtils::writeJsonValus(QVChargeData* item) {
    if (!item) return "";
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    auto text = [&w](const char* key, const std::string& value) {
        w.Key(key);
        w.String(value.c_str(), rapidjson::SizeType(value.size()));
    };
    auto number = [&w](const char* key, int value) {
        w.Key(key);
        w.Int(value);
    };
    w.StartObject();
    number("m_menuID", item->getMenuId());
    number("m_itemID", item->getItemId());
    text("m_menuName", item->getName());
    number("m_menuHot", item->getHot());
    number("m_menuCashType", item->getCashType());
    number("m_menuChargeType", item->getChargeType());
    number("m_menuToUser", item->getToUser());
    text("m_menuSendTo", item->getSendTo());
    text("m_menuData", item->getMenuData());
    text("m_menuCommond", item->getCommand());
    number("m_menuMoney", item->getMoney());
    number("m_menuSp", item->getSP());
    number("m_menuSpServiceID", item->getSPServiceId());
    number("m_menuCash", item->getCash());
    number("m_menuDonateCash", item->getDonateCash());
    text("m_menuKey", item->getMenuKey());
    text("m_menuDescription1", item->getDescripition1());
    text("m_menuDescription2", item->getDescripition2());
    text("m_menuDescription3", item->getDescripition3());
    number("m_menuConfirm", item->getConfirm());
    number("m_menuSmsType", item->getSmsType());
    text("m_menuSmsOrder", item->getSmsOrder());
    number("m_menuType", item->getMenuType());
    number("m_menuTMagicID", item->getTMagicId());
    number("m_menuMagicNum", item->getMagicNum());
    number("m_menuUserId", item->getUserId());
    w.Key("m_menuMagics");
    w.StartArray();
    // The reward lists should each hold MagicNum entries; only entries that all of them have are
    // written, so a short list never reads past its end.
    const std::vector<int>& ids = item->getMagicIds();
    const std::vector<std::string>& names = item->getMagicNames();
    const std::vector<int>& counts = item->getMagicCounts();
    const std::vector<int>& fids = item->getMagicFIDs();
    size_t n = item->getMagicNum() > 0 ? size_t(item->getMagicNum()) : 0;
    n = std::min({n, ids.size(), names.size(), counts.size(), fids.size()});
    for (size_t i = 0; i < n; ++i) {
        w.StartObject();
        number("m_menuMagicID", ids[i]);
        text("m_menuMagicName", names[i]);
        number("m_menuMagicCount", counts[i]);
        number("m_menuMagicFID", fids[i]);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void PlantformChargeUtils::pay(const std::string& json, const std::string& order) {
    callHost(host::kPayToolClass, "pay", kTwoTextsToVoid, {json, order}, nullptr);
}

bool PlantformChargeUtils::isSupported() {
    return callHost(host::kGooglePlayBillingClass, "isSupported", kBool, {}, "isSupported").asBool();
}

std::string PlantformChargeUtils::getPriceInfo(const std::string& productId) {
    return callHost(host::kGooglePlayBillingClass, "getPriceInfo", kTextToObject, {productId}, "getPriceInfo").asText();
}

std::string PlantformChargeUtils::getSkuDetails(const std::string& productId) {
    return callHost(host::kGooglePlayBillingClass, "getDatas", kTextToObject, {productId}, "getSkuDetails").asText();
}

void PlantformChargeUtils::showTip() { callHost(host::kGooglePlayBillingClass, "showTip", kVoid, {}, "showTip"); }

void PlantformChargeUtils::getLocation() {
    callHost(host::kGoogleLocationHelpClass, "getLocation", kVoid, {}, "getLocation");
}
