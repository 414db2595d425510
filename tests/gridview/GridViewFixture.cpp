/*
 * Runs grid view tests on real documents in a real window. Bytes are written to a file, opened as
 * a document and shown in a new view, whose cells can then be read or saved to bytes again. SetUp
 * must have made the frame before a view is created, since the frame is the view's parent. m_docs
 * holds the documents by pointer, so references handed out stay valid as more are added.
 */
#include "GridViewFixture.h"

#include "platform/framework/CreateContext.h"
#include "platform/gridkit/GXKitState.h"
#include "support/MessageBoxRecorder.h"

#include <wx/frame.h>

void GridViewTest::SetUp()
{
    GXInit(1536, 0, 0);
    GXSetGridLineDefaults(1, 2, 1);
    m_frame = new wxFrame(nullptr, wxID_ANY, "grid view test", wxDefaultPosition, wxSize(900, 600));
    m_frameWnd = std::make_unique<CWnd>();
    m_frameWnd->Attach(m_frame);
    m_frame->Show();
}

void GridViewTest::TearDown()
{
    // Views first (they go with their windows), then the documents that own the grid data.
    m_frameWnd->Detach();
    delete m_frame;
    m_docs.clear();
    GXTerminate(nullptr);
}

CGridView* GridViewTest::MakeView(CDoc& doc)
{
    auto* view = new CGridView;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    const wxSize size = m_frame->GetClientSize();
    EXPECT_TRUE(view->Create(nullptr, nullptr, 0, RECT{0, 0, size.GetWidth(), size.GetHeight()}, m_frameWnd.get(),
                             59648, &context));
    view->OnInitialUpdate();
    return view;
}

CDoc& GridViewTest::OpenDoc(const std::string& bytes)
{
    // The count is taken before the new document is added, giving doc0.txt, doc1.txt and so on, so
    // a second open leaves the first file alone.
    const std::string path = m_dir / ("doc" + std::to_string(m_docs.size()) + ".txt");
    WriteBytes(path, bytes);
    auto& doc = *m_docs.emplace_back(std::make_unique<CDoc>());
    // Lives through the view's initial update as well as the open, so a message box from either
    // fails the test.
    MessageBoxRecorder boxes;
    EXPECT_TRUE(doc.OnOpenDocument(path.c_str()));
    MakeView(doc);
    EXPECT_TRUE(boxes.shown().empty());
    return doc;
}

CDoc& GridViewTest::NewDoc()
{
    auto& doc = *m_docs.emplace_back(std::make_unique<CDoc>());
    EXPECT_TRUE(doc.OnNewDocument());
    MakeView(doc);
    return doc;
}

std::string GridViewTest::SaveBytes(CDoc& doc)
{
    const std::string path = m_dir / "saved.txt";
    MessageBoxRecorder boxes;
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_TRUE(boxes.shown().empty());
    return ReadBytes(path);
}

std::vector<std::vector<std::string>> GridViewTest::Cells(CGridView& view)
{
    std::vector<std::vector<std::string>> cells;
    for (ROWCOL r = 0; r <= view.GetRowCount(); ++r) {
        auto& row = cells.emplace_back();
        for (ROWCOL c = 0; c <= view.GetColCount(); ++c)
            row.push_back(view.GetValueRowCol(r, c).str());
    }
    return cells;
}
