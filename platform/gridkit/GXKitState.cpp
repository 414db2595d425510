/*
 * One file-local pointer owns the kit-wide state: GXInit fills it, GXTerminate resets it, and
 * everything else reaches it through Current. A second GXInit keeps the existing object, and
 * grid-line defaults given while there is no state are dropped.
 */
#include "GXKitState.h"

#include "GXTextMeasurer.h"

namespace {
std::unique_ptr<CGXKitState> g_state;
}

CGXKitState::CGXKitState() = default;
CGXKitState::~CGXKitState() = default;

CGXKitState* CGXKitState::Current()
{
    return g_state.get();
}

void CGXKitState::SetGridLineDefaults(int nGridLineMode, UINT nGridLinePenStyle, BOOL bNoHeaderBorders)
{
    m_nGridLineMode = nGridLineMode;
    m_nGridLinePenStyle = nGridLinePenStyle;
    m_bNoHeaderBorders = bNoHeaderBorders;
}

CGXTextMeasurer& CGXKitState::GetTextMeasurer(const CGXFont& font)
{
    // The lookup inserts a null entry for a new face and size, which is filled below; entries stay
    // until the state is destroyed, and so do the references returned.
    auto& measurer = m_measurers[{font.GetFaceName(), font.GetSize()}];
    if (!measurer)
        measurer = std::make_unique<CGXTextMeasurer>(font);
    return *measurer;
}

void GXInit(UINT, LPCTSTR, LPCTSTR)
{
    if (!g_state)
        g_state = std::make_unique<CGXKitState>();
}

void GXSetGridLineDefaults(int nGridLineMode, UINT nGridLinePenStyle, BOOL bNoHeaderBorders)
{
    if (g_state)
        g_state->SetGridLineDefaults(nGridLineMode, nGridLinePenStyle, bNoHeaderBorders);
}

void GXTerminate(CGXKitState* pState)
{
    // A pointer to any other state is ignored.
    if (pState == nullptr || pState == g_state.get())
        g_state.reset();
}
