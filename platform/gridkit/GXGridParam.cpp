#include "GXGridParam.h"
