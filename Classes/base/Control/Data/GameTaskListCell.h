#pragma once
#include <string>

// One office task: a plain value record copied by value. The numbers are signed 32-bit also
// where the wire carries a byte.
struct GameTaskListCell {
    static constexpr int kTopUpTask = 1111;  // taskType
    enum Status : int { kOpen = 0, kFinished = 1 };
    int code = 0;
    int flagA = 0;
    int taskType = 0;  // 1111 a top-up task
    int roomKind = 0;  // where the task is played
    int taskParam = 0;
    int status = 0;    // 0 open, 1 finished
    int target = 0;    // count the task asks for
    int progress = 0;  // count reached so far
    int category = 0;  // 2: a task of the current room, listed first at the table
    std::string name;
    int mark1 = 0;
    int roomMark = 0;  // the card table's row kind: 2 current-room heading, 1 other-rooms heading
    int flagB = 0;
    int zoneId = 0;
    int extraA = 0;
    int cardStep = 0;
    int extraB = 0;
    std::string key;
};
