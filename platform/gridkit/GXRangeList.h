#pragma once
// CGXRangeList: an ordered list of ranges, as the selection holds them; the head is the first range.

#include "GXRange.h"

#include <vector>

class CGXRangeList
{
public:
    int GetCount() const { return static_cast<int>(m_ranges.size()); }
    BOOL IsEmpty() const { return m_ranges.empty(); }

    POSITION AddTail(const CGXRange& range);
    void RemoveAll() { m_ranges.clear(); }

    // The first range; the list must not be empty.
    CGXRange* GetHead() { return &m_ranges.front(); }
    const CGXRange* GetHead() const { return &m_ranges.front(); }
    // Null for an empty list.
    POSITION GetHeadPosition() const { return m_ranges.empty() ? nullptr : PositionOf(0); }
    // The range at the position; the position moves to the next one, null after the last.
    CGXRange* GetNext(POSITION& position);
    const CGXRange* GetNext(POSITION& position) const;

    // TRUE when a valid range of the list is whole rows, the whole table, or holds the column between its
    // left and right columns; FALSE otherwise, also for an empty list.
    BOOL IsAnyCellFromCol(ROWCOL nCol) const;

    auto begin() const { return m_ranges.begin(); }
    auto end() const { return m_ranges.end(); }

    friend bool operator==(const CGXRangeList&, const CGXRangeList&) = default;

private:
    static POSITION PositionOf(std::size_t index) { return reinterpret_cast<POSITION>(index + 1); }
    static std::size_t IndexOf(POSITION position) { return reinterpret_cast<std::size_t>(position) - 1; }

    std::vector<CGXRange> m_ranges;
};
