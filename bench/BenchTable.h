/*
 * Builds a table in memory and writes it out byte for byte. MakeTable draws from a generator with
 * a fixed seed, so one build gives the same bytes for the same counts in each run, and timings
 * stay comparable.
 */
#pragma once
// Generated tables for the benchmarks: lines of tab-separated fields of varied text, numbers and empty
// fields, with CR LF line ends.

#include <cstdint>
#include <fstream>
#include <string>

inline std::string MakeTable(std::size_t lines, int fields)
{
    static const char* const words[] = {"alpha beta", "Brackenhale", "gridline", "tabulator", "value",
                                        "Zürich", "x", "note to self", "résumé", "description"};
    std::string bytes;
    bytes.reserve(lines * static_cast<std::size_t>(fields) * 8);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so the lowest 8 are dropped, leaving
        // values up to 16777215.
        return seed >> 8;
    };
    for (std::size_t line = 0; line < lines; ++line) {
        for (int field = 0; field < fields; ++field) {
            if (field > 0)
                bytes += '\t';
            switch (next() % 6) {
            case 0:
            case 1:
                bytes += std::to_string(1000000 + next() % 9000000);
                break;
            case 2:
            case 3:
                bytes += words[next() % (sizeof words / sizeof *words)];
                break;
            case 4:
                // Starting at 10 keeps two digits after the point: draws of 42 and 5 give "42.15".
                bytes += std::to_string(next() % 10000) + "." + std::to_string(10 + next() % 90);
                break;
            default:
                break; // an empty field
            }
        }
        bytes += "\r\n";
    }
    return bytes;
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode leaves CR LF untouched, and the temporary stream closes as the statement ends.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
