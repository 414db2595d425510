#include "StdioFile.h"

#include "FileException.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <system_error>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 20;
constexpr std::size_t kWriteChunk = std::size_t{4} << 20;
// The most that one write call hands the kernel. Given more, Linux fills the page cache with large folios,
// which come from the big blocks of free memory a virtual machine may have handed back to its host: such a
// write of new contents was measured several times slower than the same bytes in pieces.
constexpr std::size_t kWritePiece = std::size_t{256} << 10;
constexpr char kEndOfData = 0x1A;

} // namespace

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) : m_openFlags(openFlags), m_fileName(fileName)
{
    const bool writing = (openFlags & (modeWrite | modeReadWrite)) != 0;
    int flags = O_CLOEXEC | (writing ? O_RDWR : O_RDONLY); // writing reads back what it put behind the old contents
    if (openFlags & modeCreate)
        flags |= O_CREAT; // the old contents stay until Close has the new ones safely in place
    m_fd = ::open(fileName, flags, 0666);
    bool readable = true;
    if (m_fd < 0 && writing && errno == EACCES) {
        m_fd = ::open(fileName, (flags & ~O_RDWR) | O_WRONLY, 0666);
        readable = false;
    }
    if (m_fd < 0)
        CFileException::ThrowOsError(errno, fileName);

    struct stat info{};
    if (::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        // Linux opens a folder for reading without complaint
        ::close(m_fd);
        m_fd = -1;
        CFileException::Throw(CFileException::accessDenied, EISDIR, fileName);
    }
    // Without sharing: a second open of the file, in this or another Parvane, is refused while we hold it.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        CFileException::ThrowOsError(error == EWOULDBLOCK ? EWOULDBLOCK : error, fileName);
    }
    if (!writing) {
        m_readBuffer = std::make_unique_for_overwrite<char[]>(kReadBlock);
        m_readCapacity = kReadBlock;
    } else {
        m_canSpill = readable && S_ISREG(info.st_mode);
        m_oldSize = info.st_size;
    }
}

CStdioFile::~CStdioFile()
{
    if (m_fd < 0)
        return;
    // Left open by an exception: the file keeps its old contents, without what went behind them.
    const bool wroteBehind = m_spilled > 0 || m_spillDone.valid();
    if (m_spillDone.valid())
        m_spillDone.wait();
    if (wroteBehind)
        RestoreOldSize();
    ::close(m_fd);
}

void CStdioFile::ThrowCause(int cause, int osError) const
{
    CFileException::Throw(cause, osError, m_fileName);
}

// Moves the unread bytes to the front and reads more after them; FALSE when the data has ended.
// The buffer grows when a single line fills it.
BOOL CStdioFile::FillBuffer()
{
    if (m_endOfData)
        return FALSE;
    const std::size_t pending = m_readEnd - m_readStart;
    if (m_readStart > 0) {
        std::memmove(m_readBuffer.get(), m_readBuffer.get() + m_readStart, pending);
        m_readStart = 0;
        m_readEnd = pending;
    }
    if (m_readEnd == m_readCapacity) {
        auto larger = std::make_unique_for_overwrite<char[]>(m_readCapacity * 2);
        std::memcpy(larger.get(), m_readBuffer.get(), m_readEnd);
        m_readBuffer = std::move(larger);
        m_readCapacity *= 2;
    }
    ssize_t got;
    do
        got = ::read(m_fd, m_readBuffer.get() + m_readEnd, m_readCapacity - m_readEnd);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        ThrowCause(CFileException::genericException, errno);
    if (got == 0) {
        m_endOfData = true;
        return FALSE;
    }
    char* fresh = m_readBuffer.get() + m_readEnd;
    if (const void* stop = std::memchr(fresh, kEndOfData, static_cast<std::size_t>(got))) {
        got = static_cast<const char*>(stop) - fresh;
        m_endOfData = true;
    }
    m_readEnd += static_cast<std::size_t>(got);
    return TRUE;
}

BOOL CStdioFile::ReadString(CString& line)
{
    std::size_t scanned = m_readStart;
    for (;;) {
        const char* begin = m_readBuffer.get() + m_readStart;
        const char* from = m_readBuffer.get() + scanned;
        const auto* newline =
            static_cast<const char*>(std::memchr(from, '\n', m_readEnd - scanned));
        std::size_t length;
        if (newline) {
            length = static_cast<std::size_t>(newline - begin);
            m_readStart += length + 1;
            if (length > 0 && begin[length - 1] == '\r')
                --length;
        } else {
            const std::size_t pending = m_readEnd - m_readStart;
            if (FillBuffer()) {
                scanned = m_readStart + pending; // the bytes kept hold no line feed
                continue;
            }
            if (m_readStart == m_readEnd)
                return FALSE;
            begin = m_readBuffer.get() + m_readStart;
            length = m_readEnd - m_readStart; // a last line without a line end, a final CR included
            m_readStart = m_readEnd;
        }
        if (const void* nul = std::memchr(begin, '\0', length))
            length = static_cast<std::size_t>(static_cast<const char*>(nul) - begin);
        line = std::string_view(begin, length);
        return TRUE;
    }
}

void CStdioFile::WriteString(LPCTSTR text)
{
    for (const char* at = text; *at;) {
        if (m_held.empty() || m_held.back().size() >= kWriteChunk) {
            m_held.emplace_back();
            m_held.back().reserve(kWriteChunk + 2);
        }
        std::string& chunk = m_held.back();
        const std::size_t room = kWriteChunk - std::min(kWriteChunk, chunk.size());
        const char* end = at + strnlen(at, std::max<std::size_t>(room, 1));
        const std::size_t before = chunk.size();
        while (at < end) {
            const auto* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char* stop = newline ? newline : end;
            chunk.append(at, static_cast<std::size_t>(stop - at));
            if (newline) {
                chunk.append("\r\n", 2);
                ++stop;
            }
            at = stop;
        }
        m_heldBytes += chunk.size() - before;
        if (m_canSpill && m_heldBytes >= kWriteChunk)
            SpillHeldInBackground();
    }
}

// Writes all of the bytes at the offset; `full` is set, and nothing thrown, when the disk has no room.
void CStdioFile::WriteAt(const char* data, std::size_t length, off_t offset, bool& full)
{
    full = false;
    while (length > 0) {
        const ssize_t put = ::pwrite(m_fd, data, std::min(length, kWritePiece), offset);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
            full = true;
            return;
        }
        if (put <= 0)
            ThrowCause(CFileException::diskFull, put < 0 ? errno : ENOSPC);
        data += put;
        length -= static_cast<std::size_t>(put);
        offset += put;
    }
}

void CStdioFile::RestoreOldSize()
{
    if (::ftruncate(m_fd, m_oldSize) == 0)
        m_spilled = 0;
}

// Hands the held contents to a thread that puts them behind the old ones while the next ones fill a block;
// the blocks before them are written first.
void CStdioFile::SpillHeldInBackground()
{
    FinishBackgroundSpill();
    if (!m_canSpill) // they did not fit: all is held from here on
        return;
    m_spilling.swap(m_held);
    m_held.assign(1, std::move(m_spareBlock));
    m_held.back().clear();
    m_held.back().reserve(kWriteChunk + 2);
    std::size_t bytes = 0;
    for (const std::string& block : m_spilling)
        bytes += block.size();
    m_heldBytes -= bytes;
    const off_t offset = m_oldSize + m_spilled;
    try {
        m_spillDone = std::async(std::launch::async, [this, offset] {
            Spilled done;
            off_t at = offset;
            for (const std::string& block : m_spilling) {
                WriteAt(block.data(), block.size(), at, done.full);
                if (done.full)
                    break;
                at += static_cast<off_t>(block.size());
                ++done.blocks;
            }
            return done;
        });
    } catch (const std::system_error&) { // no thread to be had: written here and now
        m_heldBytes += bytes;
        m_held.insert(m_held.begin(), std::make_move_iterator(m_spilling.begin()),
                      std::make_move_iterator(m_spilling.end()));
        m_spilling.clear();
        SpillHeld();
    }
}

// Waits for the blocks being written and counts them as spilled. A full disk takes everything back into
// memory; a failure cuts off what went behind the old contents and throws.
void CStdioFile::FinishBackgroundSpill()
{
    if (!m_spillDone.valid())
        return;
    Spilled done;
    try {
        done = m_spillDone.get();
    } catch (...) {
        m_spilling.clear();
        RestoreOldSize();
        throw;
    }
    for (std::size_t i = 0; i < done.blocks; ++i)
        m_spilled += static_cast<off_t>(m_spilling[i].size());
    if (done.full) {
        for (std::size_t i = done.blocks; i < m_spilling.size(); ++i)
            m_heldBytes += m_spilling[i].size();
        m_held.insert(m_held.begin(),
                      std::make_move_iterator(m_spilling.begin() + static_cast<std::ptrdiff_t>(done.blocks)),
                      std::make_move_iterator(m_spilling.end()));
        m_spilling.clear();
        TakeBackSpilled();
        return;
    }
    m_spareBlock = std::move(m_spilling.back());
    m_spilling.clear();
}

// Puts the held contents behind the old ones (or behind what went there before).
void CStdioFile::SpillHeld()
{
    FinishBackgroundSpill();
    if (!m_canSpill)
        return;
    for (std::size_t i = 0; i < m_held.size(); ++i) {
        const std::string& chunk = m_held[i];
        bool full = false;
        try {
            WriteAt(chunk.data(), chunk.size(), m_oldSize + m_spilled, full);
        } catch (...) {
            RestoreOldSize();
            throw;
        }
        if (full) {
            // Old and new contents together do not fit; the new ones alone may, in place.
            m_held.erase(m_held.begin(), m_held.begin() + static_cast<std::ptrdiff_t>(i));
            TakeBackSpilled();
            return;
        }
        m_spilled += static_cast<off_t>(chunk.size());
        m_heldBytes -= chunk.size();
    }
    // The last chunk's room serves the next contents.
    m_held.resize(1);
    m_held.front().clear();
}

// Reads what went behind the old contents back in front of the held contents, and cuts it off the file.
void CStdioFile::TakeBackSpilled()
{
    std::string spilled(static_cast<std::size_t>(m_spilled), '\0');
    for (std::size_t done = 0; done < spilled.size();) {
        const ssize_t got = ::pread(m_fd, spilled.data() + done, spilled.size() - done,
                                    m_oldSize + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            const int error = got < 0 ? errno : EIO;
            RestoreOldSize();
            ThrowCause(CFileException::genericException, error);
        }
        done += static_cast<std::size_t>(got);
    }
    if (::ftruncate(m_fd, m_oldSize) != 0)
        ThrowCause(CFileException::diskFull, errno);
    m_heldBytes += spilled.size();
    m_held.insert(m_held.begin(), std::move(spilled));
    m_spilled = 0;
    m_canSpill = false;
}

void CStdioFile::WriteInPlace()
{
    const auto total = static_cast<off_t>(m_heldBytes);
    if (total > 0) {
        const int reserved = ::posix_fallocate(m_fd, 0, total);
        // A file system without the call goes on without the reservation.
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL && reserved != ENODEV &&
            reserved != ESPIPE)
            ThrowCause(CFileException::diskFull, reserved);
    }
    off_t offset = 0;
    for (const std::string& chunk : m_held) {
        bool full = false;
        WriteAt(chunk.data(), chunk.size(), offset, full);
        if (full)
            ThrowCause(CFileException::diskFull, ENOSPC);
        offset += static_cast<off_t>(chunk.size());
    }
    m_held.clear();
    m_heldBytes = 0;
    if (::ftruncate(m_fd, total) != 0) {
        struct stat info{};
        // a device such as /dev/null cannot be cut; nothing of a file is lost then
        if (::fstat(m_fd, &info) != 0 || S_ISREG(info.st_mode))
            ThrowCause(CFileException::diskFull, errno);
    }
}

// The new contents, all behind the old ones now, become the file. Overwriting bytes that the file already
// has needs no new room.
void CStdioFile::MoveSpilledToFront()
{
    // From here on the old contents are overwritten: a failure must not cut off the new ones as well.
    const off_t total = m_spilled;
    m_spilled = 0;
    if (m_oldSize > 0) {
        const auto buffer = std::make_unique_for_overwrite<char[]>(kWriteChunk);
        for (off_t done = 0; done < total;) {
            const auto want = static_cast<std::size_t>(std::min<off_t>(kWriteChunk, total - done));
            const ssize_t got = ::pread(m_fd, buffer.get(), want, m_oldSize + done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                ThrowCause(CFileException::genericException, got < 0 ? errno : EIO);
            bool full = false;
            WriteAt(buffer.get(), static_cast<std::size_t>(got), done, full);
            if (full)
                ThrowCause(CFileException::diskFull, ENOSPC);
            done += got;
        }
    }
    if (::ftruncate(m_fd, total) != 0)
        ThrowCause(CFileException::diskFull, errno);
}

void CStdioFile::Close()
{
    if (m_fd < 0)
        return;
    if ((m_openFlags & (modeWrite | modeReadWrite)) != 0) {
        FinishBackgroundSpill();
        if (m_spilled > 0)
            SpillHeld();
        if (m_spilled > 0) // else the new contents did not fit behind the old ones and are held again
            MoveSpilledToFront();
        else
            WriteInPlace();
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && (m_openFlags & (modeWrite | modeReadWrite)) != 0)
        ThrowCause(CFileException::diskFull, errno);
}
