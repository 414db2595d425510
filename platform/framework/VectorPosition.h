#pragma once
// POSITIONs over a std::vector, as the framework's lists of views, documents and templates hand them out:
// the index plus one, null past the last item.

#include "WinDefs.h"

#include <cstdint>
#include <vector>

template <class Item> POSITION AfxFirstPosition(const std::vector<Item>& items)
{
    return items.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

// The item at the position; the position moves on to the next one.
template <class Item> const Item& AfxNextAt(const std::vector<Item>& items, POSITION& rPos)
{
    const auto index = reinterpret_cast<std::uintptr_t>(rPos) - 1;
    rPos = index + 1 < items.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return items[index];
}
