#pragma once
#include <string>

// Match requests.
class MsgMatchRequest {
public:
    virtual ~MsgMatchRequest() = default;

    static void sendIMatchListReq(int a, int b);                                                 // 6.2.40
    static void sendIMatchInfoReq(int match, int kind, int c, int d);                            // 6.2.42
    static void sendIMatchSignup(int match, int action, const std::string& text, int c, int d);  // 6.2.44
};
