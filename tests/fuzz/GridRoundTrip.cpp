// Fuzzes the file path through the grid: arbitrary bytes are opened as a document and loaded into a grid
// view, the grid is saved, and the saved file is opened into a second grid view. The first grid must hold
// the file's lines field by field, the save must write them as the format says, the second grid must equal
// the first, and saving that one again must write the same bytes. Nothing may crash or leak.
//
// The views have no window: loading, copying back and the column fit are the grid's own work, and a
// wxGrid for every input would cost more than the rest of the run. The column fit measures text, so the
// toolkit is started once, on a display (Xvfb under scripts/test).

#include "FuzzFolder.h"
#include "document/Doc.h"
#include "gridview/GridView.h"
#include "platform/framework/ProcessSetup.h"
#include "platform/gridkit/GXKitState.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDir.h"

#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Grid = std::vector<std::vector<std::string>>;

const FuzzFolder g_folder;

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "grid round trip: %s\n", what);
    std::abort();
}

std::vector<std::string> Lines(const CDoc& doc)
{
    std::vector<std::string> lines;
    for (std::string_view line : doc.m_lines)
        lines.emplace_back(line);
    return lines;
}

// What a load of the lines gives, worked out without the grid: a row per line and a column per field of
// the widest line, each plus the spare one; every row but the spare one numbered in its header.
Grid ExpectedGrid(const std::vector<std::string>& lines)
{
    std::vector<std::vector<std::string>> fields;
    std::size_t widest = 0;
    for (const std::string& line : lines) {
        auto& split = fields.emplace_back();
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            split.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        widest = std::max(widest, split.size());
    }
    Grid grid(lines.size() + 2, std::vector<std::string>(widest + 2));
    for (std::size_t r = 1; r <= lines.size(); ++r) {
        grid[r][0] = std::to_string(r);
        std::copy(fields[r - 1].begin(), fields[r - 1].end(), grid[r].begin() + 1);
    }
    return grid;
}

// What a save of the grid writes: every row but the header and the last, its cells but the header and the
// last joined by tabs, each line ended by CR LF.
std::string ExpectedBytes(const Grid& grid)
{
    std::string bytes;
    for (std::size_t r = 1; r + 1 < grid.size(); ++r) {
        for (std::size_t j = 1; j + 1 < grid[r].size(); ++j) {
            if (j > 1)
                bytes += '\t';
            bytes += grid[r][j];
        }
        bytes += "\r\n";
    }
    return bytes;
}

// The values of rows 0 to the row count and columns 0 to the column count, as the grid holds them.
Grid Cells(CGridView& view)
{
    Grid cells;
    for (ROWCOL r = 0; r <= view.GetRowCount(); ++r) {
        auto& row = cells.emplace_back();
        for (ROWCOL c = 0; c <= view.GetColCount(); ++c)
            row.push_back(view.GetValueRowCol(r, c).str());
    }
    return cells;
}

// A document opened from the file and shown in a grid view, as the framework opens one: the view joins the
// document, then gets its initial update, which loads the lines into the grid.
class OpenTable
{
public:
    explicit OpenTable(const std::string& path)
    {
        Require(m_doc.OnOpenDocument(path.c_str()) != FALSE, "the open failed");
        m_lines = Lines(m_doc);
        m_doc.AddView(&m_view);
        m_view.OnInitialUpdate();
    }

    // The bytes a save of the document writes to the file.
    std::string Save(const std::string& path)
    {
        Require(m_doc.OnSaveDocument(path.c_str()) != FALSE, "the save failed");
        return ReadBytes(path);
    }

    const std::vector<std::string>& lines() const { return m_lines; }
    CGridView& view() { return m_view; }

private:
    CDoc m_doc;
    CGridView m_view; // after the document: it leaves the document before the document goes
    std::vector<std::string> m_lines;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv)
{
    // The toolkit sees only the program's name: libFuzzer's options are not for its command line.
    static int toolkitArgc = 1;
    static char* toolkitArgv[] = {(*argv)[0], nullptr};
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
        std::fprintf(stderr, "wx assertion at %s:%d: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
                     static_cast<const char*>(cond.utf8_str()), static_cast<const char*>(msg.utf8_str()));
        std::abort();
    });
    AfxPrepareProcess();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "grid round trip: the toolkit did not start (no display?)\n");
        std::exit(2);
    }
    GXInit(1536, nullptr, nullptr);
    GXSetGridLineDefaults(1, 2, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = g_folder / "input.txt";
    const std::string saved = g_folder / "saved.txt";
    const std::string savedAgain = g_folder / "saved-again.txt";
    WriteBytes(input, std::string_view(reinterpret_cast<const char*>(data), size));
    MessageBoxRecorder boxes;

    OpenTable first(input);
    const Grid grid = Cells(first.view());
    Require(grid == ExpectedGrid(first.lines()), "the grid does not hold the file's lines");
    const std::string bytes = first.Save(saved);
    Require(bytes == ExpectedBytes(grid), "the save did not write the grid's rows");

    OpenTable second(saved);
    Require(Cells(second.view()) == grid, "the saved file loads to another grid");
    Require(second.Save(savedAgain) == bytes, "saving the saved file again writes other bytes");
    Require(boxes.shown().empty(), "a message box was shown");
    return 0;
}
