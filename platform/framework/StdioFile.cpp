#include "StdioFile.h"

#include "FileException.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 20;
constexpr std::size_t kWriteChunk = std::size_t{4} << 20;
constexpr char kEndOfData = 0x1A;

} // namespace

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) : m_openFlags(openFlags), m_fileName(fileName)
{
    const bool writing = (openFlags & (modeWrite | modeReadWrite)) != 0;
    int flags = O_CLOEXEC | (writing ? O_WRONLY : O_RDONLY);
    if (openFlags & modeCreate)
        flags |= O_CREAT; // the old contents stay until Close has the new ones safely in place
    m_fd = ::open(fileName, flags, 0666);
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
    }
}

CStdioFile::~CStdioFile()
{
    if (m_fd >= 0)
        ::close(m_fd); // left open by an exception: the file keeps its old contents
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
        if (m_chunks.empty() || m_chunks.back().size() >= kWriteChunk) {
            m_chunks.emplace_back();
            m_chunks.back().reserve(kWriteChunk + 2);
        }
        std::string& chunk = m_chunks.back();
        const std::size_t room = kWriteChunk - std::min(kWriteChunk, chunk.size());
        const char* end = at + strnlen(at, std::max<std::size_t>(room, 1));
        while (at < end) {
            const auto* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char* stop = newline ? newline : end;
            chunk.append(at, static_cast<std::size_t>(stop - at));
            m_written += static_cast<std::size_t>(stop - at);
            if (newline) {
                chunk.append("\r\n", 2);
                m_written += 2;
                ++stop;
            }
            at = stop;
        }
    }
}

void CStdioFile::Flush()
{
    const auto total = static_cast<off_t>(m_written);
    if (total > 0) {
        const int reserved = ::posix_fallocate(m_fd, 0, total);
        // A file system without the call goes on without the reservation.
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL && reserved != ENODEV &&
            reserved != ESPIPE)
            ThrowCause(CFileException::diskFull, reserved);
    }
    off_t offset = 0;
    for (const std::string& chunk : m_chunks) {
        const char* data = chunk.data();
        std::size_t left = chunk.size();
        while (left > 0) {
            const ssize_t put = ::pwrite(m_fd, data, left, offset);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                ThrowCause(CFileException::diskFull, put < 0 ? errno : ENOSPC);
            data += put;
            left -= static_cast<std::size_t>(put);
            offset += put;
        }
    }
    if (::ftruncate(m_fd, total) != 0) {
        struct stat info{};
        // a device such as /dev/null cannot be cut; nothing of a file is lost then
        if (::fstat(m_fd, &info) != 0 || S_ISREG(info.st_mode))
            ThrowCause(CFileException::diskFull, errno);
    }
    m_chunks.clear();
    m_written = 0;
}

void CStdioFile::Close()
{
    if (m_fd < 0)
        return;
    if ((m_openFlags & (modeWrite | modeReadWrite)) != 0)
        Flush();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && (m_openFlags & (modeWrite | modeReadWrite)) != 0)
        ThrowCause(CFileException::diskFull, errno);
}
