/*
 * Swaps in a file dialog hook that notes each dialog's state and then answers from a queue; the
 * destructor puts the earlier hook back.
 */
#include "FileDialogRecorder.h"

FileDialogRecorder::FileDialogRecorder(std::deque<std::string> choices) : m_choices(std::move(choices))
{
    m_previous = AfxSetFileDialogHook([this](CFileDialog& dialog) {
        // Recorded before the answer, because a choice overwrites m_strFileName below.
        m_shown.push_back({dialog.m_bOpenFileDialog != FALSE, dialog.m_strTitle.str(),
                           dialog.m_strFilter.str(), dialog.m_strFileName.str()});
        if (m_choices.empty())
            return IDCANCEL;
        const std::string choice = m_choices.front();
        m_choices.pop_front();
        if (choice.empty())
            return IDCANCEL;
        dialog.m_strFileName = CString(choice);
        return IDOK;
    });
}

FileDialogRecorder::~FileDialogRecorder()
{
    AfxSetFileDialogHook(std::move(m_previous));
}
