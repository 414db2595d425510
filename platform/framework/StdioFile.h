#pragma once
// CStdioFile: a text file, opened with exclusive access for as long as it is open.
//
// Reading: a line ends at LF or CR LF; any other CR is text; a 0x1A byte ends the data; a NUL byte ends
// the text of its line; text after the last line end is a last line. Writing: each LF becomes CR LF.
//
// A file opened for writing keeps its old contents until Close has the new ones safely on disk, and keeps
// its inode, links and mode. Small contents are held in memory: at Close their space is reserved, then they
// are written from the start and the file is cut to their length. Larger contents go behind the old ones
// as they come, so that memory holds only a few megabytes of them (each block is written by a thread of
// its own while the next one fills); Close moves them to the front and cuts the file. A full disk leaves the
// old contents whole either way (contents that do not fit behind the old ones are taken back into memory and
// written in place). Failures throw CFileException.

#include "File.h"
#include "String.h"

#include <cstddef>
#include <future>
#include <memory>
#include <sys/types.h>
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

    // writing
    void SpillHeld();
    void SpillHeldInBackground();
    void FinishBackgroundSpill();
    void TakeBackSpilled();
    void WriteInPlace();
    void MoveSpilledToFront();
    void WriteAt(const char* data, std::size_t length, off_t offset, bool& full);
    void RestoreOldSize();

    std::vector<std::string> m_held; // new contents not yet in the file
    std::size_t m_heldBytes = 0;
    bool m_canSpill = false;         // a regular file that we may also read
    off_t m_oldSize = 0;
    off_t m_spilled = 0;             // new contents written behind the old ones

    // Blocks being written behind what m_spilled counts, by a thread that alone reads them meanwhile; it
    // tells how many went there, and whether the disk was full.
    struct Spilled
    {
        std::size_t blocks = 0;
        bool full = false;
    };
    std::vector<std::string> m_spilling;
    std::future<Spilled> m_spillDone;
    std::string m_spareBlock; // a written block's room, for the next one
};
