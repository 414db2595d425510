#include "GXColumnFit.h"

#include "GXGridParam.h"
#include "GXGridTable.h"
#include "GXTextMeasurer.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <system_error>
#include <string>
#include <string_view>

namespace {
// Kerning and rounding keep an estimate within a few per cent of the laid-out width: every text within this
// slack of a column's widest estimate may be the widest, and the widest estimates of them are measured.
constexpr double kSlackFraction = 0.08;
constexpr double kSlackPixels = 2;
constexpr std::size_t kMeasuredPerColumn = 16;
// Beyond this many bytes a text is as wide as its estimate: laying it out would cost seconds for a text of
// megabytes, and a column that wide is wider than any screen in either case.
constexpr std::size_t kMeasuredBytes = 4096;

struct Candidate
{
    double estimate;
    ROWCOL row;
};

class Column
{
public:
    void Add(double estimate, ROWCOL row)
    {
        m_widest = std::max(m_widest, estimate);
        if (estimate < Threshold())
            return;
        m_candidates.push_back({estimate, row});
        if (m_candidates.size() > 4 * kMeasuredPerColumn)
            Prune();
    }

    // Takes in the estimates another band of rows made of the same column.
    void Merge(const Column& other)
    {
        m_widest = std::max(m_widest, other.m_widest);
        m_candidates.insert(m_candidates.end(), other.m_candidates.begin(), other.m_candidates.end());
        Prune();
    }

    // The candidates worth measuring, widest estimate first.
    const std::vector<Candidate>& Candidates()
    {
        Prune();
        return m_candidates;
    }

private:
    double Threshold() const { return m_widest * (1 - kSlackFraction) - kSlackPixels; }

    void Prune()
    {
        std::erase_if(m_candidates, [this](const Candidate& c) { return c.estimate < Threshold(); });
        const auto wider = [](const Candidate& a, const Candidate& b) { return a.estimate > b.estimate; };
        if (m_candidates.size() > kMeasuredPerColumn) {
            std::nth_element(m_candidates.begin(), m_candidates.begin() + kMeasuredPerColumn,
                             m_candidates.end(), wider);
            m_candidates.resize(kMeasuredPerColumn);
        }
    }

    double m_widest = 0;
    std::vector<Candidate> m_candidates;
};

// What the cell shows: its value, the value of its base styles, or for a column header its letters.
class ShownText
{
public:
    explicit ShownText(const CGXGridParam& param)
        : m_param(param), m_columnHeader(param.GetInheritedValue(0, 1)),
          m_rowHeader(param.GetInheritedValue(1, 0)), m_standard(param.GetInheritedValue(1, 1))
    {
    }

    std::string_view Of(ROWCOL row, ROWCOL col)
    {
        std::string_view value;
        if (m_param.GetStoredValue(row, col, value))
            return value;
        if (row == 0) {
            if (!m_columnHeader.empty() || col == 0)
                return m_columnHeader;
            m_letters = CGXGridTable::ColumnLetters(col);
            return m_letters;
        }
        return col == 0 ? m_rowHeader : m_standard;
    }

private:
    const CGXGridParam& m_param;
    std::string_view m_columnHeader, m_rowHeader, m_standard;
    std::string m_letters;
};

// visit(text, row, col) for every text shown in the rows from top up to (not including) end of the cells'
// columns, empty ones left out.
template <class Visit>
void ForEachText(const CGXGridParam& param, const CGXRange& cells, std::uint64_t top, std::uint64_t end,
                 Visit visit)
{
    ShownText shown(param);
    for (std::uint64_t row = top; row < end; ++row) {
        for (std::uint64_t col = cells.left; col <= cells.right; ++col) {
            const std::string_view text = shown.Of(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col));
            if (!text.empty())
                visit(text, static_cast<ROWCOL>(row), static_cast<ROWCOL>(col));
        }
    }
}

// Every text of the rows, the toolkit asked where needed: on the thread of the windows only.
void EstimateRows(const CGXGridParam& param, const CGXRange& cells, std::uint64_t top, std::uint64_t end,
                  CGXTextMeasurer& measurer, std::vector<Column>& columns)
{
    ForEachText(param, cells, top, end, [&](std::string_view text, ROWCOL row, ROWCOL col) {
        columns[col - cells.left].Add(measurer.EstimateWidth(text), row);
    });
}

// A large range is estimated in bands of rows at once, one thread each; the cells are only read meanwhile.
// The number of bands follows from the size alone, so a range fits to the same widths on every machine.
constexpr std::uint64_t kCellsPerBand = 250000;
constexpr std::uint64_t kMostBands = 8;
constexpr std::uint64_t kFirstRows = 1000;

struct CellAt
{
    ROWCOL row, col;
};

// The estimates of one band's texts; those with characters not met before need the toolkit, which belongs
// to the thread of the windows, and are left for it.
struct Band
{
    std::vector<Column> columns;
    std::vector<CellAt> others;
};

void EstimateBand(const CGXGridParam& param, const CGXRange& cells, std::uint64_t top, std::uint64_t end,
                  const CGXTextMeasurer& measurer, Band& band)
{
    band.columns.resize(std::size_t{cells.right} - cells.left + 1);
    ForEachText(param, cells, top, end, [&](std::string_view text, ROWCOL row, ROWCOL col) {
        double estimate;
        if (measurer.EstimateKnownWidth(text, estimate))
            band.columns[col - cells.left].Add(estimate, row);
        else
            band.others.push_back({row, col});
    });
}

std::vector<Column> EstimateInBands(const CGXGridParam& param, const CGXRange& cells,
                                    CGXTextMeasurer& measurer, std::uint64_t bandCount)
{
    // The first rows first, by this thread alone: the characters of the table are known after them.
    std::vector<Band> bands(bandCount + 1);
    const std::uint64_t firstRows = std::min<std::uint64_t>(kFirstRows, std::uint64_t{cells.bottom} - cells.top);
    bands.back().columns.resize(std::size_t{cells.right} - cells.left + 1);
    EstimateRows(param, cells, cells.top, cells.top + firstRows, measurer, bands.back().columns);
    const std::uint64_t start = cells.top + firstRows;
    const std::uint64_t rows = std::uint64_t{cells.bottom} + 1 - start;
    std::vector<std::future<void>> running;
    for (std::uint64_t i = 0; i < bandCount; ++i) {
        const std::uint64_t top = start + rows * i / bandCount;
        const std::uint64_t end = start + rows * (i + 1) / bandCount;
        auto estimate = [&param, &cells, top, end, &measurer, &band = bands[i]] {
            EstimateBand(param, cells, top, end, measurer, band);
        };
        if (i + 1 == bandCount) {
            estimate();
            continue;
        }
        try {
            running.push_back(std::async(std::launch::async, estimate));
        } catch (const std::system_error&) { // no thread to be had: this one does it
            estimate();
        }
    }
    for (auto& band : running)
        band.get();

    std::vector<Column> columns = std::move(bands.front().columns);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        for (std::size_t col = 0; col < columns.size(); ++col)
            columns[col].Merge(bands[i].columns[col]);
    }
    ShownText shown(param);
    for (const Band& band : bands) {
        for (const CellAt& cell : band.others)
            columns[cell.col - cells.left].Add(measurer.EstimateWidth(shown.Of(cell.row, cell.col)), cell.row);
    }
    return columns;
}
} // namespace

std::vector<int> CGXColumnFit::Fit(const CGXGridParam& param, const CGXRange& cells,
                                   CGXTextMeasurer& measurer, int nMargin)
{
    const std::uint64_t colCount = std::uint64_t{cells.right} - cells.left + 1;
    const std::uint64_t rows = std::uint64_t{cells.bottom} - cells.top + 1;
    const std::uint64_t bandCount = std::min({kMostBands, rows, rows * colCount / kCellsPerBand});
    std::vector<Column> columns;
    if (bandCount > 1) {
        columns = EstimateInBands(param, cells, measurer, bandCount);
    } else {
        columns.resize(colCount);
        EstimateRows(param, cells, cells.top, std::uint64_t{cells.bottom} + 1, measurer, columns);
    }
    ShownText shown(param);
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const ROWCOL col = static_cast<ROWCOL>(cells.left + index);
        int widest = 0;
        for (const Candidate& candidate : columns[index].Candidates()) {
            const std::string_view text = shown.Of(candidate.row, col);
            const int width = text.size() > kMeasuredBytes ? static_cast<int>(candidate.estimate + 0.5)
                                                            : measurer.MeasureWidth(text);
            widest = std::max(widest, width);
        }
        widths.push_back(widest + 2 * nMargin);
    }
    return widths;
}
