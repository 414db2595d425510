// The grid window's cell renderer draws every cell exactly as the toolkit's string renderer does.

#include "platform/gridkit/GXCellRenderer.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>

#include <cstring>
#include <string>

namespace {

// Both renderers draw into off-screen bitmaps through DrawWith, from the same one-cell grid with
// the same text, alignment and rectangle, so a difference in the images can only come from the
// renderers. The frame is never shown; it is there because the grid needs a parent window.
class CellRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "cells", wxPoint(0, 0), wxSize(400, 300));
        m_grid = new wxGrid(m_frame, wxID_ANY);
        m_grid->CreateGrid(1, 1);
        // With overflow on, the toolkit's renderer may let a long text run on past its cell, and
        // the cut at the cell's edge would not be what is compared.
        m_grid->SetDefaultCellOverflow(false);
        m_grid->SetDefaultCellFont(wxFont(wxFontInfo(8).FaceName("Tahoma")));
    }
    // The grid is a child of the frame and is destroyed with it, so it must not be deleted on its
    // own.
    void TearDown() override { m_frame->Destroy(); }

    wxImage DrawWith(wxGridCellRenderer& renderer, const wxString& text, int vAlign, bool selected,
                     const wxRect& rect)
    {
        m_grid->SetCellValue(0, 0, text);
        m_grid->SetCellAlignment(0, 0, wxALIGN_LEFT, vAlign);
        // The bitmap reaches three pixels past the cell on the right and below, so that drawing
        // outside the cell shows in the comparison too: for the cell at (3, 2) of 90x18 the last
        // column is 92 and the bitmap is 96 wide.
        wxBitmap bitmap(rect.GetRight() + 4, rect.GetBottom() + 4);
        {
            // The inner scope ends the DC before the conversion: the bitmap must no longer be
            // selected into it when its pixels are read.
            wxMemoryDC dc(bitmap);
            // A pixel that a renderer leaves unpainted stays green, so a missed background shows
            // as well as wrong text.
            dc.SetBackground(*wxGREEN_BRUSH);
            dc.Clear();
            wxGridCellAttrPtr attr = m_grid->GetOrCreateCellAttrPtr(0, 0);
            renderer.Draw(*m_grid, *attr, dc, rect, 0, 0, selected);
        }
        return bitmap.ConvertToImage();
    }

    wxFrame* m_frame = nullptr;
    wxGrid* m_grid = nullptr;
};

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // The sizes are compared first, because memcmp reads three bytes (red, green, blue) per pixel
    // of the first image from both buffers.
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

} // namespace

TEST_F(CellRendererTest, DrawsEachCellAsTheToolkitsStringRenderer)
{
    const wxString texts[] = {"word",
                              "1234567.89",
                              "",
                              " x ",
                              "a text far wider than its cell, cut at the cell's edge",
                              wxString::FromUTF8("Z\xc3\xbcrich"),
                              wxString::FromUTF8("\xe6\x97\xa5\xe6\x9c\xac"),
                              "two\nlines",
                              "carriage\rreturn"};
    // The last cell is smaller than most of the texts, and two of the three do not start at the
    // origin, so an offset left out of the drawing is found.
    const wxRect rects[] = {wxRect(3, 2, 90, 18), wxRect(0, 0, 60, 31), wxRect(5, 7, 12, 9)};
    wxGridCellStringRenderer toolkit;
    CGXCellRenderer ours;
    for (const wxString& text : texts) {
        for (int vAlign : {wxALIGN_TOP, wxALIGN_CENTRE, wxALIGN_BOTTOM}) {
            for (bool selected : {false, true}) {
                for (const wxRect& rect : rects) {
                    const wxImage expected = DrawWith(toolkit, text, vAlign, selected, rect);
                    const wxImage drawn = DrawWith(ours, text, vAlign, selected, rect);
                    EXPECT_TRUE(SamePixels(expected, drawn))
                        << "text \"" << text.utf8_string() << "\", vertical alignment " << vAlign
                        << (selected ? ", selected" : "") << ", cell " << rect.width << "x" << rect.height;
                }
            }
        }
    }
    // Drawing itself shows in the pixels: a cell with text differs from one without.
    EXPECT_FALSE(SamePixels(DrawWith(ours, "word", wxALIGN_CENTRE, false, rects[0]),
                            DrawWith(ours, "", wxALIGN_CENTRE, false, rects[0])));
}
