#pragma once
// CGXUndoStep: one recorded change of a grid, as the call that takes it back. Carrying the step out records,
// in turn, the step that takes that back, so undo and redo are one mechanism.
//
// A single cell's former value, the step that numbering rows records a million times, is held as plain data
// rather than as a call, and is built where the list keeps it, so that recording it costs no allocation for
// a short value and no copies.

#include "GXDefs.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

class CGXGridCore;

class CGXUndoStep
{
public:
    using Action = std::function<void(CGXGridCore& grid, GXCmdType ctCmd)>;

    // The value a cell held (hadValue), or that it held none.
    struct CellValue
    {
        CellValue(ROWCOL nRow, ROWCOL nCol, std::optional<std::string_view> former)
            : row(nRow), col(nCol), hadValue(former.has_value()), value(former.value_or(std::string_view()))
        {
        }
        ROWCOL row, col;
        bool hadValue;
        std::string value;
    };

    // bytes: what the step's action holds on to besides itself; the undo list keeps within a budget by it.
    CGXUndoStep(Action action, std::size_t bytes)
        : m_change(std::move(action)), m_bytes(sizeof(*this) + kActionBytes + bytes)
    {
    }
    // The cell's former value, or none (former empty).
    CGXUndoStep(ROWCOL nRow, ROWCOL nCol, std::optional<std::string_view> former)
        : m_change(std::in_place_type<CellValue>, nRow, nCol, former),
          m_bytes(sizeof(*this) + std::get<CellValue>(m_change).value.capacity())
    {
    }

    // ctCmd is gxUndo or gxRedo: the grid records the reverse step in the redo or the undo list.
    void Execute(CGXGridCore& grid, GXCmdType ctCmd) const;
    std::size_t GetSize() const { return m_bytes; }

private:
    // The action's own allocation and the heap's bookkeeping, about.
    static constexpr std::size_t kActionBytes = 96;

    std::variant<Action, CellValue> m_change;
    std::size_t m_bytes;
};
