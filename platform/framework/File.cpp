/*
 * Makes a path absolute from the current directory, textually: the file needn't exist, and
 * symbolic links stay unresolved.
 */
#include "File.h"

#include <filesystem>

CString AfxFullPath(LPCTSTR lpszFileIn)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(lpszFileIn, error);
    if (error)
        return CString(lpszFileIn);
    return CString(absolute.lexically_normal().string());
}
