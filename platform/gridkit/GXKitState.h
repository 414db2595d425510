#pragma once
// CGXKitState: the grid kit's kit-wide state, made by GXInit and destroyed by GXTerminate — the grid-line
// defaults that each new grid parameter object copies, and the text measuring of the column fit.

#include "GXFont.h"

#include <map>
#include <memory>
#include <utility>

class CGXTextMeasurer;

class CGXKitState
{
public:
    CGXKitState();
    ~CGXKitState();
    CGXKitState(const CGXKitState&) = delete;
    CGXKitState& operator=(const CGXKitState&) = delete;

    // The state GXInit made, or null before GXInit and after GXTerminate.
    static CGXKitState* Current();

    int GetGridLineMode() const { return m_nGridLineMode; }
    UINT GetGridLinePenStyle() const { return m_nGridLinePenStyle; }
    BOOL GetNoHeaderBorders() const { return m_bNoHeaderBorders; }
    void SetGridLineDefaults(int nGridLineMode, UINT nGridLinePenStyle, BOOL bNoHeaderBorders);

    // The measurer for the font, kept with its character widths for the whole run.
    CGXTextMeasurer& GetTextMeasurer(const CGXFont& font);

private:
    int m_nGridLineMode = 0;
    UINT m_nGridLinePenStyle = PS_SOLID;
    BOOL m_bNoHeaderBorders = FALSE;
    std::map<std::pair<CString, double>, std::unique_ptr<CGXTextMeasurer>> m_measurers;
};

// Starts the grid kit: makes the kit-wide state. The three values are not read.
void GXInit(UINT nLibraryVersion = 0x0600, LPCTSTR lpszReserved1 = nullptr, LPCTSTR lpszReserved2 = nullptr);
// The grid-line mode (non-zero: the kit draws grid lines and cell borders), the grid lines' pen style, and
// whether header cells go without border lines (it takes the grid-line mode as well).
void GXSetGridLineDefaults(int nGridLineMode, UINT nGridLinePenStyle, BOOL bNoHeaderBorders);
// Shuts the grid kit down; null names the state GXInit made. No grid may exist any more.
void GXTerminate(CGXKitState* pState = nullptr);
