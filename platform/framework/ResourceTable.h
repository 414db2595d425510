#pragma once
// The resources of one kind, found by their number. The program registers its resources while it starts;
// each kind's table is made on first use, so registration works from any static initialiser.

#include "WinDefs.h"

#include <map>
#include <utility>

template <class Resource> class ResourceTable
{
public:
    // A later registration of a number replaces the earlier one.
    void Register(UINT nID, Resource resource) { m_resources.insert_or_assign(nID, std::move(resource)); }
    // Takes the resource away, as a program built without it would be.
    void Remove(UINT nID) { m_resources.erase(nID); }
    // The resource of that number, or null when there is none.
    const Resource* Find(UINT nID) const
    {
        const auto found = m_resources.find(nID);
        return found == m_resources.end() ? nullptr : &found->second;
    }

private:
    std::map<UINT, Resource> m_resources;
};

// The one table of resources of that type: each kind of resource has a type of its own.
template <class Resource> ResourceTable<Resource>& AfxResourceTable()
{
    static ResourceTable<Resource> table;
    return table;
}
