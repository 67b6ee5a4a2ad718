#include "Control/Data/ActivityInfoDetail.h"
#include <set>
#include "Control/Data/ActivityMagicData.h"

ActivityInfoDetail::~ActivityInfoDetail() {
    std::set<ActivityMagicData*> owned;  // a record listed twice is still deleted once
    for (const auto& rewards : TaskMagics) {
        for (ActivityMagicData* m : rewards) {
            if (m) owned.insert(m);
        }
    }
    for (ActivityMagicData* m : owned) delete m;
}
