/*
 * Runs a separate probe program through the shell in a chosen mode and compares its whole standard
 * output and its exit code with the expected ones, so that starting, looping and exiting can be
 * checked without ending the test process itself.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ProbeResult
{
    std::string output;
    int exitCode;
};

// The arguments go into the shell command as they are, so the caller does the quoting: '/data/a
// b.tsv' in single quotes arrives as one argument.
ProbeResult RunProbe(const std::string& mode, const std::string& arguments)
{
    // Has to outlive the probe; pclose waits for the process to end before this folder goes.
    TempDir config;
    const std::string command = "XDG_CONFIG_HOME='" + config.path().string() + "' PROBE_MODE=" + mode + " '" +
                                PARVANE_HOST_PROBE + "' " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {"", -1};
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = ::pclose(pipe);
    // A probe killed by a signal gives -1, which cannot pass for the expected 7.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

} // namespace

TEST(EntryPoint, FailedStartDestroysTheMainWindowThenExits)
{
    const ProbeResult result = RunProbe("fail", "");
    EXPECT_EQ(result.output, "name Parvane\n"
                             "arguments \n"
                             "main window destroyed\n"
                             "exit\n");
    EXPECT_EQ(result.exitCode, 7);
}

TEST(EntryPoint, RunsTheLoopReportsExceptionsAndExitsWithTheMainWindow)
{
    const ProbeResult result = RunProbe("run", "/p '/data/a b.tsv' -x");
    EXPECT_EQ(result.output, "name Parvane\n"
                             "arguments [/p][/data/a b.tsv][-x]\n"
                             "run\n"
                             "message Out of memory.\n"
                             "closing\n"
                             "main window destroyed\n"
                             "exit\n");
    EXPECT_EQ(result.exitCode, 7);
}
