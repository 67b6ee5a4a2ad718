#pragma once

// The native methods the host calls, named "Java_" + class path with "_" for "/" + "_" + method,
// with the arguments that follow the platform's two. They may be called on any thread: each copies
// its arguments (a null text becomes "") and posts its effect to the main thread, where it runs at
// the start of the next step, in call order (see host::NativeCallbacks). Nothing changes on the
// calling thread, and a call made on the main thread still waits for the next step.
extern "C" {

void Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode(const char* payCode);
void Java_com_zoqa_pmklq_sdk_PayTool_showProTips(const char* tip);
// `unused` is the host object the entry ignores.
void Java_com_zoqa_pmklq_utils_PlatformUtils_getDeviceBaseInfoCallBack(const void* unused, const char* t1,
                                                                       const char* t2, const char* t3, const char* t4,
                                                                       int n1, int n2, int n3, const char* t5,
                                                                       const char* t6, const char* t7, const char* t8,
                                                                       const char* t9, const char* t10);
void Java_com_zoqa_pmklq_sdk_GoogleLocationManger_sendLocationInfo(const char* province, const char* city,
                                                                   const char* country, const char* countryCode);
void Java_com_zoqa_pmklq_sdk_AppLovinHelper_sendNoticeInfo();
void Java_com_zoqa_pmklq_sdk_FANHelper_sendFANNoticeInfo();
// The host activity (host::kActivityClass).
void Java_com_zoqa_pmklq_AppActivity_openBGM();
void Java_com_zoqa_pmklq_AppActivity_pauseBGM();
void Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBEmail(const char* email);
void Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName(const char* name);
void Java_com_zoqa_pmklq_sdk_FacebookHelper_sendFBLogin(const char* facebookId, const char* token);

}  // extern "C"
