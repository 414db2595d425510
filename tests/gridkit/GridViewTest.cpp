// The grid kit's view: its class, its initial update on an attached or an own parameter object, and its
// window on the parameter object's table.

#include "GridViewFixture.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/Exception.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/WinApp.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <filesystem>

// Runs a CGXGridView as a child of a real frame and follows it from creation through the initial
// update to its destruction. MakeView creates the window, attaches a parameter object if one is
// given, runs the initial update and leaves the view in m_view, which Window() and TearDown use. A
// test that destroys or deletes the view itself therefore clears m_view or makes another view
// afterwards. Attached parameter objects stay owned by the test, so it can look at them once the
// view has gone. The profile tests need their application object in place before MakeView, because
// the initial update reads the settings.
TEST(GridViewClass, IsAViewNamedCGXGridViewWithTheEditCommands)
{
    const CRuntimeClass* cls = RUNTIME_CLASS(CGXGridView);
    EXPECT_STREQ(cls->m_lpszClassName, "CGXGridView");
    EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CView));
    // A null creator means the runtime class serves type checks and the name, but cannot create a
    // view dynamically.
    EXPECT_EQ(cls->m_pfnCreateObject, nullptr);

    // This view has no window and no document, so the checks below hold for the bare object.
    CGXGridView view;
    EXPECT_EQ(view.GetParam(), nullptr);
    EXPECT_EQ(view.GetDocumentLink(), nullptr);
    EXPECT_FALSE(view.IsHintsEnabled());
    for (UINT id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
        SCOPED_TRACE(id);
        // Passing a handler info makes OnCmdMsg report who would handle the command instead of
        // running it, so nothing is cut or pasted here.
        AFX_CMDHANDLERINFO info;
        EXPECT_TRUE(view.OnCmdMsg(id, CN_COMMAND, nullptr, &info));
        EXPECT_EQ(info.pTarget, &view);
        // The update code has no handler info, so this time the handler does run, on a command UI
        // that has just an ID.
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << "the kit decides the enabling";
    }
}

TEST_F(GridViewTest, InitialUpdateCompletesTheAttachedObjectAndShowsItsTable)
{
    // The object starts out incomplete; the initial update inside MakeView has to finish it.
    auto param = std::make_unique<CGXGridParam>();
    ASSERT_FALSE(param->IsInitialized());
    CGXGridView* view = MakeView(param.get());

    EXPECT_EQ(view->GetParam(), param.get());
    EXPECT_TRUE(param->IsInitialized());
    EXPECT_EQ(view->GetDocument(), &m_doc);
    EXPECT_EQ(view->GetDocumentLink(), &m_doc);
    EXPECT_FALSE(view->IsHintsEnabled());
    EXPECT_TRUE(m_doc.m_calls.empty()) << "the initial update reports nothing";
    EXPECT_EQ(Window().GetTable(), param->GetTable());

    view->SetRowCount(5);
    view->SetColCount(3);
    // The kit counts rows and columns from 1 and keeps 0 for the headers, while the window counts
    // its cells from 0. Kit cell (2, 3) is therefore window cell (1, 2).
    view->SetValueRange(CGXRange(2, 3), "x");
    EXPECT_EQ(Window().GetNumberRows(), 5);
    EXPECT_EQ(Window().GetNumberCols(), 3);
    EXPECT_EQ(Window().GetCellValue(1, 2), "x");
    EXPECT_TRUE(m_doc.m_calls.empty());

    // The view and its window go; the object that the document owns stays, and no window shows it.
    view->DestroyWindow();
    // TearDown looks at m_view, so the pointer must not outlive the view.
    m_view = nullptr;
    EXPECT_EQ(param->GetTable()->GetView(), nullptr);
    EXPECT_EQ(param->GetRowCount(), 5);
}

TEST_F(GridViewTest, WithoutAnAttachedObjectTheGridMakesAndOwnsOne)
{
    CGXGridView* view = MakeView();
    ASSERT_NE(view->GetParam(), nullptr);
    EXPECT_TRUE(view->GetParam()->IsInitialized());
    EXPECT_EQ(Window().GetTable(), view->GetParam()->GetTable());
}

TEST_F(GridViewTest, InitialUpdateBeforeTheKitStartsRaisesNotSupported)
{
    GXTerminate(nullptr);
    // The initial update is held back so that its exception is raised inside the try block below
    // and not inside MakeView.
    CGXGridView* view = MakeView(nullptr, false);
    bool raised = false;
    try {
        view->OnInitialUpdate();
    } catch (CException* e) {
        // The kind is read before Delete, which ends the exception object's life; framework
        // exceptions are caught by pointer and released this way.
        raised = e->IsKindOf(RUNTIME_CLASS(CNotSupportedException));
        e->Delete();
    }
    EXPECT_TRUE(raised);
    // Starts the kit again, so that teardown finds it running as in the other tests.
    GXInit(1536, 0, 0);
}

TEST_F(GridViewTest, DeletingTheViewTakesItsWindowButNotTheAttachedObject)
{
    auto param = std::make_unique<CGXGridParam>();
    CGXGridView* view = MakeView(param.get());
    wxWindow* window = view->GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    bool destroyed = false;
    // Destroy events also travel up from child windows, so the handler compares the event's object
    // with the view's own window, and |= keeps a hit once it is seen. Skip lets the other handlers
    // have the event.
    window->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        destroyed |= event.GetEventObject() == window;
        event.Skip();
    });
    delete view;
    m_view = nullptr;
    EXPECT_TRUE(destroyed);
    // An empty view list shows that the deleted view has left its document.
    EXPECT_TRUE(m_doc.GetFirstViewPosition() == nullptr);
    EXPECT_TRUE(param->IsInitialized());
}

namespace {
// The application object that the view's initial update reads the profile through, with its settings in a
// fresh folder.
class ProfiledApp
{
public:
    ProfiledApp() : m_env("XDG_CONFIG_HOME", m_dir.path().c_str()), m_app("Parvane")
    {
        m_app.SetRegistryKey("Brackenhale");
    }
    std::string Ini() const { return m_dir / "Brackenhale/Parvane.ini"; }

private:
    // The order of these members matters: the folder must exist before the variable can name it,
    // and the variable must be set before the application object is made. Destruction runs the
    // other way round.
    TempDir m_dir;
    ScopedEnv m_env;
    CWinApp m_app;
};
} // namespace

TEST_F(GridViewTest, InitialUpdateReadsTheGridSectionsOfTheProfileCreatingThemAndWritingNothing)
{
    // Declared before the view is made, since the initial update looks for the profile at that
    // moment.
    ProfiledApp app;
    MakeView();
    const std::string ini = ReadBytes(app.Ini());
    EXPECT_NE(ini.find("[Grid]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[Styles]"), std::string::npos) << ini;
    EXPECT_EQ(ini.find('='), std::string::npos) << "no entry is written: " << ini;
}

TEST_F(GridViewTest, ProfileValuesGoIntoTheNewPartsOfTheParameterObjectOnly)
{
    ProfiledApp app;
    // The sections are written by hand before any view has run, so the folder has to be made
    // first.
    std::filesystem::create_directories(std::filesystem::path(app.Ini()).parent_path());
    WriteBytes(app.Ini(), "[Grid]\nDefaultRowHeight=25\nDefaultColWidth=nonsense\n"
                          "[Styles]\nStandardFaceName=Serif\nStandardSize=11\n");

    auto fresh = std::make_unique<CGXGridParam>();
    MakeView(fresh.get());
    EXPECT_EQ(fresh->GetProperties()->GetDefaultRowHeight(), 25);
    // The expected width comes from freshly made display properties, so the test does not depend
    // on the default's number.
    EXPECT_EQ(fresh->GetProperties()->GetDefaultColWidth(), CGXDisplayProperties().GetDefaultColWidth())
        << "a value that is no number is not taken";
    const CGXFont& font = fresh->GetBaseStyles()->GetStandardStyle().GetFont();
    EXPECT_EQ(font.GetFaceName(), "Serif");
    EXPECT_EQ(font.GetSize(), 11);
    EXPECT_EQ(Window().GetDefaultRowSize(), 25);
    EXPECT_EQ(Window().GetDefaultCellFont().GetPointSize(), 11);
    // The second MakeView overwrites m_view, and TearDown destroys just the view found there, so
    // the first one has to go now.
    m_view->DestroyWindow();

    // A parameter object that is complete already keeps what it has.
    auto complete = std::make_unique<CGXGridParam>();
    // Completed before the view sees it, so the height of 25 and the Serif face in the file find
    // no new part to go into.
    complete->Initialize(TRUE);
    MakeView(complete.get());
    EXPECT_EQ(complete->GetProperties()->GetDefaultRowHeight(), CGXDisplayProperties().GetDefaultRowHeight());
    EXPECT_NE(complete->GetBaseStyles()->GetStandardStyle().GetFont().GetFaceName(), "Serif");
}

TEST_F(GridViewTest, WidthsAndHeightsOfTheKitShowInTheWindowWithoutChangesOfTheirOwn)
{
    CGXGridView* view = MakeView();
    Load(*view, 4, 3, {"1", "a much longer text than the others\tb", "c"});
    // Switched on after loading, so that m_calls holds just what the fit reports.
    view->EnableHints(TRUE);
    view->ResizeColWidthsToFit(CGXRange(0, 0, 4, 3));
    EXPECT_EQ(m_doc.m_calls, std::vector<BOOL>{TRUE}) << "the fit is one change";
    // Kit column 0 is the window's row label area, and kit columns 1 to 3 are window columns 0 to
    // 2.
    EXPECT_EQ(Window().GetRowLabelSize(), view->GetColWidth(0));
    for (ROWCOL col = 1; col <= 3; ++col)
        EXPECT_EQ(Window().GetColSize(static_cast<int>(col) - 1), view->GetColWidth(col)) << col;
    EXPECT_GT(view->GetColWidth(1), view->GetColWidth(2));

    // Kit row 0 is the column label area; kit rows 2 and 3 in the next call are window rows 1 and
    // 2.
    view->SetRowHeight(0, 0, 30);
    view->SetRowHeight(2, 3, 25);
    EXPECT_EQ(Window().GetColLabelSize(), 30);
    EXPECT_EQ(Window().GetRowSize(1), 25);
    EXPECT_EQ(Window().GetRowSize(2), 25);
    EXPECT_EQ(Window().GetRowSize(0), view->GetRowHeight(1));

    // The heights were set after the fit, yet the first undo takes back the fit and leaves the
    // rows at 25: row heights make no undo step here, and the second Undo finds nothing.
    EXPECT_TRUE(view->Undo()) << "the fit, as one step";
    EXPECT_EQ(Window().GetColSize(0), CGXDisplayProperties().GetDefaultColWidth());
    EXPECT_EQ(Window().GetRowLabelSize(), CGXDisplayProperties().GetDefaultColWidth());
    EXPECT_EQ(Window().GetRowSize(1), 25);
    EXPECT_FALSE(view->Undo());
}
