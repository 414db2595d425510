// Reads a generated table into a document's lines and writes it back, with no grid: the file layer alone.
// Prints `NAME VALUE UNIT` lines.

#include "BenchTable.h"
#include "document/Doc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Sorts its own copy, leaving the caller's order alone. Five runs give index 2, the middle one; an
// even count gives the upper of the two middle values. The list must not be empty.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const std::size_t lines = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const auto dir = std::filesystem::temp_directory_path() / "parvane-bench";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "read.txt").string();
    const std::string bytes = MakeTable(lines, 10);
    WriteFile(path, bytes);

    std::vector<double> reads, writes, wc;
    for (int run = 0; run < 5; ++run) {
        // Each run needs a new document: OnOpenDocument appends to the lines already held, so a
        // reused one would hold the table twice on the second run.
        CDoc doc;
        auto start = std::chrono::steady_clock::now();
        doc.OnOpenDocument(path.c_str());
        reads.push_back(Seconds(start));
        start = std::chrono::steady_clock::now();
        // No grid view is attached, so the save writes the lines just read.
        doc.OnSaveDocument((dir / "written.txt").c_str());
        writes.push_back(Seconds(start));
        start = std::chrono::steady_clock::now();
        // This time includes starting a shell and wc, which weighs most on small tables.
        const std::string command = "wc -l " + path + " >/dev/null";
        if (std::system(command.c_str()) != 0)
            return 1;
        wc.push_back(Seconds(start));
    }
    rusage usage{};
    // The peak covers the whole process, including the generated table, which stays in memory
    // throughout.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("file_size.%zu %.1f MB\n", lines, static_cast<double>(bytes.size()) / 1e6);
    std::printf("read_lines.%zu %.3f s\n", lines, Median(reads));
    std::printf("write_lines.%zu %.3f s\n", lines, Median(writes));
    std::printf("wc_l.%zu %.3f s\n", lines, Median(wc));
    std::printf("peak_rss.%zu %ld MB\n", lines, usage.ru_maxrss / 1024);
    std::filesystem::remove_all(dir);
    return 0;
}
