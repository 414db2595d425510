/*
 * Sorts command-line arguments into switches, a file and printer details, and derives the shell
 * command from them. AfxIsCommandLineSwitch recognises a switch and strips its prefix; ParseParam
 * expects the name in that bare form. The call with bLast set must come last, since it settles the
 * final command and the splash flag.
 */
#include "CommandLineInfo.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> kSwitches = {"p",           "pt",        "dde",       "unregister",
                                                       "unregserver", "embedding", "automation"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the result doesn't depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

BOOL AfxIsCommandLineSwitch(LPCTSTR argument, CString& name)
{
    const std::string_view text(argument ? argument : "");
    if (text.empty() || (text.front() != '/' && text.front() != '-'))
        return FALSE;
    const std::string_view candidate = text.substr(1);
    // Only known names count as switches, so a path such as /home/a.txt, which also starts with a
    // slash, is not taken for one.
    for (const std::string_view known : kSwitches) {
        if (EqualsIgnoringCase(candidate, known)) {
            name = CString(candidate);
            return TRUE;
        }
    }
    return FALSE;
}

void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

// An unknown name changes nothing. When several switches set the command, the last one wins.
void CCommandLineInfo::ParseParamFlag(LPCTSTR pszParam)
{
    const std::string_view name(pszParam ? pszParam : "");
    if (EqualsIgnoringCase(name, "pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (EqualsIgnoringCase(name, "p")) {
        m_nShellCommand = FilePrint;
    } else if (EqualsIgnoringCase(name, "dde")) {
        m_nShellCommand = FileDDE;
    } else if (EqualsIgnoringCase(name, "unregister") || EqualsIgnoringCase(name, "unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (EqualsIgnoringCase(name, "embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (EqualsIgnoringCase(name, "automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

// Each name fills the first slot still empty. The printer slots open only once "pt" has been seen;
// before that, or without it, any name after the file is dropped.
void CCommandLineInfo::ParseParamNotFlag(LPCTSTR pszParam)
{
    // The file comes first; print-to then takes the printer, the driver and the port, in that order.
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    if (!bLast)
        return;
    // A file name turns only FileNew into FileOpen; printing, DDE and unregistering keep their
    // command.
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
    // Worked out afresh from the two run flags, whatever the value was before.
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}
