#include "GXColumnFit.h"

#include "GXGridParam.h"
#include "GXGridTable.h"
#include "GXTextMeasurer.h"

#include <algorithm>
#include <cstdint>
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
} // namespace

std::vector<int> CGXColumnFit::Fit(const CGXGridParam& param, const CGXRange& cells,
                                   CGXTextMeasurer& measurer, int nMargin)
{
    std::vector<Column> columns(std::size_t{cells.right} - cells.left + 1);
    ShownText shown(param);
    for (std::uint64_t row = cells.top; row <= cells.bottom; ++row) {
        for (std::uint64_t col = cells.left; col <= cells.right; ++col) {
            const std::string_view text = shown.Of(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col));
            if (!text.empty())
                columns[col - cells.left].Add(measurer.EstimateWidth(text), static_cast<ROWCOL>(row));
        }
    }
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
