/*
 * Packs the cells of a row into one contiguous record and takes the room for records from the
 * front of large blocks, so a record is never freed alone. Cell changes that alter a length go
 * through one open row: Open unpacks its record into m_openEnds and m_openBytes, PutOpen edits
 * them, and Seal packs them again through PlaceRecord and Reserve. Methods that shift row indices
 * seal first, because m_openRow is an index. Replaced records turn from live to dead bytes, and
 * MaybeCompact moves the live ones to fresh blocks once the dead prevail.
 */
#include "GXCellStore.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
using Offset = std::uint64_t;

constexpr Offset kAbsent = Offset{1} << 63;
// In the header, beside the cell count: the width of the offsets. Most rows are short and take 16-bit ones.
constexpr std::uint32_t kWideRecord = 0x80000000u;  // 64-bit offsets
constexpr std::uint32_t kShortRecord = 0x40000000u; // 16-bit offsets
constexpr std::uint32_t kCountMask = 0x3FFFFFFFu;
constexpr std::size_t kMaxCells = kCountMask;
// One bit of each offset marks a cell without value, so 16 bits leave 15 for the position: 32767
// bytes still fit, 32768 move the row to 32-bit offsets.
constexpr std::size_t kShortLimit = 0x7FFF;     // bytes a row with 16-bit offsets can hold
constexpr std::size_t kNarrowLimit = 0x7FFFFFFF; // and with 32-bit ones

constexpr std::size_t kFirstBlockBytes = 256;
constexpr std::size_t kMaxBlockBytes = std::size_t{8} << 20;
constexpr std::size_t kMinCompactBytes = std::size_t{1} << 20;
constexpr std::size_t kKeptBufferBytes = std::size_t{1} << 20;

Offset Position(Offset end)
{
    return end & ~kAbsent;
}

// The width of the offsets in a record of a row with these bytes.
std::size_t OffsetWidthFor(std::size_t bytes)
{
    return bytes <= kShortLimit ? 2 : bytes <= kNarrowLimit ? 4 : 8;
}

// An offset of the given width: the top bit marks a cell without value.
template <typename Narrow>
Offset ReadOffset(const char* at)
{
    Narrow end;
    // Records follow each other at any byte length, so an offset may be unaligned and has to be
    // copied out instead of read through a cast pointer.
    std::memcpy(&end, at, sizeof end);
    constexpr Narrow absent = Narrow{1} << (8 * sizeof(Narrow) - 1);
    // The mark moves from the narrow top bit to bit 63: 0x8005 in 16 bits becomes 5 | kAbsent. The
    // inner cast undoes the promotion to int, which the braces would refuse as narrowing.
    return (end & absent) ? Offset{static_cast<Narrow>(end & ~absent)} | kAbsent : Offset{end};
}

template <typename Narrow>
void WriteOffset(char* at, Offset end)
{
    constexpr Narrow absent = Narrow{1} << (8 * sizeof(Narrow) - 1);
    const Narrow narrow = static_cast<Narrow>(Position(end)) | ((end & kAbsent) ? absent : Narrow{0});
    std::memcpy(at, &narrow, sizeof narrow);
}

// A packed row: a 32-bit header (the cell count and the width of the offsets), the end offset of each cell
// (its top bit set for a cell without value), then the bytes of the cells one after the other.
class RecordView
{
public:
    explicit RecordView(const char* record) : m_record(record)
    {
        std::uint32_t header;
        std::memcpy(&header, record, sizeof header);
        m_count = header & kCountMask;
        m_width = (header & kWideRecord) ? 8 : (header & kShortRecord) ? 2 : 4;
    }

    std::size_t Count() const { return m_count; }
    Offset End(std::size_t col) const
    {
        const char* at = m_record + 4 + m_width * col;
        switch (m_width) {
        case 2:
            return ReadOffset<std::uint16_t>(at);
        case 4:
            return ReadOffset<std::uint32_t>(at);
        default:
            return ReadOffset<std::uint64_t>(at);
        }
    }
    // Example: "ab", no value, "c" have the ends 2, 2 with the mark, and 3; at 2 bytes an offset
    // the cell bytes start at 4 + 3 * 2 = 10 and the record takes 13.
    std::size_t BytesOffset() const { return 4 + m_count * m_width; }
    std::size_t ByteCount() const { return m_count ? Position(End(m_count - 1)) : 0; }
    std::size_t Size() const { return BytesOffset() + ByteCount(); }

    // Where the cell's bytes start in the record and how many there are; FALSE for a cell without value.
    bool Locate(std::size_t col, std::size_t& offset, std::size_t& length) const
    {
        if (col >= m_count)
            return false;
        const Offset end = End(col);
        if (end & kAbsent)
            return false;
        // A cell without value repeats the end of the cell before it, so its position is still the
        // right start for the next one once the mark is masked off.
        const std::size_t start = col ? Position(End(col - 1)) : 0;
        offset = BytesOffset() + start;
        length = end - start;
        return true;
    }

private:
    const char* m_record;
    std::size_t m_count;
    std::size_t m_width;
};

void CopyBytes(char* to, std::string_view bytes)
{
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!bytes.empty())
        std::memcpy(to, bytes.data(), bytes.size());
}
} // namespace

CGXCellStore::CGXCellStore(CGXCellStore&& other) noexcept
{
    Swap(other);
}

CGXCellStore& CGXCellStore::operator=(CGXCellStore&& other) noexcept
{
    // Going through a temporary frees this store's old blocks on return and lets a self-move keep
    // its contents.
    CGXCellStore taken(std::move(other));
    Swap(taken);
    return *this;
}

void CGXCellStore::Swap(CGXCellStore& other) noexcept
{
    std::swap(m_rows, other.m_rows);
    std::swap(m_blocks, other.m_blocks);
    std::swap(m_free, other.m_free);
    std::swap(m_freeBytes, other.m_freeBytes);
    std::swap(m_nextBlockBytes, other.m_nextBlockBytes);
    std::swap(m_blockBytes, other.m_blockBytes);
    std::swap(m_liveBytes, other.m_liveBytes);
    std::swap(m_deadBytes, other.m_deadBytes);
    std::swap(m_openRow, other.m_openRow);
    std::swap(m_openEnds, other.m_openEnds);
    std::swap(m_openBytes, other.m_openBytes);
}

void CGXCellStore::SetRowCount(std::size_t rows)
{
    // The open row has no record yet and its index may lie among those cut off, so it is packed
    // before the handles change.
    Seal();
    for (std::size_t row = rows; row < m_rows.size(); ++row)
        ReleaseRecord(row);
    m_rows.resize(rows, nullptr);
    MaybeCompact();
}

void CGXCellStore::InsertRows(std::size_t row, std::size_t count)
{
    Seal();
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(std::min(row, m_rows.size())), count, nullptr);
}

void CGXCellStore::RemoveRows(std::size_t row, std::size_t count)
{
    Seal();
    if (row >= m_rows.size())
        return;
    count = std::min(count, m_rows.size() - row);
    for (std::size_t at = row; at < row + count; ++at)
        ReleaseRecord(at);
    const auto first = m_rows.begin() + static_cast<std::ptrdiff_t>(row);
    m_rows.erase(first, first + static_cast<std::ptrdiff_t>(count));
    MaybeCompact();
}

void CGXCellStore::TruncateCols(std::size_t cols)
{
    Seal();
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row] == nullptr || RecordView(m_rows[row]).Count() <= cols)
            continue;
        Open(row);
        // With cells 0 and 3 filled and cols 2, the ends shrink to two; the second has no value
        // and goes too, so the row keeps one end and its last cell again holds a value.
        m_openEnds.resize(cols);
        while (!m_openEnds.empty() && (m_openEnds.back() & kAbsent))
            m_openEnds.pop_back();
        m_openBytes.resize(m_openEnds.empty() ? 0 : Position(m_openEnds.back()));
        Seal();
    }
}

bool CGXCellStore::GetValue(std::size_t row, std::size_t col, std::string_view& value) const
{
    // The buffer is asked before m_rows, since the handle of a row is null while it is open.
    if (row == m_openRow) {
        if (col >= m_openEnds.size() || (m_openEnds[col] & kAbsent))
            return false;
        const std::size_t start = col ? Position(m_openEnds[col - 1]) : 0;
        value = std::string_view(m_openBytes).substr(start, m_openEnds[col] - start);
        return true;
    }
    if (row >= m_rows.size() || m_rows[row] == nullptr)
        return false;
    std::size_t offset, length;
    if (!RecordView(m_rows[row]).Locate(col, offset, length))
        return false;
    value = std::string_view(m_rows[row] + offset, length);
    return true;
}

void CGXCellStore::SetValue(std::size_t row, std::size_t col, std::string_view value)
{
    if (row >= m_rows.size())
        return;
    if (row != m_openRow) {
        // A value of the same length (a row number written again, say) goes straight into the record.
        std::size_t offset, length;
        if (char* record = m_rows[row];
            record && RecordView(record).Locate(col, offset, length) && length == value.size()) {
            // Neither the record's size nor its offsets change, so the byte totals stay right and
            // another row may stay open.
            CopyBytes(record + offset, value);
            return;
        }
        Open(row);
    }
    PutOpen(col, value, true);
}

void CGXCellStore::RemoveValue(std::size_t row, std::size_t col)
{
    if (row >= m_rows.size())
        return;
    if (row != m_openRow) {
        std::size_t offset, length;
        if (m_rows[row] == nullptr || !RecordView(m_rows[row]).Locate(col, offset, length))
            return;
        Open(row);
    }
    PutOpen(col, {}, false);
}

// Relies on the rule that a row's last end belongs to a cell with a value; TruncateCols and
// PutOpen trim trailing cells to keep it.
std::size_t CGXCellStore::GetRowLength(std::size_t row) const
{
    if (row == m_openRow)
        return m_openEnds.size();
    if (row >= m_rows.size() || m_rows[row] == nullptr)
        return 0;
    return RecordView(m_rows[row]).Count();
}

void CGXCellStore::CopyBlock(std::size_t row, std::size_t col, std::size_t rows, std::size_t cols,
                             CGXCellStore& block) const
{
    block = CGXCellStore();
    block.SetRowCount(rows);
    for (std::size_t i = 0; i < rows && row + i < m_rows.size(); ++i) {
        const std::size_t length = GetRowLength(row + i);
        for (std::size_t j = 0; j < cols && col + j < length; ++j) {
            std::string_view value;
            if (GetValue(row + i, col + j, value))
                block.SetValue(i, j, value);
        }
    }
    block.Seal();
}

// Goes row by row, so a target row is opened and packed at most once. Columns past the end of a
// block row count as without value and are cleared here, and block rows beyond the last row of the
// store are dropped.
void CGXCellStore::WriteBlock(std::size_t row, std::size_t col, const CGXCellStore& block, std::size_t cols)
{
    for (std::size_t i = 0; i < block.GetRowCount() && row + i < m_rows.size(); ++i) {
        for (std::size_t j = 0; j < cols; ++j) {
            std::string_view value;
            if (block.GetValue(i, j, value))
                SetValue(row + i, col + j, value);
            else
                RemoveValue(row + i, col + j);
        }
    }
}

void CGXCellStore::ExtractRows(std::size_t row, std::size_t count, CGXCellStore& rows)
{
    Seal();
    rows = CGXCellStore();
    if (row >= m_rows.size())
        return;
    count = std::min(count, m_rows.size() - row);
    rows.m_rows.resize(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        if (const char* record = m_rows[row + i])
            rows.m_rows[i] = rows.CopyRecord(record);
    }
    RemoveRows(row, count);
}

void CGXCellStore::InsertRowsFrom(std::size_t row, const CGXCellStore& rows)
{
    row = std::min(row, m_rows.size());
    InsertRows(row, rows.GetRowCount());
    for (std::size_t i = 0; i < rows.GetRowCount(); ++i) {
        // The source is const and cannot be sealed, so its open row is packed straight from its
        // buffers; an emptied one leaves the null handle.
        if (i == rows.m_openRow) {
            if (!rows.m_openEnds.empty())
                m_rows[row + i] = PlaceRecord(rows.m_openEnds, rows.m_openBytes);
        } else if (const char* record = rows.m_rows[i]) {
            m_rows[row + i] = CopyRecord(record);
        }
    }
}

std::size_t CGXCellStore::GetMemoryUsage() const
{
    return m_blockBytes + m_rows.capacity() * sizeof(char*) + m_openEnds.capacity() * sizeof(Offset) +
           m_openBytes.capacity();
}

void CGXCellStore::Open(std::size_t row)
{
    // Seal may compact and so move the records, which is why the record pointer is read after it.
    // It also leaves both buffers empty, which is all a row without a record needs.
    Seal();
    if (const char* record = m_rows[row]) {
        const RecordView view(record);
        m_openEnds.resize(view.Count());
        for (std::size_t col = 0; col < view.Count(); ++col)
            m_openEnds[col] = view.End(col);
        m_openBytes.assign(record + view.BytesOffset(), view.ByteCount());
        ReleaseRecord(row);
    }
    m_openRow = row;
}

void CGXCellStore::Seal()
{
    if (m_openRow == kNoRow)
        return;
    // A row whose values are all gone gets no record, and its handle stays null as Open left it.
    if (!m_openEnds.empty())
        m_rows[m_openRow] = PlaceRecord(m_openEnds, m_openBytes);
    m_openRow = kNoRow;
    m_openEnds.clear();
    m_openBytes.clear();
    // Keep the buffers' room for the next row, unless a very long row made them large.
    if (m_openBytes.capacity() > kKeptBufferBytes)
        m_openBytes.shrink_to_fit();
    if (m_openEnds.capacity() * sizeof(Offset) > kKeptBufferBytes)
        m_openEnds.shrink_to_fit();
    MaybeCompact();
}

// Appending past the end or changing the last cell touches only the tail of the buffers, which
// keeps writing from left to right cheap; a change in the middle moves the bytes behind it and
// shifts each later end.
void CGXCellStore::PutOpen(std::size_t col, std::string_view value, bool hasValue)
{
    const std::size_t count = m_openEnds.size();
    if (col >= count) {
        if (!hasValue)
            return;
        // The cells skipped over hold no value and take no bytes.
        m_openEnds.resize(col, Offset{m_openBytes.size()} | kAbsent);
        m_openBytes.append(value);
        m_openEnds.push_back(m_openBytes.size());
        return;
    }
    const std::size_t start = col ? Position(m_openEnds[col - 1]) : 0;
    const std::size_t end = Position(m_openEnds[col]);
    if (col + 1 == count) {
        m_openBytes.resize(start);
        if (hasValue) {
            m_openBytes.append(value);
            m_openEnds[col] = m_openBytes.size();
        } else {
            // A row ends at its last value.
            m_openEnds.pop_back();
            // The cells dropped here take no bytes, so m_openBytes, cut at start, already has the
            // right length.
            while (!m_openEnds.empty() && (m_openEnds.back() & kAbsent))
                m_openEnds.pop_back();
        }
        return;
    }
    const std::size_t length = hasValue ? value.size() : 0;
    m_openBytes.replace(start, end - start, value.substr(0, length));
    m_openEnds[col] = (start + length) | (hasValue ? 0 : kAbsent);
    // Example: ends 2, 4, 6 and a new value of 5 bytes in cell 1 give 7 for that cell and 6 + 5 -
    // 2 = 9 for the last. The mark of each later cell is carried over.
    for (std::size_t at = col + 1; at < count; ++at)
        m_openEnds[at] = (Position(m_openEnds[at]) + length - (end - start)) | (m_openEnds[at] & kAbsent);
}

char* CGXCellStore::PlaceRecord(const std::vector<Offset>& ends, std::string_view bytes)
{
    // Checked before Reserve, so a row that is too long throws with blocks and totals unchanged; a
    // larger count would run into the width flags of the header.
    if (ends.size() > kMaxCells)
        throw std::length_error("too many cells in one row");
    const std::size_t width = OffsetWidthFor(bytes.size());
    const std::size_t size = 4 + ends.size() * width + bytes.size();
    char* record = Reserve(size);
    const std::uint32_t header = static_cast<std::uint32_t>(ends.size()) |
                                 (width == 8 ? kWideRecord : width == 2 ? kShortRecord : 0);
    std::memcpy(record, &header, sizeof header);
    char* at = record + 4;
    for (const Offset end : ends) {
        if (width == 2)
            WriteOffset<std::uint16_t>(at, end);
        else if (width == 4)
            WriteOffset<std::uint32_t>(at, end);
        else
            WriteOffset<std::uint64_t>(at, end);
        at += width;
    }
    CopyBytes(at, bytes);
    m_liveBytes += size;
    return record;
}

char* CGXCellStore::CopyRecord(const char* record)
{
    const std::size_t size = RecordView(record).Size();
    char* copy = Reserve(size);
    std::memcpy(copy, record, size);
    m_liveBytes += size;
    return copy;
}

void CGXCellStore::ReleaseRecord(std::size_t row)
{
    if (const char* record = m_rows[row]) {
        const std::size_t size = RecordView(record).Size();
        m_liveBytes -= size;
        m_deadBytes += size;
        m_rows[row] = nullptr;
    }
}

// Hands out room from the front of the current block without alignment. Room left over when the
// next shared block begins is not used again and counts neither as live nor as dead.
char* CGXCellStore::Reserve(std::size_t bytes)
{
    if (bytes > m_freeBytes) {
        // A record larger than a block gets a block of its own; the current block keeps its free room.
        if (bytes > kMaxBlockBytes / 4) {
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(bytes));
            m_blockBytes += bytes;
            return m_blocks.back().get();
        }
        m_nextBlockBytes = std::max(m_nextBlockBytes, kFirstBlockBytes);
        // Blocks double from 256 bytes to 8 MiB, so a small store stays small and a large one
        // needs few allocations. A first record of 1000 bytes gets a block of exactly 1000, and
        // the next size is 512.
        const std::size_t blockBytes = std::max(bytes, m_nextBlockBytes);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(blockBytes));
        m_blockBytes += blockBytes;
        m_free = m_blocks.back().get();
        m_freeBytes = blockBytes;
        m_nextBlockBytes = std::min(m_nextBlockBytes * 2, kMaxBlockBytes);
    }
    char* at = m_free;
    m_free += bytes;
    m_freeBytes -= bytes;
    return at;
}

// With 1.5 MiB dead, 1 MiB live starts a compaction and 2 MiB live does not; under 1 MiB dead none
// runs. Pointers and views into records taken before the call may be invalid after it.
void CGXCellStore::MaybeCompact()
{
    // Records of rows that were rewritten or removed stay in their blocks until they outweigh the live
    // ones; then every live record is copied into fresh blocks, so the cost is amortised over the changes.
    if (m_deadBytes < kMinCompactBytes || m_deadBytes < m_liveBytes)
        return;
    std::vector<std::unique_ptr<char[]>> oldBlocks;
    // The old blocks live until return, because the handles still point into them while CopyRecord
    // reads.
    oldBlocks.swap(m_blocks);
    m_free = nullptr;
    m_freeBytes = 0;
    m_blockBytes = 0;
    // The next block is sized for the live bytes, up to 8 MiB, so the copies need few blocks.
    m_nextBlockBytes = std::min(std::max(m_liveBytes, kFirstBlockBytes), kMaxBlockBytes);
    // The totals start again from zero because CopyRecord adds each record's size.
    m_liveBytes = 0;
    m_deadBytes = 0;
    for (char*& record : m_rows) {
        if (record)
            record = CopyRecord(record);
    }
}
