#pragma once
// CGXDisplayProperties: the grid's sizes for rows and columns that no height or width has been given, and
// the room left between a cell's text and its sides.

class CGXDisplayProperties
{
public:
    int GetDefaultRowHeight() const { return m_nDefaultRowHeight; }
    int GetDefaultColWidth() const { return m_nDefaultColWidth; }
    void SetDefaultRowHeight(int nHeight) { m_nDefaultRowHeight = nHeight; }
    void SetDefaultColWidth(int nWidth) { m_nDefaultColWidth = nWidth; }
    int GetTextMargin() const { return m_nTextMargin; }

private:
    int m_nDefaultRowHeight = 18;
    int m_nDefaultColWidth = 64;
    int m_nTextMargin = 3;
};
