#pragma once
// CStringList: an ordered list of byte strings. The strings' bytes are kept packed in large blocks, so a
// list of a million lines costs little more than the lines' bytes; walking it hands out copies.

#include "String.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class CStringList
{
public:
    // The block size is the class library's node-allocation hint; storage here is packed anyway.
    explicit CStringList(int blockSize = 10) : m_blockSize(blockSize) {}
    CStringList(const CStringList&) = delete;
    CStringList& operator=(const CStringList&) = delete;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_entries.empty(); }
    int GetBlockSize() const { return m_blockSize; }

    POSITION AddTail(const CString& text) { return AddTail(text.view()); }
    POSITION AddTail(LPCTSTR text) { return AddTail(std::string_view(text)); }
    POSITION AddTail(std::string_view text);
    void RemoveAll();

    POSITION GetHeadPosition() const { return m_entries.empty() ? nullptr : PositionOf(0); }
    POSITION GetTailPosition() const { return m_entries.empty() ? nullptr : PositionOf(m_entries.size() - 1); }
    // A copy of the string at the position; the position moves to the next one, null after the last.
    CString GetNext(POSITION& position) const;
    CString GetAt(POSITION position) const { return CString(View(IndexOf(position))); }
    CString GetHead() const { return CString(View(0)); }
    CString GetTail() const { return CString(View(m_entries.size() - 1)); }

    std::string_view View(std::size_t index) const { return {m_entries[index].data, m_entries[index].length}; }

    class const_iterator
    {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        const_iterator(const CStringList* list, std::size_t index) : m_list(list), m_index(index) {}
        std::string_view operator*() const { return m_list->View(m_index); }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        const CStringList* m_list;
        std::size_t m_index;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_entries.size()}; }

private:
    struct Entry
    {
        const char* data;
        std::size_t length;
    };

    static POSITION PositionOf(std::size_t index) { return reinterpret_cast<POSITION>(index + 1); }
    static std::size_t IndexOf(POSITION position) { return reinterpret_cast<std::size_t>(position) - 1; }
    char* Reserve(std::size_t length);

    int m_blockSize;
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<char[]>> m_blocks;      // of kBlockBytes, filled in turn
    std::vector<std::unique_ptr<char[]>> m_spareBlocks; // emptied by RemoveAll, filled again first
    std::vector<std::unique_ptr<char[]>> m_largeStrings; // a block of its own each
    char* m_free = nullptr;       // next free byte of the last block
    std::size_t m_freeBytes = 0;  // bytes left in it
};
