#include "ProcessSetup.h"

#include <cstdlib>

void AfxPrepareProcess()
{
    ::setenv("GDK_GL", "disable", 0); // a setting of the user's own stays
}
