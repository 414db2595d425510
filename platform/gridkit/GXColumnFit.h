#pragma once
// CGXColumnFit: the widths that columns need for the texts they show. Every text is estimated from cached
// character widths; only the few that may be a column's widest are measured exactly.

#include "GXRange.h"

#include <vector>

class CGXGridParam;
class CGXTextMeasurer;

class CGXColumnFit
{
public:
    // For each column left to right of the cells range: the width of the widest text it shows in the rows
    // top to bottom, plus a margin on either side. A header cell without a value shows its column letters.
    static std::vector<int> Fit(const CGXGridParam& param, const CGXRange& cells, CGXTextMeasurer& measurer,
                                int nMargin);
};
