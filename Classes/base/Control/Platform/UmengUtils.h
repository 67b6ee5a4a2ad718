#pragma once
#include <string>

// Analytics hooks that many screens call at their events; they perform no work.
class UmengUtils {
public:
    static void event(const std::string& name) { (void)name; }
    static void profileSignIn(const std::string& id) { (void)id; }
    static void profileSignOff() {}
    static void end() {}
};
