/*
 * Maps resource numbers to texts in one process-wide table that starts with the framework's
 * standard messages. Registration writes over that table, and lookups return the stored pointers
 * or null. The two formatting functions look a text up by number and hand it to a shared
 * substitution routine, which treats a missing text as empty. Splitting a text into its fields
 * works on the caller's string and does not touch the table.
 */
#include "StringTable.h"

#include "FrameworkIds.h"
#include "String.h"

#include <unordered_map>

namespace {

// The table is built on the first call, so strings can be registered from static constructors in
// other source files without depending on their order.
std::unordered_map<UINT, const char*>& Table()
{
    // The class library's own texts; the program's strings are registered over them.
    static std::unordered_map<UINT, const char*> table{
        {AFX_IDS_OPENFILE, "Open"},
        {AFX_IDS_SAVEFILE, "Save As"},
        {AFX_IDS_ALLFILTER, "All Files (*.*)"},
        {AFX_IDS_UNTITLED, "Untitled"},
        {AFX_IDS_MEMORY_EXCEPTION, "Out of memory."},
        {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
        {AFX_IDP_UNREG_DONE, "System registry entries have been removed and the INI file (if any) was deleted."},
        {AFX_IDP_PARSE_INT, "Please enter an integer."},
        {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
        {AFX_IDP_FILE_NONE, "No error occurred."},
        {AFX_IDP_FILE_GENERIC, "An unknown error occurred while accessing %1."},
        {AFX_IDP_FILE_NOT_FOUND, "%1 was not found."},
        {AFX_IDP_FILE_BAD_PATH, "%1 contains an invalid path."},
        {AFX_IDP_FILE_TOO_MANY_OPEN, "%1 could not be opened because there are too many open files."},
        {AFX_IDP_FILE_ACCESS_DENIED, "Access to %1 was denied."},
        {AFX_IDP_FILE_INVALID_FILE, "An invalid file handle was associated with %1."},
        {AFX_IDP_FILE_REMOVE_CURRENT, "%1 could not be removed because it is the current directory."},
        {AFX_IDP_FILE_DIR_FULL, "%1 could not be created because the directory is full."},
        {AFX_IDP_FILE_BAD_SEEK, "Seek failed on %1"},
        {AFX_IDP_FILE_HARD_IO, "A hardware I/O error was reported while accessing %1."},
        {AFX_IDP_FILE_SHARING, "A sharing violation occurred while accessing %1."},
        {AFX_IDP_FILE_LOCKING, "A locking violation occurred while accessing %1."},
        {AFX_IDP_FILE_DISKFULL, "Disk full while accessing %1."},
        {AFX_IDP_FILE_EOF, "An attempt was made to access %1 past its end."},
    };
    return table;
}

} // namespace

// Only the pointers are stored, so each text must stay in place for as long as it can be looked
// up; string literals do.
void AfxRegisterStrings(std::initializer_list<std::pair<UINT, const char*>> strings)
{
    for (const auto& [id, text] : strings)
        Table()[id] = text;
}

const char* AfxFindString(UINT id)
{
    const auto& table = Table();
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

namespace {

// One pass over the format, so that an argument holding "%2" stays as it is.
CString Substitute(std::string_view format, LPCTSTR argument1, LPCTSTR argument2)
{
    CString result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A percent sign that is last, or is followed by anything but 1 or 2, is copied as it
        // stands: "50% of %1" with "x" gives "50% of x".
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == '1' || format[i + 1] == '2')) {
            const LPCTSTR argument = format[i + 1] == '1' ? argument1 : argument2;
            result += argument ? argument : "";
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

} // namespace

void AfxFormatString1(CString& result, UINT formatId, LPCTSTR argument)
{
    const char* format = AfxFindString(formatId);
    // Passing "%2" as the second argument puts that marker back unchanged, so a later step can
    // still fill it.
    result = Substitute(format ? format : "", argument, "%2");
}

void AfxFormatString2(CString& result, UINT formatId, LPCTSTR argument1, LPCTSTR argument2)
{
    const char* format = AfxFindString(formatId);
    result = Substitute(format ? format : "", argument1, argument2);
}

BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, char chSep)
{
    rString.Empty();
    std::string_view rest(lpszFullString ? lpszFullString : "");
    // Each turn drops one field and its separator. For "a\nb\nc" and part 1, one turn leaves
    // "b\nc", and the text up to the next separator is "b". An index of 0 or less takes the first
    // part.
    for (; iSubString > 0; --iSubString) {
        const std::size_t separator = rest.find(chSep);
        if (separator == std::string_view::npos)
            return FALSE;
        rest.remove_prefix(separator + 1);
    }
    // In the last part there is no separator left, and the npos from find makes substr take all
    // the rest.
    rString = rest.substr(0, rest.find(chSep));
    return TRUE;
}
