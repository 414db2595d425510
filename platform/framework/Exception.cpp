/*
 * Turns exceptions into message boxes. ReportError asks the virtual GetErrorMessage for text and
 * falls back to a message id; AfxReportCurrentException rethrows the exception in flight to learn
 * its type, then reports it.
 */
#include "Exception.h"

#include "FrameworkIds.h"
#include "MessageBox.h"

#include <new>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxLength, PUINT helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (buffer && maxLength > 0)
        *buffer = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) const
{
    char message[512];
    if (GetErrorMessage(message, sizeof message))
        return AfxMessageBox(message, nType);
    if (nMessageID == 0)
        nMessageID = 0xF108; // "no error message is available"
    return AfxMessageBox(nMessageID, nType);
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

BOOL AfxReportCurrentException()
{
    try {
        // With no exception being handled, this rethrow calls std::terminate, which the handlers
        // below cannot catch.
        throw;
    } catch (CException* exception) {
        exception->ReportError();
        // Frees the object only after ReportError has read it.
        exception->Delete();
    } catch (const std::bad_alloc&) {
        AfxMessageBox(AFX_IDS_MEMORY_EXCEPTION, MB_OK | MB_ICONEXCLAMATION);
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
