#pragma once
// CException: the base of the class library's exceptions. They are thrown as pointers to objects made with
// new; the handler that catches one reports it and frees it with Delete.

#include "Object.h"

class CException : public CObject
{
    DECLARE_DYNAMIC(CException)

public:
    // Fills the buffer with the exception's standard message; FALSE when it has none.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, PUINT helpContext = nullptr) const;
    // Shows the standard message in the framework's message box, or message nMessageID when there is none.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) const;
    void Delete() { delete this; }
};

class CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
};

// Raises a CNotSupportedException.
[[noreturn]] void AfxThrowNotSupportedException();

// Reports the exception being handled (call it inside a catch block) the way the framework's dispatch
// does and the program goes on: a CException* with its standard message, then freed; running out of memory
// (std::bad_alloc, the class library's memory exception) with "Out of memory.". FALSE, and nothing shown,
// for any other exception.
BOOL AfxReportCurrentException();
