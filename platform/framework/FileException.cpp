/*
 * Carries a failed file operation from errno to readable text. ThrowOsError maps the errno to a
 * cause and throws through Throw; when the exception is reported, the cause selects a string and
 * the stored file name is put into it.
 */
#include "FileException.h"

#include "FrameworkIds.h"
#include "StringTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

UINT MessageIdOf(int cause)
{
    // The order of the cause enum must match the string ids: fileNotFound is 2, so its text is
    // AFX_IDP_FILE_NONE + 2.
    return AFX_IDP_FILE_NONE + static_cast<UINT>(cause);
}

bool FolderOfExists(LPCTSTR fileName)
{
    std::string path(fileName ? fileName : "");
    const auto slash = path.find_last_of('/');
    // "/a/b.txt" gives "/a", "/b.txt" gives "/", and "b.txt" gives the current directory.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    struct stat info{};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

CString CFileException::GetErrorMessage() const
{
    CString message;
    AfxFormatString1(message, MessageIdOf(m_cause), m_strFileName);
    return message;
}

BOOL CFileException::GetErrorMessage(LPTSTR buffer, UINT maxLength, PUINT helpContext) const
{
    // Set before the buffer check, so a caller can get the help context without a buffer.
    if (helpContext)
        *helpContext = MessageIdOf(m_cause);
    if (!buffer || maxLength == 0)
        return FALSE;
    const CString message = GetErrorMessage();
    // One byte is kept for the terminator: with maxLength 8, at most 7 bytes are copied.
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(message.GetLength()), maxLength - 1);
    std::memcpy(buffer, static_cast<LPCTSTR>(message), length);
    buffer[length] = '\0';
    return TRUE;
}

int CFileException::OsErrorToException(int osError, LPCTSTR fileName)
{
    switch (osError) {
    case 0:
        return none;
    case ENOENT:
        return FolderOfExists(fileName) ? fileNotFound : badPath;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case EWOULDBLOCK:
        return sharingViolation;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    default:
        // ThrowOsError still keeps the raw errno in m_lOsError.
        return genericException;
    }
}

void CFileException::ThrowOsError(int osError, LPCTSTR fileName)
{
    Throw(OsErrorToException(osError, fileName), osError, fileName);
}

void CFileException::Throw(int cause, int osError, LPCTSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}
