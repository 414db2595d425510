#pragma once
// Catches everything wx logs while it is the active target (wx would show errors in message boxes).

#include <wx/log.h>

#include <vector>

class RecordingLog : public wxLog
{
public:
    RecordingLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~RecordingLog() override { wxLog::SetActiveTarget(m_previous); }
    RecordingLog(const RecordingLog&) = delete;
    RecordingLog& operator=(const RecordingLog&) = delete;

    std::vector<wxString> messages;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { messages.push_back(message); }

private:
    wxLog* m_previous;
};
