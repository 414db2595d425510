/*
 * A position is the index plus one in pointer form, which leaves null free to mean the end of the
 * list. GetNext therefore needs a non-null position, and the pointer it returns may dangle after a
 * later AddTail, since the vector can reallocate.
 */
#include "GXRangeList.h"

POSITION CGXRangeList::AddTail(const CGXRange& range)
{
    m_ranges.push_back(range);
    return PositionOf(m_ranges.size() - 1);
}

CGXRange* CGXRangeList::GetNext(POSITION& position)
{
    const std::size_t index = IndexOf(position);
    position = index + 1 < m_ranges.size() ? PositionOf(index + 1) : nullptr;
    return &m_ranges[index];
}

const CGXRange* CGXRangeList::GetNext(POSITION& position) const
{
    return const_cast<CGXRangeList*>(this)->GetNext(position);
}

BOOL CGXRangeList::IsAnyCellFromCol(ROWCOL nCol) const
{
    for (const CGXRange& range : m_ranges) {
        if (!range.IsValid())
            continue;
        if (range.IsRows() || range.IsTable())
            return TRUE;
        if (range.left <= nCol && nCol <= range.right)
            return TRUE;
    }
    return FALSE;
}
