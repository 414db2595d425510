#include "StringList.h"

#include <cstring>

namespace {
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
}

char* CStringList::Reserve(std::size_t length)
{
    if (length > m_freeBytes) {
        // A string larger than a block gets a block of its own; the current block keeps its free room.
        if (length > kBlockBytes / 4) {
            m_largeStrings.push_back(std::make_unique_for_overwrite<char[]>(length));
            return m_largeStrings.back().get();
        }
        if (m_spareBlocks.empty()) {
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
        } else {
            m_blocks.push_back(std::move(m_spareBlocks.back()));
            m_spareBlocks.pop_back();
        }
        m_free = m_blocks.back().get();
        m_freeBytes = kBlockBytes;
    }
    char* at = m_free;
    m_free += length;
    m_freeBytes -= length;
    return at;
}

POSITION CStringList::AddTail(std::string_view text)
{
    char* at = text.empty() ? nullptr : Reserve(text.size());
    if (at)
        std::memcpy(at, text.data(), text.size());
    m_entries.push_back({at, text.size()});
    return PositionOf(m_entries.size() - 1);
}

void CStringList::RemoveAll()
{
    // The room stays for the strings that usually follow at once (the copy back before a save empties the
    // lines and fills them again): memory that is in use already costs no page faults.
    m_entries.clear();
    m_largeStrings.clear();
    for (auto& block : m_blocks)
        m_spareBlocks.push_back(std::move(block));
    m_blocks.clear();
    m_free = nullptr;
    m_freeBytes = 0;
}

CString CStringList::GetNext(POSITION& position) const
{
    const std::size_t index = IndexOf(position);
    position = index + 1 < m_entries.size() ? PositionOf(index + 1) : nullptr;
    return CString(View(index));
}
