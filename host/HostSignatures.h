#pragma once

// Type signatures of the host methods, as the host's method lookup takes them. Callers and the
// desktop host name them from here, so one misspelt signature cannot split a call from its answer.
namespace host::sig {

constexpr const char* kVoid = "()V";
constexpr const char* kInt = "()I";
constexpr const char* kBool = "()Z";
constexpr const char* kText = "()Ljava/lang/String;";
constexpr const char* kObject = "()Ljava/lang/Object;";
constexpr const char* kBoolToVoid = "(Z)V";
constexpr const char* kIntToVoid = "(I)V";
constexpr const char* kTextToVoid = "(Ljava/lang/String;)V";
constexpr const char* kTextToObject = "(Ljava/lang/String;)Ljava/lang/Object;";
constexpr const char* kTwoTextsToVoid = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTwoTextsToObject = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Object;";
constexpr const char* kVoiceLogin = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";

}  // namespace host::sig
