// Fuzzes the file path: arbitrary bytes are opened as a document, saved, and opened again. The second
// open must give exactly what the saved lines held, and nothing may crash or leak.

#include "document/Doc.h"
#include "support/MessageBoxRecorder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Folder()
{
    static const std::string folder = [] {
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/parvane-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

std::vector<std::string> Lines(const CDoc& doc)
{
    std::vector<std::string> lines;
    for (std::string_view line : doc.m_lines)
        lines.emplace_back(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = Folder() + "/input.txt";
    const std::string output = Folder() + "/output.txt";
    std::ofstream(input, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    MessageBoxRecorder boxes;

    CDoc first;
    if (!first.OnOpenDocument(input.c_str()))
        std::abort();
    const std::vector<std::string> read = Lines(first);

    // What a save writes: every line followed by a line feed, which the file turns into CR LF.
    CDoc saver;
    for (const std::string& line : read)
        saver.m_lines.AddTail(CString(line + "\n"));
    if (!saver.OnSaveDocument(output.c_str()))
        std::abort();

    CDoc second;
    if (!second.OnOpenDocument(output.c_str()))
        std::abort();
    if (Lines(second) != read || !boxes.shown().empty())
        std::abort();
    return 0;
}
