#pragma once

// Class paths of the host application, as its class lookup takes them.
namespace host {

constexpr const char* kPlatformUtilsClass = "com/zoqa/pmklq/utils/PlatformUtils";
constexpr const char* kNotchUtilsClass = "com/zoqa/pmklq/utils/NotchUtils";
constexpr const char* kFacebookHelperClass = "com/zoqa/pmklq/sdk/FacebookHelper";
constexpr const char* kAdmobHelperClass = "com/zoqa/pmklq/sdk/AdmobHelper";
constexpr const char* kFANHelperClass = "com/zoqa/pmklq/sdk/FANHelper";
constexpr const char* kFANNativeADHelperClass = "com/zoqa/pmklq/sdk/FAN_NativeADHelper";
constexpr const char* kAppLovinHelperClass = "com/zoqa/pmklq/sdk/AppLovinHelper";
constexpr const char* kGoogleLocationHelpClass = "com/zoqa/pmklq/sdk/GoogleLocationHelp";
constexpr const char* kBDLocationManagerClass = "com/zoqa/pmklq/sdk/BDLocationManager";
constexpr const char* kPayToolClass = "com/zoqa/pmklq/sdk/PayTool";
constexpr const char* kGooglePlayBillingClass = "com/orvi/zoqacharge/data/billingV3/GooglePlayBilling";
constexpr const char* kYunvaUtilsClass = "com/brisa/PMK/yaya/YunvaUtils";
constexpr const char* kPhoneToolClass = "com/zq/platform/utils/PhoneTool";
// The host activity: the data directory and the two background-music entries.
constexpr const char* kActivityClass = "com/zoqa/pmklq/AppActivity";
// Only the location answer's entry lives under this class (the request goes to GoogleLocationHelp).
constexpr const char* kGoogleLocationMangerClass = "com/zoqa/pmklq/sdk/GoogleLocationManger";

}  // namespace host
