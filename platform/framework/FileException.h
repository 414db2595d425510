#pragma once
// CFileException: a failed file operation, with its cause and the file's name.

#include "Exception.h"
#include "String.h"

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)

public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }

    BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, PUINT helpContext = nullptr) const override;
    // The standard message of the cause with the file name in place of "%1".
    CString GetErrorMessage() const;

    // The cause for an errno value of a failed open. The folder decides between "not found" and "bad path".
    static int OsErrorToException(int osError, LPCTSTR fileName);
    [[noreturn]] static void ThrowOsError(int osError, LPCTSTR fileName);
    [[noreturn]] static void Throw(int cause, int osError, LPCTSTR fileName);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};
