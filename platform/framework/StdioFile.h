#pragma once
// CStdioFile: a text file, opened with exclusive access for as long as it is open.
//
// Reading: a line ends at LF or CR LF; any other CR is text; a 0x1A byte ends the data; a NUL byte ends
// the text of its line; text after the last line end is a last line. Writing: each LF becomes CR LF.
//
// A file opened for writing is rewritten in place when it is closed: the space for the new contents is
// reserved first, so a full disk leaves the old contents whole; then the new bytes are written from the
// start and the file is cut to their length. Failures throw CFileException.

#include "File.h"
#include "String.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CStdioFile : public CFile
{
public:
    CStdioFile(LPCTSTR fileName, UINT openFlags);
    ~CStdioFile() override;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // The next line without its line end; FALSE at the end of the data.
    BOOL ReadString(CString& line);
    void WriteString(LPCTSTR text);
    void Close();

    const CString& GetFilePath() const { return m_fileName; }

private:
    BOOL FillBuffer();
    void Flush();
    [[noreturn]] void ThrowCause(int cause, int osError) const;

    int m_fd = -1;
    UINT m_openFlags;
    CString m_fileName;

    // reading
    std::unique_ptr<char[]> m_readBuffer;
    std::size_t m_readStart = 0;
    std::size_t m_readEnd = 0;
    std::size_t m_readCapacity = 0;
    bool m_endOfData = false;

    // writing: the new contents, held until Close rewrites the file with them
    std::vector<std::string> m_chunks;
    std::size_t m_written = 0;
};
