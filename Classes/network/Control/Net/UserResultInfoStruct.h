#pragma once
#include <string>

// The user result (Msg::UserResult) as read; handed by reference to the award frames of the windows.
struct UserResultInfoStruct {
    int UserID = 0;
    int Type = 0;    // 14 sign-in, 15 make-up sign-in, 16 item detail, 17 mail attachments, 18 office salary
    int Result = 0;  // 0 failure
    std::string Desc;
    int Param = 0;
    std::string ParamText2;
    std::string ParamText3;
};
