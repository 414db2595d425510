#pragma once
// Grid views on real documents, in a real window: the kit started as the application starts it, a frame
// holding the views, documents opened from bytes.

#include "document/Doc.h"
#include "gridview/GridView.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class wxFrame;

class GridViewTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A document opened from the bytes, shown in a new grid view that has had its initial update.
    CDoc& OpenDoc(const std::string& bytes);
    // A document made new, shown likewise.
    CDoc& NewDoc();
    // A grid view made for the document and given its initial update.
    CGridView* MakeView(CDoc& doc);
    // The bytes a save of the document writes.
    std::string SaveBytes(CDoc& doc);

    // The values of rows 0..count, columns 0..count, as the grid holds them.
    static std::vector<std::vector<std::string>> Cells(CGridView& view);

    TempDir m_dir;
    wxFrame* m_frame = nullptr;
    std::unique_ptr<CWnd> m_frameWnd;
    std::vector<std::unique_ptr<CDoc>> m_docs;
};
