#pragma once
// Records every message box shown while it lives and answers each with the next scripted answer (IDOK
// when the script has run out), so that no test waits on a modal window.

#include "platform/framework/MessageBox.h"

#include <deque>
#include <vector>

class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(std::deque<int> answers = {});
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<MessageBoxRequest>& shown() const { return m_shown; }
    // The texts shown, in order.
    std::vector<std::string> texts() const;

private:
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_shown;
    MessageBoxHook m_previous;
};
