/*
 * Creates the shared offer on first use and keeps it until destroyInstance, after which pointers
 * obtained earlier dangle.
 */
#include "Control/Data/OfficeReward.h"

namespace {
OfficeReward* g_officeReward = nullptr;
}

OfficeReward* OfficeReward::getInstance() {
    if (!g_officeReward) g_officeReward = new OfficeReward();
    return g_officeReward;
}

void OfficeReward::destroyInstance() {
    delete g_officeReward;
    g_officeReward = nullptr;
}
