/*
 * Declares static senders for listing matches, querying one and signing up; they share no state
 * and report no result.
 */
#pragma once
#include <string>

// Match requests.
class MsgMatchRequest {
public:
    virtual ~MsgMatchRequest() = default;

    static void sendIMatchListReq(int a, int b);                       // Msg::MatchListRequest
    static void sendIMatchInfoReq(int match, int kind, int c, int d);  // Msg::MatchInfoRequest
    static void sendIMatchSignup(int match, int action, const std::string& text, int c, int d);  // Msg::MatchSignup
};
