// The program's string table, registered with the framework when the program starts.

#include "platform/framework/FrameworkIds.h"
#include "platform/framework/StringTable.h"

namespace {

const bool registered = [] {
    AfxRegisterStrings({
        {AFX_IDS_APP_TITLE, "Parvane"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
    });
    return true;
}();

} // namespace
