#pragma once
// The office window with its readers counted, to see which reader the table hands a reply to.
#include "View/Office/OfficeLayer.h"

namespace test {

class RecordingOfficeLayer : public OfficeLayer {
public:
    static RecordingOfficeLayer* create() { return eng::createAutoreleased<RecordingOfficeLayer>(); }
    void parseOfficeListData() override { ++listReads; }
    void parseOfficePrivilegeDesc() override { ++privilegeReads; }
    int listReads = 0;
    int privilegeReads = 0;
};

}  // namespace test
