#pragma once
// Records every Open and Save As dialog shown while it lives and answers each with the next scripted
// choice: a path (IDOK) or, when the script holds an empty one or has run out, IDCANCEL. No test waits on
// the dialog.

#include "platform/framework/FileDialog.h"

#include <deque>
#include <string>
#include <vector>

class FileDialogRecorder
{
public:
    struct Shown
    {
        bool open; // the Open dialog, else Save As
        std::string title;
        std::string filter;
        std::string proposed; // the name it was opened with
    };

    explicit FileDialogRecorder(std::deque<std::string> choices = {});
    ~FileDialogRecorder();
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    const std::vector<Shown>& shown() const { return m_shown; }

private:
    std::deque<std::string> m_choices;
    std::vector<Shown> m_shown;
    FileDialogHook m_previous;
};
