// Another Parvane as far as one file goes: a process of its own that holds the file through the framework's
// text file, as the program does while it reads or writes it, until its standard input closes.
//
//   other_parvane read PATH          reads the file whole, then holds it
//   other_parvane write PATH BYTES   opens the file for writing and writes BYTES; they reach the file
//                                    when it lets go, as a save's do when its file closes
//
// Prints "holding" once the file is its own, and "done" after letting go; an error's standard message
// instead, with the exit code 1.

#include "platform/framework/FileException.h"
#include "platform/framework/StdioFile.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void WaitForStdinToClose()
{
    char ignored[64];
    while (::read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 2 ? argv[1] : "";
    if ((mode != "read" && mode != "write") || (mode == "write" && argc != 4)) {
        std::fprintf(stderr, "usage: %s read PATH | write PATH BYTES\n", argv[0]);
        return 2;
    }
    try {
        if (mode == "read") {
            CStdioFile file(argv[2], CFile::modeRead);
            CString line;
            while (file.ReadString(line)) {
            }
            Say("holding");
            WaitForStdinToClose();
            file.Close();
        } else {
            CStdioFile file(argv[2], CFile::modeCreate | CFile::modeWrite);
            file.WriteString(argv[3]);
            Say("holding");
            WaitForStdinToClose();
            file.Close();
        }
    } catch (CFileException* e) {
        Say(e->GetErrorMessage().str());
        e->Delete();
        return 1;
    }
    Say("done");
    return 0;
}
