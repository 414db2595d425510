/*
 * Replaces the message box hook for the object's lifetime, stores each request and takes the
 * answers from the front of a queue.
 */
#include "MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder(std::deque<int> answers) : m_answers(std::move(answers))
{
    m_previous = AfxSetMessageBoxHook([this](const MessageBoxRequest& request) {
        m_shown.push_back(request);
        if (m_answers.empty())
            return IDOK;
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // Has to happen before the object goes, because the installed lambda points to it.
    AfxSetMessageBoxHook(std::move(m_previous));
}

std::vector<std::string> MessageBoxRecorder::texts() const
{
    std::vector<std::string> texts;
    for (const auto& request : m_shown)
        texts.push_back(request.text.str());
    return texts;
}
