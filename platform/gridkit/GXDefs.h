#pragma once
// The grid kit's basic types and the numbers its calls take.

#include "platform/framework/WinDefs.h"

#include <cstdint>

// Row and column numbers: row 0 holds the column headers and column 0 the row headers.
using ROWCOL = std::uint32_t;

// Repaint flags of the calls that change the grid.
constexpr UINT GX_NOREDRAW = 0;   // the caller repaints later
constexpr UINT GX_INVALIDATE = 1; // repaint the changed part at the next paint
constexpr UINT GX_UPDATENOW = 2;  // repaint the changed part at once

// Command types: an ordinary change, or the grid taking back or redoing a recorded step.
enum GXCmdType : int
{
    gxDo = 0,
    gxUndo = 1,
    gxRedo = 2
};

// How a style is applied to another: the attributes it carries replace those of the other.
enum GXModifyType : int
{
    gxOverride = 0
};

// The moves of MoveCurrentCell.
enum GXDirection : int
{
    GX_UP,
    GX_DOWN,
    GX_LEFT,
    GX_RIGHT,
    GX_FIRSTCOL,  // the first column after the header columns, same row
    GX_LASTCOL,   // the last column, same row
    GX_LASTCELL,  // the last row, last column
    GX_FIRSTCELL, // the first row and column after the headers
    GX_PAGEUP,    // a page of rows up
    GX_PAGEDOWN,  // a page of rows down
};

// How the window opens the current cell's editor when a key asks for it.
enum class GXEditStart
{
    KeepText,  // F2: the cell's text, caret at its end
    CaretHome, // Home: the cell's text, caret at its start
    CaretEnd,  // End: the cell's text, caret at its end
    Emptied,   // Delete with nothing selected: the text emptied
    Typed,     // a printable character: the character replaces the text
};

// Sides of a cell's border.
enum class GXBorder
{
    Left,
    Top,
    Right,
    Bottom
};
