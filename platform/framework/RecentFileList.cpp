/*
 * Holds a bounded list of full paths without duplicates, moves it to and from the application's
 * profile, and shows it in a menu. ReadList replaces the list in memory and WriteList stores it;
 * Add and Remove change memory alone, so their effect lasts only once WriteList has run. For the
 * menu, GetMenuTexts numbers the shortened paths and UpdateMenu compares them with the items
 * present, rebuilding those only when something differs.
 */
#include "RecentFileList.h"

#include "CmdUI.h"
#include "File.h"
#include "FrameworkIds.h"
#include "TextCodec.h"
#include "WinApp.h"
#include "WxIds.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <wx/menu.h>

namespace {

constexpr int kMaxDisplayLength = 30;

// Characters, not bytes: a UTF-8 sequence counts once.
int DisplayLength(std::string_view text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx, so the mask gives 0x80 for them alone and
    // they are left out.
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The parts are views into path, whose text must outlive them. A leading slash gives an empty
// first part: "/home/a" becomes "", "home", "a". Even an empty path gives one part, so the result
// is never empty.
std::vector<std::string_view> SplitFolders(std::string_view path)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Joins the parts from first up to but not including last. An empty first part brings the leading
// slash back: "" and "home" give "/home".
std::string Join(const std::vector<std::string_view>& parts, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first)
            text += '/';
        text += parts[i];
    }
    return text;
}

} // namespace

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat),
      m_nSize(std::max(nSize, 0))
{
}

CString CRecentFileList::EntryName(int nIndex) const
{
    CString name;
    name.Format(m_strEntryFormat, nIndex + 1);
    return name;
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (!lpszPathName || !*lpszPathName || m_nSize == 0)
        return;
    const CString path = AfxFullPath(lpszPathName);
    // Erasing before inserting keeps each path unique, and means that a full list drops its oldest
    // entry only for a path that is new to it.
    std::erase(m_arrNames, path);
    m_arrNames.insert(m_arrNames.begin(), path);
    if (GetCount() > m_nSize)
        m_arrNames.resize(static_cast<std::size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_arrNames.erase(m_arrNames.begin() + nIndex);
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    m_arrNames.clear();
    if (!app)
        return;
    for (int i = 0; i < m_nSize; ++i) {
        const CString path = app->GetProfileString(m_strSectionName, EntryName(i), nullptr);
        // Empty and repeated values are skipped and the gaps close: if only values 1 and 3 are
        // stored, they become entries 0 and 1.
        if (!path.IsEmpty() && std::find(m_arrNames.begin(), m_arrNames.end(), path) == m_arrNames.end())
            m_arrNames.push_back(path);
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    // Runs over the full size, not the count, so that values left from a longer list are removed:
    // with room for 4 and 2 entries, values 3 and 4 go.
    for (int i = 0; i < m_nSize; ++i)
        app->WriteProfileString(m_strSectionName, EntryName(i),
                                i < GetCount() ? LPCTSTR(m_arrNames[i]) : nullptr);
}

CString CRecentFileList::GetDisplayName(const CString& path, const CString& home)
{
    std::string text = path.str();
    const std::string_view homeFolder = home.view();
    // The slash after the home folder is required, so with home "/home/ann" the path
    // "/home/annex/x" stays as it is. A home of "" or "/" is ignored.
    if (homeFolder.size() > 1 && text.starts_with(homeFolder) && text.size() > homeFolder.size() &&
        text[homeFolder.size()] == '/')
        text = "~" + text.substr(homeFolder.size());
    if (DisplayLength(text) <= kMaxDisplayLength)
        return CString(text);

    // parts[0] is "~" or, for a path from the root, empty; the first folder after it always stays.
    const std::vector<std::string_view> parts = SplitFolders(text);
    const std::size_t keep = 2;
    // Starts one past the kept parts, so at least one folder gives way to the dots.
    // "~/projects/archive/reports/summary.txt" has 38 characters; dropping "archive" leaves 34,
    // dropping "reports" too gives "~/projects/.../summary.txt" with 26, which fits.
    for (std::size_t from = keep + 1; from < parts.size(); ++from) {
        const std::string shortened = Join(parts, 0, keep) + "/..." + "/" + Join(parts, from, parts.size());
        if (DisplayLength(shortened) <= kMaxDisplayLength)
            return CString(shortened);
    }
    // Nothing fitted, so the file name stands alone, even when it is itself longer than the limit.
    return CString(std::string(parts.back()));
}

std::vector<CString> CRecentFileList::GetMenuTexts() const
{
    const char* home = std::getenv("HOME");
    std::vector<CString> texts;
    for (int i = 0; i < GetCount(); ++i) {
        CString text;
        const int number = i + 1;
        if (number < 10)
            text.Format("&%d ", number);
        else if (number == 10)
            text = "1&0 ";
        else
            text.Format("%d ", number);
        CString name = GetDisplayName(m_arrNames[i], home ? home : "");
        // Done after shortening, so the doubled ampersands do not count towards the length limit.
        name.Replace("&", "&&");
        texts.push_back(text + name);
    }
    return texts;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    // Whatever happens to the items, the default enabling must not touch them afterwards.
    pCmdUI->m_bEnableChanged = TRUE;
    wxMenu* menu = pCmdUI->m_pMenu;
    if (!menu) {
        pCmdUI->Enable(GetCount() > 0);
        return;
    }
    const int firstId = AfxWxIdFromCommand(ID_FILE_MRU_FILE1 + m_nStart);
    const int lastId = firstId + m_nSize - 1;
    const std::size_t place = pCmdUI->m_nIndex;
    if (place >= menu->GetMenuItemCount())
        return;
    // Taken once, while the placeholder is still in the menu; on later calls this position may
    // hold an entry instead.
    if (m_strOriginal.IsEmpty())
        m_strOriginal = CString(AfxEncodeText(menu->FindItemByPosition(place)->GetItemLabel()));

    // The items as they should be: the entries, or the grayed placeholder when there are none.
    std::vector<wxString> texts;
    for (const CString& text : GetMenuTexts())
        texts.push_back(AfxDecodeText(text.view()));
    const bool placeholder = texts.empty();
    if (placeholder)
        texts.push_back(AfxDecodeText(m_strOriginal.view()));

    // Counts the unbroken run of items from place whose ids belong to this list, and checks that
    // each has the expected id, label and state. The run ends at the first foreign item, which is
    // left alone.
    std::size_t present = 0;
    bool same = true;
    for (std::size_t i = place; i < menu->GetMenuItemCount(); ++i, ++present) {
        const wxMenuItem* item = menu->FindItemByPosition(i);
        if (item->GetId() < firstId || item->GetId() > lastId)
            break;
        same = same && present < texts.size() && item->GetId() == firstId + static_cast<int>(present) &&
               item->GetItemLabel() == texts[present] && item->IsEnabled() == !placeholder;
    }
    // The count must match too, since a run that is too short would pass the checks made item by
    // item.
    if (same && present == texts.size())
        return;

    // Each removal moves the next item up to place, so the position stays fixed while the count
    // falls.
    for (; present > 0; --present)
        menu->Destroy(menu->FindItemByPosition(place));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        wxMenuItem* item = menu->Insert(place + i, firstId + static_cast<int>(i), texts[i]);
        item->Enable(!placeholder);
    }
}
