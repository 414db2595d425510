/*
 * Joins the grid core to its wxGrid window: the core decides what changes, and the hooks here have
 * the window reread the parameter object and show it. CreateToolkitWindow makes the window, but it
 * has no table until OnInitialUpdate has completed the parameter object and read the profile.
 * m_pGridWnd is null before creation and after the window is gone, so each use tests it first. The
 * Edit commands go to an open text editor if there is one, otherwise to the cells.
 */
#include "GXGridView.h"

#include "GXClipboard.h"
#include "GXGridWindow.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/WinApp.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <optional>

namespace {
constexpr LPCTSTR kGridSection = "Grid";
constexpr LPCTSTR kStylesSection = "Styles";
constexpr LPCTSTR kDefaultRowHeightEntry = "DefaultRowHeight";
constexpr LPCTSTR kDefaultColWidthEntry = "DefaultColWidth";
constexpr LPCTSTR kStandardFaceEntry = "StandardFaceName";
constexpr LPCTSTR kStandardSizeEntry = "StandardSize";
// Sizes outside these bounds in the profile are not taken.
constexpr int kLargestSize = 4096;
constexpr int kLargestPoints = 144;

int Bounded(UINT value, int fallback, int largest)
{
    // A value too large for int turns negative here and so gets the fallback, as 0 does.
    const int number = static_cast<int>(value);
    return number >= 1 && number <= largest ? number : fallback;
}
} // namespace

IMPLEMENT_DYNAMIC(CGXGridView, CView)

BEGIN_MESSAGE_MAP(CGXGridView, CView)
ON_WM_SIZE()
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
END_MESSAGE_MAP()

CGXGridView::CGXGridView() = default;

CGXGridView::~CGXGridView()
{
    CGXGridWindow* window = m_pGridWnd;
    if (window == nullptr)
        return;
    // The window's destructor clears this pointer through its own pointer to the view, so the two
    // are parted before the window is destroyed, which may happen after the view is gone.
    m_pGridWnd = nullptr;
    window->DetachView();
    // Deleted while its window lives (not from the window's destruction): the window goes too.
    if (m_hWnd == window) {
        Detach();
        window->Destroy();
    }
}

HWND CGXGridView::CreateToolkitWindow(HWND parent, UINT, const RECT& rect, DWORD)
{
    if (parent == nullptr)
        return nullptr;
    // The size is the difference of the corners: a rect from (10, 20) to (110, 70) makes a window
    // of 100 by 50 at (10, 20).
    m_pGridWnd = new CGXGridWindow(*this, parent, wxPoint(rect.left, rect.top),
                                   wxSize(rect.right - rect.left, rect.bottom - rect.top));
    return m_pGridWnd;
}

void CGXGridView::OnInitialUpdate()
{
    SetDocumentLink(GetDocument());
    // Has to be asked before OnGridInitialUpdate, which completes the parameter object; afterwards
    // the answer would no longer tell a finished object from a new one.
    const BOOL completed = GetParam() && GetParam()->IsInitialized();
    OnGridInitialUpdate();
    // An object that was complete beforehand keeps its own sizes and font. The profile comes
    // before ShowParam, which hands the default sizes and fonts to the window.
    ReadProfile(!completed);
    if (m_pGridWnd)
        m_pGridWnd->ShowParam(*GetParam());
    CView::OnInitialUpdate();
}

void CGXGridView::ReadProfile(BOOL bApply)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    // Properties and base styles are dereferenced unchecked, so the parameter object must be
    // complete by now.
    CGXDisplayProperties& properties = *GetParam()->GetProperties();
    CGXStyle& standard = GetParam()->GetBaseStyles()->GetStandardStyle();
    // The current height is both the profile's default and the fallback: an entry of 0 or 5000
    // leaves it as it is.
    const int rowHeight =
        Bounded(app->GetProfileInt(kGridSection, kDefaultRowHeightEntry, properties.GetDefaultRowHeight()),
                properties.GetDefaultRowHeight(), kLargestSize);
    const int colWidth =
        Bounded(app->GetProfileInt(kGridSection, kDefaultColWidthEntry, properties.GetDefaultColWidth()),
                properties.GetDefaultColWidth(), kLargestSize);
    const CString face =
        app->GetProfileString(kStylesSection, kStandardFaceEntry, standard.GetFont().GetFaceName());
    const int points = static_cast<int>(standard.GetFont().GetSize());
    const int size =
        Bounded(app->GetProfileInt(kStylesSection, kStandardSizeEntry, points), points, kLargestPoints);
    // Stands after the reads, not before them, because reading is what creates the profile
    // entries.
    if (!bApply)
        return;
    properties.SetDefaultRowHeight(rowHeight);
    properties.SetDefaultColWidth(colWidth);
    CGXFont font;
    if (!face.IsEmpty())
        font.SetFaceName(face);
    // A size equal to the present one is not set in the new font; the face is set whenever the
    // profile gives one.
    if (size != points)
        font.SetSize(size);
    standard.SetFont(font);
}

void CGXGridView::OnSize(UINT, int, int)
{
    if (m_pGridWnd)
        m_pGridWnd->ShowFrozen();
}

// Scrolling

BOOL CGXGridView::ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags, BOOL bFloatCell)
{
    // The core goes first and may refuse; the window then stays where it is.
    if (!CGXGridCore::ScrollCellInView(nRow, nCol, flags, bFloatCell))
        return FALSE;
    if (m_pGridWnd)
        m_pGridWnd->ScrollToCell(nRow, nCol);
    return TRUE;
}

ROWCOL CGXGridView::GetLeftCol() const
{
    // The window alone is not enough: before ShowParam, or once the parameter object's table is
    // destroyed, it has no table to measure, and the core answers instead.
    return m_pGridWnd && m_pGridWnd->GetTable() ? m_pGridWnd->GetLeftScrollCol() : CGXGridCore::GetLeftCol();
}

ROWCOL CGXGridView::GetTopRow() const
{
    return m_pGridWnd && m_pGridWnd->GetTable() ? m_pGridWnd->GetTopScrollRow() : CGXGridCore::GetTopRow();
}

ROWCOL CGXGridView::GetPageRowCount() const
{
    return m_pGridWnd && m_pGridWnd->GetTable() ? m_pGridWnd->GetPageRows() : CGXGridCore::GetPageRowCount();
}

// The clipboard

BOOL CGXGridView::GetClipboardRanges(CGXRangeList& ranges)
{
    return CopyRangeList(ranges, TRUE);
}

BOOL CGXGridView::CopyToClipboard()
{
    CGXRangeList ranges;
    if (!GetClipboardRanges(ranges))
        return FALSE;
    // Only the first range is copied. GetHead relies on GetClipboardRanges having returned true
    // for a list that is not empty.
    return CGXClipboard::SetText(CopyCellsText(*ranges.GetHead())) ? TRUE : FALSE;
}

BOOL CGXGridView::CutToClipboard()
{
    CGXRangeList ranges;
    // The copy must succeed before anything is cleared, or the cells' text would be lost.
    if (!GetClipboardRanges(ranges) || !CopyToClipboard())
        return FALSE;
    CGXRangeList cut;
    // Just the range that was copied is cleared; with two ranges selected, the second keeps its
    // contents.
    cut.AddTail(*ranges.GetHead());
    ClearCells(cut);
    return TRUE;
}

BOOL CGXGridView::PasteFromClipboard()
{
    CGXRangeList ranges;
    if (!GetClipboardRanges(ranges))
        return FALSE;
    const std::optional<std::string> text = CGXClipboard::GetText();
    // Tests whether there is text at all; an empty string still goes on to PasteCellsText.
    if (!text)
        return FALSE;
    CGXRange target = *ranges.GetHead();
    target.ExpandRange(1, 1, GetRowCount(), GetColCount());
    // Row 0 and column 0 are headers: a range that starts there is pasted from 1.
    return PasteCellsText(*text, std::max<ROWCOL>(target.top, 1), std::max<ROWCOL>(target.left, 1));
}

// While a cell is being edited, the Edit commands work on the editor's text.
void CGXGridView::OnEditCut()
{
    // Also null when the open editor is not a text control; the command then works on the cells.
    if (wxTextCtrl* editor = m_pGridWnd ? m_pGridWnd->GetOpenEditorText() : nullptr)
        editor->Cut();
    else
        CutToClipboard();
}

void CGXGridView::OnEditCopy()
{
    if (wxTextCtrl* editor = m_pGridWnd ? m_pGridWnd->GetOpenEditorText() : nullptr)
        editor->Copy();
    else
        CopyToClipboard();
}

void CGXGridView::OnEditPaste()
{
    if (wxTextCtrl* editor = m_pGridWnd ? m_pGridWnd->GetOpenEditorText() : nullptr)
        editor->Paste();
    else
        PasteFromClipboard();
}

void CGXGridView::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    OnUpdateEditCopy(pCmdUI);
}

void CGXGridView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    CGXRangeList ranges;
    // An open text editor is enough by itself; the ranges are collected only without one.
    pCmdUI->Enable((m_pGridWnd && m_pGridWnd->GetOpenEditorText()) || GetClipboardRanges(ranges));
}

void CGXGridView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CGXClipboard::HasText());
}

// The core's hooks

BOOL CGXGridView::OnLeaveCurrentCell(ROWCOL, ROWCOL)
{
    // Closing stores a changed text through the window's OnCellChanging, which takes the cell from
    // wxGrid's event, so it has to happen before the cursor moves on. Leaving is never refused.
    if (m_pGridWnd)
        m_pGridWnd->CloseEditor();
    return TRUE;
}

void CGXGridView::OnCurrentCellChanged(ROWCOL, ROWCOL, BOOL)
{
    // The only way the toolkit's cursor moves: the window vetoes every cell selection made outside
    // ShowCurrentCell.
    if (m_pGridWnd)
        m_pGridWnd->ShowCurrentCell();
}

void CGXGridView::OnCellsChanged(const CGXRange& range, UINT flags)
{
    if (m_pGridWnd && flags != GX_NOREDRAW)
        m_pGridWnd->ShowCells(range);
}

void CGXGridView::OnColWidthsChanged(ROWCOL nFromCol, ROWCOL nToCol, UINT)
{
    // Column 0 stands for the row labels, whose width the window sets separately.
    if (m_pGridWnd)
        m_pGridWnd->ShowColWidths(nFromCol, nToCol);
}

void CGXGridView::OnRowHeightsChanged(ROWCOL nFromRow, ROWCOL nToRow, UINT)
{
    if (m_pGridWnd)
        m_pGridWnd->ShowRowHeights(nFromRow, nToRow);
}

void CGXGridView::OnFrozenChanged(UINT)
{
    if (m_pGridWnd)
        m_pGridWnd->ShowFrozen();
}

void CGXGridView::OnBaseStylesChanged(UINT)
{
    if (m_pGridWnd)
        m_pGridWnd->ShowFonts();
}

void CGXGridView::OnSelectionChanged()
{
    // The window clears its selection and rebuilds it from the whole range list, so no difference
    // has to be passed.
    if (m_pGridWnd)
        m_pGridWnd->ShowSelection();
}

void CGXGridView::OnUpdateLockChanged(BOOL bLocked)
{
    // Repeating the same state does nothing in the window; unlocking repaints the whole grid once.
    if (m_pGridWnd)
        m_pGridWnd->LockDrawing(bLocked != FALSE);
}

void CGXGridView::OnRowColCountChanged()
{
    if (m_pGridWnd == nullptr)
        return;
    // The frozen part depends on the counts, as wxGrid must keep one row unfrozen: 5 wanted with 3
    // rows gives 2. The current cell follows because it may only now lie within the table.
    m_pGridWnd->ShowFrozen();
    m_pGridWnd->ShowCurrentCell();
}

void CGXGridView::StartEditing(ROWCOL nRow, ROWCOL nCol, GXEditStart how, UINT nChar)
{
    // OpenEditor does nothing unless the cell is the current one, and uses nChar only for
    // GXEditStart::Typed.
    if (m_pGridWnd)
        m_pGridWnd->OpenEditor(nRow, nCol, how, nChar);
}

BOOL CGXGridView::CancelEditing()
{
    // TRUE only if an editor was open; its text is dropped without being stored.
    return m_pGridWnd && m_pGridWnd->CancelEditor();
}

BOOL CGXGridView::IsMouseCaptured() const
{
    // Counts wxGrid's own column resizing as well as the kit's selection drag, and
    // CancelMouseCapture ends either.
    return m_pGridWnd && m_pGridWnd->IsMouseDragging();
}

void CGXGridView::CancelMouseCapture()
{
    if (m_pGridWnd)
        m_pGridWnd->EndMouseDrag();
}
