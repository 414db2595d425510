// Fuzzes the file path: arbitrary bytes are opened as a document, saved, and opened again. The second
// open must give exactly what the saved lines held, and nothing may crash or leak.

#include "FuzzFolder.h"
#include "document/Doc.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDir.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const FuzzFolder g_folder;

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
    const std::string input = g_folder / "input.txt";
    const std::string output = g_folder / "output.txt";
    WriteBytes(input, std::string_view(reinterpret_cast<const char*>(data), size));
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
