#pragma once
// CRecentFileList: the most recently opened files, newest first, kept in the application's profile (one
// value per entry in its section, named by the entry format with the entry's number from 1).

#include "String.h"

#include <vector>

class CCmdUI;

class CRecentFileList
{
public:
    // nStart: the index of the first entry (the menu command of entry i is ID_FILE_MRU_FILE1 + nStart + i).
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize);

    // Room for this many entries.
    int GetSize() const { return m_nSize; }
    // Entries held now, at most GetSize().
    int GetCount() const { return static_cast<int>(m_arrNames.size()); }
    // Entry nIndex (0 is the newest), a full path.
    const CString& operator[](int nIndex) const { return m_arrNames.at(static_cast<std::size_t>(nIndex)); }

    // Puts the file, as a full path, at the top; an entry for the same full path moves there instead of
    // being repeated, and the oldest entry drops out when the list is full.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);

    virtual void ReadList();
    // Writes every entry and removes the values of the places left empty.
    virtual void WriteList();

    // The menu texts of the entries, in order: "&1 " and the display name for the first, up to "1&0 " for the
    // tenth; an ampersand in a name is doubled so that it shows as itself.
    std::vector<CString> GetMenuTexts() const;
    // The path as a menu shows it: the home folder as "~", and when that is longer than 30 characters the
    // folders after the first replaced by "..." from the left until it fits (the file name always stays).
    static CString GetDisplayName(const CString& path, const CString& home);
    // Puts the entries into the menu in place of the item being updated (the first entry's, or the
    // "Recent File" placeholder, shown grayed when the list is empty). Without a menu it only enables
    // the item while there are entries.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    virtual ~CRecentFileList() = default;

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;

private:
    CString EntryName(int nIndex) const;

    int m_nSize;
    std::vector<CString> m_arrNames;
    CString m_strOriginal; // the placeholder's text
};
