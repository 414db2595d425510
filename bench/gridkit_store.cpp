// Stores 10,000,000 short cells in a grid as a load does — update lock set, undo recording off, row by row,
// left to right — then reads them all back. Prints one "NAME VALUE UNIT" line per figure.

#include "platform/gridkit/GXGridCore.h"
#include "platform/gridkit/GXKitState.h"

#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdio>

namespace {
constexpr ROWCOL kRows = 1000000;
constexpr ROWCOL kFields = 9; // with the row header, 10 cells a row

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double PeakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

// A short field text such as "r12345c7".
const char* FieldText(char* buffer, ROWCOL row, ROWCOL col)
{
    char* at = buffer;
    *at++ = 'r';
    // to_chars writes no closing null; stopping at buffer + 30 leaves room for it in the caller's
    // 32 bytes. Row 1000000, column 9 gives "r1000000c9".
    at = std::to_chars(at, buffer + 30, row).ptr;
    *at++ = 'c';
    at = std::to_chars(at, buffer + 30, col).ptr;
    *at = '\0';
    // The text lives in the caller's buffer, so it lasts only until the next call with that
    // buffer.
    return buffer;
}
} // namespace

int main()
{
    GXInit(1536, 0, 0);
    {
        // The inner block destroys the grid before GXTerminate shuts the kit down.
        CGXGridCore grid;
        grid.OnGridInitialUpdate();
        // Taken before any cell is stored, as the peak never falls again and could not be read
        // later.
        const double baseRss = PeakRssMegabytes();

        // The store time includes sizing the grid and formatting the texts, not just the
        // SetValueRange calls.
        const auto storeStart = std::chrono::steady_clock::now();
        grid.GetParam()->EnableUndo(FALSE);
        grid.LockUpdate(TRUE);
        // Both counts are one more than the last index filled, so row 1000000 and column 9 lie
        // inside the grid.
        grid.SetRowCount(kRows + 1);
        grid.SetColCount(kFields + 1);
        char buffer[32];
        std::size_t bytes = 0;
        for (ROWCOL row = 1; row <= kRows; ++row) {
            char number[16];
            *std::to_chars(number, number + 15, row).ptr = '\0';
            grid.SetValueRange(CGXRange(row, 0), number);
            for (ROWCOL col = 1; col <= kFields; ++col) {
                const char* text = FieldText(buffer, row, col);
                grid.SetValueRange(CGXRange(row, col), text);
                // Row headers are left out here but included in the read below. Numbers 1 to
                // 1000000 have 5888896 digits in all, so a complete read gives 85888960 bytes
                // against 80000064 field bytes.
                bytes += std::char_traits<char>::length(text);
            }
        }
        grid.LockUpdate(FALSE);
        grid.GetParam()->EnableUndo(TRUE);
        const double storeSeconds = Seconds(storeStart);
        // Counts the header too: 1000000 rows of 10 cells.
        const std::size_t cells = std::size_t{kRows} * (kFields + 1);

        const auto readStart = std::chrono::steady_clock::now();
        std::size_t readBytes = 0;
        for (ROWCOL row = 1; row <= kRows; ++row) {
            for (ROWCOL col = 0; col <= kFields; ++col)
                readBytes += static_cast<std::size_t>(grid.GetValueRowCol(row, col).GetLength());
        }
        const double readSeconds = Seconds(readStart);

        const double storeMegabytes =
            static_cast<double>(grid.GetParam()->GetCellStore()->GetMemoryUsage()) / 1048576.0;
        std::printf("cells_stored %zu cells\n", cells);
        std::printf("field_bytes %zu bytes\n", bytes);
        std::printf("bytes_read %zu bytes\n", readBytes);
        std::printf("store_time %.3f s\n", storeSeconds);
        // One second over 10000000 cells would print as 100 ns.
        std::printf("store_per_cell %.1f ns\n", storeSeconds * 1e9 / static_cast<double>(cells));
        std::printf("read_time %.3f s\n", readSeconds);
        std::printf("read_per_cell %.1f ns\n", readSeconds * 1e9 / static_cast<double>(cells));
        std::printf("cell_store_memory %.1f MB\n", storeMegabytes);
        std::printf("store_bytes_per_cell %.2f bytes\n",
                    storeMegabytes * 1048576.0 / static_cast<double>(cells));
        std::printf("rss_before_load %.1f MB\n", baseRss);
        std::printf("peak_rss %.1f MB\n", PeakRssMegabytes());
    }
    GXTerminate(nullptr);
    return 0;
}
