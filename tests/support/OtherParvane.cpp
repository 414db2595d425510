/*
 * Runs a helper program as a child process and talks to it over two pipes. The constructor passes
 * the mode, the path and, for writing, the bytes as arguments and keeps the child's first line as
 * the report. LetGo closes the child's input, expects the line "done" and collects the exit
 * status. The destructor calls LetGo too, which does nothing once m_pid is -1.
 */
#include "OtherParvane.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Long enough for a loaded machine, short enough that a child that never answers fails the test.
constexpr int kAnswerTimeoutMs = 20000;

} // namespace

OtherParvane::OtherParvane(Mode mode, const std::string& path, const std::string& bytes)
{
    int toChild[2];
    int fromChild[2];
    // O_CLOEXEC keeps these descriptors out of the child; only the copies made by dup2 stay open
    // there. Otherwise the child would hold the writing end of its own input and never see it
    // close.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

    std::string program = PARVANE_OTHER_PARVANE;
    std::string modeArg = mode == Mode::reading ? "read" : "write";
    std::string pathArg = path;
    std::string bytesArg = bytes;
    // For reading, the null in fourth place ends the list, so the child gets no bytes argument.
    char* argv[] = {program.data(), modeArg.data(), pathArg.data(), mode == Mode::writing ? bytesArg.data() : nullptr,
                    nullptr};
    const int spawned = ::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    m_toChild = toChild[1];
    m_fromChild = fromChild[0];
    if (spawned != 0) {
        m_pid = -1;
        m_report = "could not start " + program;
        return;
    }
    m_report = ReadLine();
}

OtherParvane::~OtherParvane()
{
    LetGo();
}

std::string OtherParvane::ReadLine()
{
    std::string line;
    for (char c;;) {
        pollfd ready{m_fromChild, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kAnswerTimeoutMs);
        if (polled < 0 && errno == EINTR)
            continue;
        // The suffix also keeps a "done" without its line feed from counting as an answer.
        if (polled <= 0)
            return line + " (no answer)";
        const ssize_t got = ::read(m_fromChild, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || c == '\n')
            return line;
        line += c;
    }
}

bool OtherParvane::LetGo()
{
    if (m_pid < 0)
        return false;
    ::close(m_toChild);
    m_toChild = -1;
    const bool closedWell = holding() && ReadLine() == "done";
    if (!closedWell)
        ::kill(m_pid, SIGKILL); // one that hangs must not hold the test
    int status = 0;
    // A signal can interrupt the wait; without the retry the child could stay behind as a zombie.
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    ::close(m_fromChild);
    m_fromChild = -1;
    return closedWell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
