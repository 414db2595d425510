/*
 * Keeps dialog templates by number and builds hidden wx dialogs from them. AfxCreateDialog makes
 * the window, sets its font and client size, and hands the entries one by one to CreateControl,
 * which picks a wx class by window class name and leaves statics to CreateStatic. The controls are
 * children of the dialog, so giving up midway frees those already made along with it. The order of
 * creation sets the tab order and also decides which control an up-down is attached to.
 */
#include "DialogTemplate.h"

#include "IconResource.h"
#include "ResourceTable.h"
#include "TextCodec.h"
#include "UpDownControl.h"
#include "Wnd.h"
#include "WxIds.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/iconbndl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <strings.h>

namespace {

wxWindow* CreateStatic(wxDialog* dialog, const DialogControl& control, const wxRect& rect)
{
    const int id = AfxWxIdFromControl(control.id);
    // The low bits hold one type value and the flags lie above them: SS_ICON with SS_NOPREFIX is
    // 0x0083, which masks to 0x0003 and is still an icon.
    if ((control.style & SS_TYPEMASK) == SS_ICON) {
        // An icon static takes the size of its icon.
        const wxIcon icon =
            AfxLoadIconBundle(control.imageId).GetIcon(wxSize(32, 32), wxIconBundle::FALLBACK_NEAREST_LARGER);
        return new wxStaticBitmap(dialog, id, icon, rect.GetPosition());
    }
    auto* text =
        new wxStaticText(dialog, id, wxString(), rect.GetPosition(), rect.GetSize(), wxST_NO_AUTORESIZE);
    const wxString label = AfxDecodeText(control.text ? control.text : "");
    // SetLabel reads "&" as the mark of a shortcut letter, while SetLabelText shows it as it
    // stands, so "R&D" keeps its ampersand just with SS_NOPREFIX.
    if (control.style & SS_NOPREFIX)
        text->SetLabelText(label);
    else
        text->SetLabel(label);
    // Wrap breaks the label present at the time of the call, so it has to follow the label.
    text->Wrap(rect.width);
    return text;
}

wxWindow* CreateControl(wxDialog* dialog, const DialogControl& control, wxWindow* previous)
{
    const wxRect rect(dialog->ConvertDialogToPixels(wxPoint(control.x, control.y)),
                      dialog->ConvertDialogToPixels(wxSize(control.cx, control.cy)));
    const int id = AfxWxIdFromControl(control.id);
    const wxString text = AfxDecodeText(control.text ? control.text : "");
    if (control.IsClass(WC_BUTTON)) {
        auto* button = new wxButton(dialog, id, text, rect.GetPosition(), rect.GetSize());
        if ((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            button->SetDefault();
        return button;
    }
    if (control.IsClass(WC_EDIT))
        return new wxTextCtrl(dialog, id, text, rect.GetPosition(), rect.GetSize(),
                              (control.style & WS_BORDER) ? 0 : wxBORDER_NONE);
    if (control.IsClass(WC_STATIC))
        return CreateStatic(dialog, control, rect);
    // With UDS_AUTOBUDDY the buddy is the entry directly before this one in the template, or null
    // when the up-down comes first.
    if (control.IsClass(UPDOWN_CLASS))
        return new UpDownControl(dialog, id, rect, (control.style & UDS_AUTOBUDDY) ? previous : nullptr,
                                 control.style);
    // Null makes AfxCreateDialog drop the whole dialog, and CDialog::DoModal then returns -1.
    return nullptr;
}

} // namespace

bool DialogControl::IsClass(const char* className) const
{
    return ::strcasecmp(windowClass, className) == 0;
}

void AfxRegisterDialogTemplate(UINT nID, DialogTemplate dialog)
{
    AfxResourceTable<DialogTemplate>().Register(nID, std::move(dialog));
}

const DialogTemplate* AfxFindDialogTemplate(UINT nID)
{
    return AfxResourceTable<DialogTemplate>().Find(nID);
}

std::unique_ptr<wxDialog> AfxCreateDialog(const DialogTemplate& dialog, wxWindow* owner)
{
    auto window =
        std::make_unique<wxDialog>(owner, wxID_ANY, AfxDecodeText(dialog.caption ? dialog.caption : ""),
                                   wxDefaultPosition, wxDefaultSize, AfxToolkitWindowStyle(dialog.style));
    // Dialog units follow the dialog's font, so it comes first.
    if (dialog.style & DS_SETFONT)
        window->SetFont(wxFont(wxFontInfo(dialog.pointSize).FaceName(dialog.faceName)));
    // The template's size covers the area inside the caption and borders, hence the client size.
    window->SetClientSize(window->ConvertDialogToPixels(wxSize(dialog.cx, dialog.cy)));

    wxWindow* previous = nullptr;
    for (const DialogControl& control : dialog.controls) {
        wxWindow* created = CreateControl(window.get(), control, previous);
        if (!created)
            return nullptr; // a window class that the framework cannot make
        if (!(control.style & WS_VISIBLE))
            created->Hide();
        if (control.style & WS_DISABLED)
            created->Disable();
        // Hidden and disabled controls count as well, so a template must keep an up-down right
        // behind its buddy.
        previous = created;
    }
    return window;
}
