// Modal dialogs made from their templates, with data exchange, range checks and up-down controls, on the
// Set Frozen Cells and About templates. Every modal run is worked by a DialogScript.

#include "platform/framework/Dialog.h"
#include "platform/framework/DialogTemplate.h"
#include "platform/framework/UpDownControl.h"
#include "resources/Resource.h"
#include "support/DialogScript.h"
#include "support/EventLoop.h"
#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

const std::string kNotAnInteger = "Please enter an integer.";
// The limits named here are the ones FrozenCellsForm passes to DDV_MinMaxInt, so the two have to
// change together.
const std::string kOutOfRange = "Please enter an integer between 0 and 100.";

// The Set Frozen Cells exchange: columns first, each checked against 0 to 100.
class FrozenCellsForm : public CDialog
{
public:
    // Rows come first in the parameters though the columns are declared first: FrozenCellsForm(5,
    // 0) means five rows and no columns.
    FrozenCellsForm(int rows, int cols) : CDialog(IDD_FROZEN_CELLS), m_nFrozenCols(cols), m_nFrozenRows(rows)
    {
    }

    int m_nFrozenCols;
    int m_nFrozenRows;

protected:
    // The same routine runs in both directions: on opening it puts the members into the edits, and
    // on OK it reads them back. DDV_MinMaxInt is given no control id, so it has to follow the
    // DDX_Text of its own edit for a failure to be reported on that edit.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_FROZEN_COLS, m_nFrozenCols);
        DDV_MinMaxInt(pDX, m_nFrozenCols, 0, 100);
        DDX_Text(pDX, IDC_FROZEN_ROWS, m_nFrozenRows);
        DDV_MinMaxInt(pDX, m_nFrozenRows, 0, 100);
    }
};

// A dialog without a window casts to null and counts as closed. So does one whose window still
// exists but whose modal state has ended, which lets a script ask right after pressing a button,
// while DoModal has yet to return.
bool IsOpen(CDialog& dialog)
{
    auto* window = dynamic_cast<wxDialog*>(dialog.m_hWnd);
    return window && window->IsModal();
}

// The focus is on the edit, with all of its text selected.
void ExpectFocusedAndSelected(CDialog& dialog, int nIDC)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.GetDlgItem(nIDC));
    // A fatal assertion leaves only this function, so the calling script carries on after it.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(wxWindow::FindFocus(), edit);
    long from = -1;
    long to = -1;
    edit->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    // For the text "101" the selection must run from 0 to 3. For an empty edit both ends are 0, so
    // there the focus check above is the one that tells something.
    EXPECT_EQ(to, edit->GetLastPosition());
}

TEST(FrozenCellsDialog, OpensShowingTheCounts)
{
    MessageBoxRecorder boxes;
    FrozenCellsForm form(1, 0);
    // DoModal does not return until the dialog ends, so the checks on the open dialog are handed
    // over beforehand as a script.
    DialogScript script([](CDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_ROWS), "1");
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_COLS), "0");
    });
    EXPECT_EQ(form.DoModal(), IDCANCEL) << "the script left it open";
    // If the script were never called, its expectations could not fail; the run count rules that
    // out.
    EXPECT_EQ(script.runs(), 1);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(FrozenCellsDialog, ShowsACountAboveTheRangeUnchangedAndUnchecked)
{
    MessageBoxRecorder boxes;
    // The exchange calls the range checks on opening too, and there they must let values pass: 150
    // and -3 reach the edits as they are and no message appears.
    FrozenCellsForm form(150, -3);
    DialogScript script([](CDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_ROWS), "150");
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_COLS), "-3");
    });
    form.DoModal();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(FrozenCellsDialog, OkWithIntegersInRangeEndsWithIdokAndTheValues)
{
    struct Case
    {
        std::string rows, cols;
        int frozenRows, frozenCols;
    };
    // Blanks, a plus sign and leading zeros are accepted and dropped, so "\t8\t" gives 8 and "007"
    // gives 7. The last row sits on both limits, which belong to the range.
    const Case cases[] = {
        {"3", "7", 3, 7},
        {" 7 ", "\t8\t", 7, 8},
        {"+5", "007", 5, 7},
        {"100", "0", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows + " / " + c.cols);
        // Recorder and form are new for each row, so values or messages from one row cannot
        // satisfy the next.
        MessageBoxRecorder boxes;
        FrozenCellsForm form(1, 0);
        DialogScript script([&](CDialog& dialog) {
            TypeInto(dialog, IDC_FROZEN_ROWS, c.rows);
            TypeInto(dialog, IDC_FROZEN_COLS, c.cols);
            PressButton(dialog, IDOK);
        });
        EXPECT_EQ(form.DoModal(), IDOK);
        EXPECT_EQ(form.m_nFrozenRows, c.frozenRows);
        EXPECT_EQ(form.m_nFrozenCols, c.frozenCols);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

struct BadEntry
{
    std::string text;
    std::string message;
};

// Whether the text is an integer is settled before its range: "-0" is refused as no integer, while
// "99999999999" is one and fails on the range. The two message strings are copied in here during
// start-up, so they must stay defined above this table.
const BadEntry kBadEntries[] = {
    {"", kNotAnInteger},    {"   ", kNotAnInteger},       {"abc", kNotAnInteger}, {"12a", kNotAnInteger},
    {"1 2", kNotAnInteger}, {"+0", kNotAnInteger},        {"-0", kNotAnInteger},  {"-1", kOutOfRange},
    {"101", kOutOfRange},   {"99999999999", kOutOfRange},
};

TEST(FrozenCellsDialog, ABadEntryIsReportedAndTheDialogStaysOpenOnIt)
{
    for (const int badEdit : {IDC_FROZEN_COLS, IDC_FROZEN_ROWS}) {
        for (const BadEntry& bad : kBadEntries) {
            SCOPED_TRACE(testing::Message() << badEdit << " \"" << bad.text << "\"");
            MessageBoxRecorder boxes;
            FrozenCellsForm form(1, 0);
            DialogScript script([&](CDialog& dialog) {
                TypeInto(dialog, IDC_FROZEN_ROWS, "4");
                TypeInto(dialog, IDC_FROZEN_COLS, "5");
                // Both edits hold good values by now, so overwriting one of them makes it the only
                // possible cause of the failure.
                TypeInto(dialog, badEdit, bad.text);
                PressButton(dialog, IDOK);
                EXPECT_TRUE(IsOpen(dialog));
                // The refused text stays as typed, so the user can correct it instead of starting
                // over.
                EXPECT_EQ(TextOf(dialog, badEdit), bad.text);
            });
            EXPECT_EQ(form.DoModal(), IDCANCEL);
            // The size is asserted before the element access below, which would read past the end
            // of an empty list.
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.texts()[0], bad.message);
            EXPECT_EQ(boxes.shown()[0].caption, "Parvane");
            EXPECT_EQ(boxes.shown()[0].type, MB_OK | MB_ICONEXCLAMATION);
        }
    }
}

TEST(FrozenCellsDialog, ColumnsAreCheckedBeforeRowsAndTheFirstFailureStops)
{
    MessageBoxRecorder boxes;
    FrozenCellsForm form(1, 0);
    DialogScript script([&](CDialog& dialog) {
        // Both edits are wrong in different ways, so the message tells which one was read first.
        // Only the range message for 200 appears, although "x" would fail too.
        TypeInto(dialog, IDC_FROZEN_ROWS, "x");
        TypeInto(dialog, IDC_FROZEN_COLS, "200");
        PressButton(dialog, IDOK);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kOutOfRange});

        // With the columns mended, the next press gets as far as the rows. Each failed press adds
        // one message, so the list grows from one to two and stays there after the good press.
        TypeInto(dialog, IDC_FROZEN_COLS, "2");
        PressButton(dialog, IDOK);
        EXPECT_EQ(boxes.texts(), (std::vector<std::string>{kOutOfRange, kNotAnInteger}));
        EXPECT_TRUE(IsOpen(dialog));

        TypeInto(dialog, IDC_FROZEN_ROWS, "9");
        PressButton(dialog, IDOK);
        EXPECT_FALSE(IsOpen(dialog));
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(form.m_nFrozenCols, 2);
    EXPECT_EQ(form.m_nFrozenRows, 9);
    EXPECT_EQ(boxes.shown().size(), 2u);
}

// Suites ending in "Focus" need the keyboard focus of the display, and run alone.
TEST(FrozenCellsDialogFocus, OpensWithTheFocusInTheRowsEdit)
{
    FrozenCellsForm form(1, 0);
    DialogScript script(
        [](CDialog& dialog) { EXPECT_EQ(wxWindow::FindFocus(), dialog.GetDlgItem(IDC_FROZEN_ROWS)); });
    form.DoModal();
    EXPECT_EQ(script.runs(), 1);
}

TEST(FrozenCellsDialogFocus, AFailedEditGetsTheFocusWithItsWholeTextSelected)
{
    MessageBoxRecorder boxes;
    FrozenCellsForm form(1, 0);
    DialogScript script([&](CDialog& dialog) {
        // Both entries are bad, and the focus goes to the columns because they are exchanged
        // first.
        TypeInto(dialog, IDC_FROZEN_ROWS, "12a");
        TypeInto(dialog, IDC_FROZEN_COLS, "101");
        PressButton(dialog, IDOK);
        ExpectFocusedAndSelected(dialog, IDC_FROZEN_COLS);

        // The blanks around 3 are accepted, so this press moves on to "12a" in the rows.
        TypeInto(dialog, IDC_FROZEN_COLS, " 3 ");
        PressButton(dialog, IDOK);
        ExpectFocusedAndSelected(dialog, IDC_FROZEN_ROWS);

        TypeInto(dialog, IDC_FROZEN_ROWS, "");
        // The rows edit still has the focus from the step before. Moving it away first makes the
        // next check prove that the failed exchange brings it back.
        dialog.GetDlgItem(IDC_FROZEN_COLS)->SetFocus();
        PressButton(dialog, IDOK);
        ExpectFocusedAndSelected(dialog, IDC_FROZEN_ROWS);
    });
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{kOutOfRange, kNotAnInteger, kNotAnInteger}));
}

TEST(FrozenCellsDialogFocus, ClickingMinusLowersTheNumberAndPlusRaisesIt)
{
    FrozenCellsForm form(5, 0);
    DialogScript script([](CDialog& dialog) {
        auto* spin = dynamic_cast<UpDownControl*>(dialog.GetDlgItem(IDC_SPIN_ROWS));
        ASSERT_NE(spin, nullptr);
        // Pending events are run first, so that the control's place on the screen is read once the
        // dialog has settled.
        RunEventsFor(100);
        // GTK draws the control as a "-" button on the left and a "+" button on the right.
        const wxRect buttons = spin->GetScreenRect();
        wxUIActionSimulator mouse;
        // The aim is the middle of each half. With a control 40 pixels wide at x 100, this click
        // lands at 110 and the second one at 130.
        mouse.MouseMove(buttons.x + buttons.width / 4, buttons.y + buttons.height / 2);
        mouse.MouseClick();
        // A simulated click comes back as an event from the display, so the result has to be
        // waited for. The wait is bounded, so a click that goes astray fails the test instead of
        // hanging it.
        EXPECT_TRUE(RunEventsUntil([&] { return TextOf(dialog, IDC_FROZEN_ROWS) == "4"; }, 2000))
            << TextOf(dialog, IDC_FROZEN_ROWS);
        mouse.MouseMove(buttons.x + buttons.width * 3 / 4, buttons.y + buttons.height / 2);
        mouse.MouseClick();
        EXPECT_TRUE(RunEventsUntil([&] { return TextOf(dialog, IDC_FROZEN_ROWS) == "5"; }, 2000))
            << TextOf(dialog, IDC_FROZEN_ROWS);
        EXPECT_EQ(wxWindow::FindFocus(), dialog.GetDlgItem(IDC_FROZEN_ROWS)) << "the keys stay with the edit";
    });
    form.DoModal();
    EXPECT_EQ(script.runs(), 1);
}

TEST(FrozenCellsDialog, CancelAndEscapeEndWithoutAnyExchange)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        MessageBoxRecorder boxes;
        FrozenCellsForm form(1, 0);
        DialogScript script([&](CDialog& dialog) {
            TypeInto(dialog, IDC_FROZEN_ROWS, "5");
            // This text would bring up a message if it were read, so the absence of boxes shows
            // that the exchange was skipped. The valid 5 in the rows must not reach its member
            // either.
            TypeInto(dialog, IDC_FROZEN_COLS, "abc");
            if (escape)
                PressKey(dialog, IDC_FROZEN_ROWS, WXK_ESCAPE);
            else
                PressButton(dialog, IDCANCEL);
            // A dialog the script leaves open also ends with IDCANCEL, so the result alone would
            // not show that the button or key did anything.
            EXPECT_FALSE(IsOpen(dialog));
        });
        EXPECT_EQ(form.DoModal(), IDCANCEL);
        EXPECT_EQ(form.m_nFrozenRows, 1);
        EXPECT_EQ(form.m_nFrozenCols, 0);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST(FrozenCellsDialog, EnterPressesTheDefaultButtonOrTheFocusedOne)
{
    // The same key gives two results depending on the focus. In the edit it presses the default OK
    // and 6 is stored; on the Cancel button it presses that button, and the member keeps its 1.
    FrozenCellsForm ok(1, 0);
    DialogScript okScript([](CDialog& dialog) {
        TypeInto(dialog, IDC_FROZEN_ROWS, "6");
        PressKey(dialog, IDC_FROZEN_ROWS, WXK_RETURN);
    });
    EXPECT_EQ(ok.DoModal(), IDOK);
    EXPECT_EQ(ok.m_nFrozenRows, 6);

    FrozenCellsForm cancel(1, 0);
    DialogScript cancelScript([](CDialog& dialog) {
        TypeInto(dialog, IDC_FROZEN_ROWS, "6");
        PressKey(dialog, IDCANCEL, WXK_RETURN);
    });
    EXPECT_EQ(cancel.DoModal(), IDCANCEL);
    EXPECT_EQ(cancel.m_nFrozenRows, 1);
}

TEST(FrozenCellsDialog, ClosingTheWindowIsCancel)
{
    FrozenCellsForm form(1, 0);
    DialogScript script([](CDialog& dialog) {
        TypeInto(dialog, IDC_FROZEN_ROWS, "6");
        // This goes through the window's close event instead of a button. The dialog has no close
        // box, but a window manager can still ask a window to close.
        dialog.m_hWnd->Close();
    });
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(form.m_nFrozenRows, 1);
}

TEST(FrozenCellsDialog, UpArrowsAndTheUpKeyLowerTheNumberAndStopAtZero)
{
    FrozenCellsForm form(1, 0);
    DialogScript script([](CDialog& dialog) {
        auto* spin = dynamic_cast<UpDownControl*>(dialog.GetDlgItem(IDC_SPIN_ROWS));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_ROWS), "1");
        // The direction is the reverse of a usual spin control: up means a smaller number, as when
        // moving up a list. From 1 the first step gives 0, and the second stays there instead of
        // wrapping round.
        spin->StepUp();
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_ROWS), "0");
        spin->StepUp();
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_ROWS), "0");

        // The step starts from what the edit holds, not from the control's last position: after 0,
        // typing 12 and stepping gives 11.
        TypeInto(dialog, IDC_FROZEN_ROWS, "12");
        PressKey(dialog, IDC_FROZEN_ROWS, WXK_UP);
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_ROWS), "11");
        EXPECT_TRUE(IsOpen(dialog)) << "the key only steps";
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_COLS), "0") << "each control serves its own edit";
    });
    form.DoModal();
}

TEST(FrozenCellsDialog, DownArrowsAndTheDownKeyRaiseTheNumberAndStopAtAHundred)
{
    // Starting at 99 lets the first step reach the upper limit and the second show that it holds.
    FrozenCellsForm form(1, 99);
    DialogScript script([](CDialog& dialog) {
        auto* spin = dynamic_cast<UpDownControl*>(dialog.GetDlgItem(IDC_SPIN_COLS));
        ASSERT_NE(spin, nullptr);
        spin->StepDown();
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_COLS), "100");
        spin->StepDown();
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_COLS), "100");

        // The leading blank is read as part of a valid number, and the step writes back a plain
        // "42".
        TypeInto(dialog, IDC_FROZEN_COLS, " 41");
        PressKey(dialog, IDC_FROZEN_COLS, WXK_DOWN);
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_COLS), "42");

        // From a number beyond the range the first step comes back into it.
        TypeInto(dialog, IDC_FROZEN_COLS, "150");
        // 150 is first brought to the limit of 100, and the step up then lowers that to 99.
        spin->StepUp();
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_COLS), "99");

        // Text that is no number leaves the position where it was.
        TypeInto(dialog, IDC_FROZEN_COLS, "abc");
        // The position is still 99 from the previous step, so raising it gives 100, which replaces
        // "abc" in the edit.
        spin->StepDown();
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_COLS), "100");
        EXPECT_EQ(TextOf(dialog, IDC_FROZEN_ROWS), "1");
    });
    form.DoModal();
}

TEST(FrozenCellsDialog, IsOwnedByTheMainWindowAndCentredOverIt)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(40, 30), wxSize(900, 700));
    frame->Show();
    // The application object is shared with the other tests, so its former top window is kept and
    // put back at the end.
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    // The form is given no parent, so its owner has to be found through the application's top
    // window.
    wxTheApp->SetTopWindow(frame);
    FrozenCellsForm form(1, 0);
    DialogScript script([frame](CDialog& dialog) {
        EXPECT_EQ(dialog.m_hWnd->GetParent(), frame);
        const wxPoint dialogCentre =
            dialog.m_hWnd->GetScreenRect().GetPosition() + dialog.m_hWnd->GetSize() / 2;
        const wxPoint frameCentre = frame->GetScreenRect().GetPosition() + frame->GetSize() / 2;
        // Halving in whole pixels rounds odd sizes down, so the two centres may differ slightly
        // even when the dialog is placed correctly.
        EXPECT_NEAR(dialogCentre.x, frameCentre.x, 2);
        EXPECT_NEAR(dialogCentre.y, frameCentre.y, 2);
    });
    form.DoModal();
    // The top window is put back before the frame goes, so the application is not left pointing at
    // a destroyed one. Destroy() is how wxWidgets disposes of a frame made with new.
    wxTheApp->SetTopWindow(previousTop);
    frame->Destroy();
}

// The dialog as the template makes it, without running it.
class FrozenCellsTemplate : public testing::Test
{
protected:
    void SetUp() override
    {
        m_template = AfxFindDialogTemplate(IDD_FROZEN_CELLS);
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(m_template, nullptr);
        m_dialog = AfxCreateDialog(*m_template, nullptr);
        ASSERT_NE(m_dialog, nullptr);
    }

    // Dialog units depend on the dialog's font, so the dialog under test converts them itself.
    // Expected rectangles written in pixels would hold for one font and display only.
    wxRect Pixels(short x, short y, short cx, short cy) const
    {
        return {m_dialog->ConvertDialogToPixels(wxPoint(x, y)),
                m_dialog->ConvertDialogToPixels(wxSize(cx, cy))};
    }

    // Only looked up, not owned; the dialog below is owned and goes away with the fixture.
    const DialogTemplate* m_template = nullptr;
    std::unique_ptr<wxDialog> m_dialog;
};

TEST_F(FrozenCellsTemplate, HasItsCaptionFontAndSizeAndNoCloseBox)
{
    EXPECT_EQ(m_dialog->GetTitle(), "Set Frozen Cells");
    EXPECT_EQ(m_dialog->GetFont().GetFaceName(), "Tahoma");
    EXPECT_EQ(m_dialog->GetFont().GetPointSize(), 8);
    // The template's size is that of the client area, so the caption comes on top of it.
    EXPECT_EQ(m_dialog->GetClientSize(), m_dialog->ConvertDialogToPixels(wxSize(243, 118)));
    EXPECT_TRUE(m_dialog->HasFlag(wxCAPTION));
    EXPECT_FALSE(m_dialog->HasFlag(wxCLOSE_BOX));
    EXPECT_FALSE(m_dialog->HasFlag(wxSYSTEM_MENU));
    EXPECT_FALSE(m_dialog->HasFlag(wxRESIZE_BORDER));
}

TEST_F(FrozenCellsTemplate, MakesTheControlsInTemplateOrder)
{
    struct Expected
    {
        // A reference, because type_info objects cannot be copied; those named by typeid live as
        // long as the program.
        const std::type_info& type;
        int id; // wxID_ANY: a static without an id of its own
        const char* label;
    };
    // The order is part of the check: it sets the default tab order, and each up-down control
    // works on the edit just before it. A null label means that the text is not compared.
    const Expected expected[] = {
        {typeid(wxStaticText), wxID_ANY, nullptr},
        {typeid(wxStaticText), wxID_ANY, "Frozen Rows:"},
        {typeid(wxTextCtrl), 1000, nullptr},
        {typeid(UpDownControl), 1002, nullptr},
        {typeid(wxStaticText), wxID_ANY, "Frozen Columns:"},
        {typeid(wxTextCtrl), 1001, nullptr},
        {typeid(UpDownControl), 1003, nullptr},
        {typeid(wxStaticText), wxID_ANY, nullptr},
        {typeid(wxButton), 1, "OK"},
        {typeid(wxButton), 2, "Cancel"},
    };
    const wxWindowList& children = m_dialog->GetChildren();
    // The loop below takes one expected entry for each child, so a surplus child would run past
    // the end of the array.
    ASSERT_EQ(children.size(), std::size(expected));
    std::size_t i = 0;
    for (wxWindow* child : children) {
        const Expected& want = expected[i++];
        SCOPED_TRACE(i);
        // On a dereferenced pointer typeid gives the exact class, so a derived control would fail
        // here where a dynamic_cast would let it through.
        EXPECT_EQ(typeid(*child), want.type);
        if (want.id != wxID_ANY) {
            EXPECT_EQ(child->GetId(), want.id);
        }
        if (want.label) {
            EXPECT_EQ(child->GetLabel(), want.label);
        }
    }
    EXPECT_EQ(m_dialog->GetDefaultItem(), m_dialog->FindWindow(1));
}

TEST_F(FrozenCellsTemplate, PlacesTheControlsAtTheirDialogUnits)
{
    const std::vector<std::pair<int, wxRect>> placed = {
        {1, Pixels(186, 7, 50, 14)},
        {2, Pixels(186, 24, 50, 14)},
    };
    for (const auto& [id, rect] : placed)
        EXPECT_EQ(m_dialog->FindWindow(id)->GetRect(), rect) << id;
    // The label has no id to search by, so it is reached by its place among the children: index 1,
    // after the first static.
    wxWindow* rowsLabel = *std::next(m_dialog->GetChildren().begin(), 1);
    EXPECT_EQ(rowsLabel->GetPosition(), Pixels(7, 9, 45, 8).GetPosition());
}

TEST_F(FrozenCellsTemplate, EachUpDownServesTheEditBeforeItAgainstItsRightEdge)
{
    for (const auto& [spinId, editId] : {std::pair{1002, 1000}, std::pair{1003, 1001}}) {
        SCOPED_TRACE(spinId);
        auto* spin = dynamic_cast<UpDownControl*>(m_dialog->FindWindow(spinId));
        auto* edit = dynamic_cast<wxTextCtrl*>(m_dialog->FindWindow(editId));
        ASSERT_NE(spin, nullptr);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(spin->GetBuddy(), edit);
        // Both edits are 40 units wide in the template, and the control takes the width of 11
        // units out of that. The subtraction is done in pixels, after each width has been
        // converted.
        const wxRect templateEdit = Pixels(67, editId == 1000 ? 7 : 24, 40, 14);
        const int spinWidth = m_dialog->ConvertDialogToPixels(wxSize(11, 14)).x;
        EXPECT_EQ(edit->GetRect(),
                  wxRect(templateEdit.x, templateEdit.y, templateEdit.width - spinWidth, templateEdit.height))
            << "the edit gives up the control's width";
        // GetRight() is the last column inside the rectangle, hence the one added: an edit at x
        // 100 that is 50 wide ends at 149, and the control starts at 150.
        EXPECT_EQ(spin->GetPosition(), wxPoint(edit->GetRect().GetRight() + 1, edit->GetPosition().y));
        EXPECT_EQ(spin->GetSize().y, edit->GetSize().y);
        EXPECT_FALSE(spin->AcceptsFocusFromKeyboard()) << "not a tab stop";
        EXPECT_TRUE(edit->AcceptsFocusFromKeyboard());
    }
}

TEST(AboutBoxFocus, OpensWithTheFocusOnOk)
{
    CDialog about(IDD_ABOUTBOX);
    DialogScript script([](CDialog& dialog) { EXPECT_EQ(wxWindow::FindFocus(), dialog.GetDlgItem(IDOK)); });
    about.DoModal();
    EXPECT_EQ(script.runs(), 1);
}

TEST(AboutBox, ShowsTheIconAndTheVersionAndHasNoCloseBox)
{
    CDialog about(IDD_ABOUTBOX);
    DialogScript script([](CDialog& dialog) {
        EXPECT_FALSE(dialog.m_hWnd->HasFlag(wxCLOSE_BOX));
        const std::string version = TextOf(dialog, IDC_VERSION);
        // Only the first line is compared. Without a line break find() gives npos, and substr()
        // then takes the whole text.
        EXPECT_EQ(version.substr(0, version.find('\n')), "Parvane Version 2.0");
        wxStaticBitmap* icon = nullptr;
        // The icon is found by its type among the children, not by an id.
        for (wxWindow* child : dialog.m_hWnd->GetChildren())
            if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child))
                icon = bitmap;
        ASSERT_NE(icon, nullptr);
        // The size is fixed in pixels, while the position follows the font through dialog units.
        EXPECT_EQ(icon->GetSize(), wxSize(32, 32));
        EXPECT_EQ(icon->GetPosition(), dialog.m_hWnd->ConvertDialogToPixels(wxPoint(15, 8)));
    });
    about.DoModal();
}

TEST(AboutBox, OkAndEnterEndWithIdokAndEscapeWithIdcancel)
{
    const std::vector<std::pair<std::function<void(CDialog&)>, int>> ways = {
        {[](CDialog& dialog) { PressButton(dialog, IDOK); }, IDOK},
        {[](CDialog& dialog) { PressKey(dialog, IDC_VERSION, WXK_RETURN); }, IDOK},
        {[](CDialog& dialog) { PressKey(dialog, IDOK, WXK_ESCAPE); }, IDCANCEL},
    };
    for (const auto& [way, result] : ways) {
        CDialog about(IDD_ABOUTBOX);
        DialogScript script([&](CDialog& dialog) {
            way(dialog);
            // This matters most for Escape: a dialog left open would also end with IDCANCEL, and
            // that row would pass without the key having worked.
            EXPECT_FALSE(IsOpen(dialog));
        });
        EXPECT_EQ(about.DoModal(), result);
    }
}

TEST(Dialogs, StaticsShowAmpersandsAsThemselvesOnlyWithoutPrefix)
{
    AfxRegisterDialogTemplate(
        0x7E01, {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                 0,
                 0,
                 100,
                 40,
                 "Test",
                 0,
                 nullptr,
                 {
                     {WC_STATIC, 10, "Salt && &Pepper", 5, 5, 90, 8, WS_CHILD | WS_VISIBLE},
                     {WC_STATIC, 11, "Fish & Chips", 5, 15, 90, 8, WS_CHILD | WS_VISIBLE | SS_NOPREFIX},
                 }});
    const std::unique_ptr<wxDialog> dialog = AfxCreateDialog(*AfxFindDialogTemplate(0x7E01), nullptr);
    ASSERT_NE(dialog, nullptr);
    // In a label "&&" stands for one ampersand and a single "&" marks the access key, so the mark
    // before Pepper disappears. With SS_NOPREFIX the single one is ordinary text and has to show.
    EXPECT_EQ(static_cast<wxControl*>(dialog->FindWindow(10))->GetLabelText(), "Salt & Pepper");
    EXPECT_EQ(static_cast<wxControl*>(dialog->FindWindow(11))->GetLabelText(), "Fish & Chips");
    EXPECT_TRUE(dialog->HasFlag(wxCLOSE_BOX)) << "a system menu gives the close box";
}

TEST(Dialogs, DoModalIsMinusOneWhenTheDialogCannotBeMade)
{
    // One control of an unknown class makes the whole dialog fail; it is not simply left out.
    AfxRegisterDialogTemplate(0x7E02, {WS_POPUP | WS_CAPTION,
                                       0,
                                       0,
                                       100,
                                       40,
                                       "Test",
                                       0,
                                       nullptr,
                                       {{"SysListView32", 10, "", 5, 5, 90, 30, WS_CHILD | WS_VISIBLE}}});
    // The script covers both attempts below, and its zero runs prove that neither got as far as
    // showing a window.
    DialogScript script([](CDialog&) { ADD_FAILURE() << "no dialog may show"; });
    // No template is registered under this id, so the lookup itself fails. The result of -1 cannot
    // be confused with IDOK or IDCANCEL.
    CDialog missing(0x7E03);
    EXPECT_EQ(missing.DoModal(), -1);
    CDialog unknownClass(0x7E02);
    EXPECT_EQ(unknownClass.DoModal(), -1);
    EXPECT_EQ(script.runs(), 0);
}

} // namespace
