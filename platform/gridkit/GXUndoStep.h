#pragma once
// CGXUndoStep: one recorded change of a grid, as the call that takes it back. Carrying the step out records,
// in turn, the step that takes that back, so undo and redo are one mechanism.

#include "GXDefs.h"

#include <cstddef>
#include <functional>
#include <utility>

class CGXGridCore;

class CGXUndoStep
{
public:
    using Action = std::function<void(CGXGridCore& grid, GXCmdType ctCmd)>;

    // bytes: what the step's action holds on to besides itself; the undo list keeps within a budget by it.
    CGXUndoStep(Action action, std::size_t bytes)
        : m_action(std::move(action)), m_bytes(sizeof(*this) + kActionBytes + bytes)
    {
    }

    // ctCmd is gxUndo or gxRedo: the grid records the reverse step in the redo or the undo list.
    void Execute(CGXGridCore& grid, GXCmdType ctCmd) const { m_action(grid, ctCmd); }
    std::size_t GetSize() const { return m_bytes; }

private:
    // The action's own allocation and the heap's bookkeeping, about.
    static constexpr std::size_t kActionBytes = 96;

    Action m_action;
    std::size_t m_bytes;
};
