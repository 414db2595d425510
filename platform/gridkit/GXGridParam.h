#pragma once
// CGXGridParam: the grid's data — cells, counts, styles and settings — which a document can own and
// several grids can show.

#include "platform/framework/Object.h"

class CGXGridParam : public CObject
{
public:
    CGXGridParam() = default;
    ~CGXGridParam() override = default;
    CGXGridParam(const CGXGridParam&) = delete;
    CGXGridParam& operator=(const CGXGridParam&) = delete;
};
