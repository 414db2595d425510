/*
 * Runs argument lists through the application's command line parser and checks what arrives in the
 * info object: the shell command, the file and printer strings and the run flags. The lists come
 * from a table, and each row gets a fresh application object and a rebuilt argv, so the whole path
 * from process arguments to result is covered. A last test calls ParseParam directly, with flag
 * and file already told apart by the caller.
 */
#include "platform/framework/CommandLineInfo.h"
#include "platform/framework/WinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The defaulted members stand for fields the arguments leave alone. Rows are filled by position,
// so one that expects only embedded still has to spell out three empty printer strings before it.
struct ParseCase
{
    const char* name;
    std::vector<std::string> arguments;
    CCommandLineInfo::ShellCommand command;
    std::string fileName;
    std::string printer = "";
    std::string driver = "";
    std::string port = "";
    bool embedded = false;
    bool automated = false;
};

// A switch is a whole known word after one '/' or '-', whatever its case; anything else is a plain
// argument. So "/pdf" is not "/p" with a tail, and after "/p" the word "/x" is the file to print.
const ParseCase kParseCases[] = {
    {"no argument asks for a new document", {}, CCommandLineInfo::FileNew, ""},
    {"a file name opens it", {"a.tsv"}, CCommandLineInfo::FileOpen, "a.tsv"},
    {"an absolute path is a file, not a switch",
     {"/home/u/a.tsv"},
     CCommandLineInfo::FileOpen,
     "/home/u/a.tsv"},
    {"the first plain argument is the file", {"a.tsv", "b.tsv"}, CCommandLineInfo::FileOpen, "a.tsv"},
    {"-p prints", {"-p", "a.tsv"}, CCommandLineInfo::FilePrint, "a.tsv"},
    {"switches ignore case", {"-P", "a.tsv"}, CCommandLineInfo::FilePrint, "a.tsv"},
    {"/p prints", {"/p", "a.tsv"}, CCommandLineInfo::FilePrint, "a.tsv"},
    {"a switch after the file counts", {"a.tsv", "/p"}, CCommandLineInfo::FilePrint, "a.tsv"},
    {"/p with a path", {"/p", "/data/a.tsv"}, CCommandLineInfo::FilePrint, "/data/a.tsv"},
    {"/pt takes printer, driver and port after the file",
     {"/pt", "a.tsv", "Laser", "PS", "lp0"},
     CCommandLineInfo::FilePrintTo,
     "a.tsv",
     "Laser",
     "PS",
     "lp0"},
    {"/PT without a printer", {"/PT", "a.tsv"}, CCommandLineInfo::FilePrintTo, "a.tsv"},
    {"arguments past the port are left over",
     {"-pt", "a.tsv", "Laser", "PS", "lp0", "extra"},
     CCommandLineInfo::FilePrintTo,
     "a.tsv",
     "Laser",
     "PS",
     "lp0"},
    {"/dde", {"/dde"}, CCommandLineInfo::FileDDE, ""},
    {"/DDE with a file keeps the DDE request", {"/DDE", "a.tsv"}, CCommandLineInfo::FileDDE, "a.tsv"},
    {"/Unregister", {"/Unregister"}, CCommandLineInfo::AppUnregister, ""},
    {"/Unregserver", {"/Unregserver"}, CCommandLineInfo::AppUnregister, ""},
    {"/Unregserver with /Embedding",
     {"/Unregserver", "/Embedding"},
     CCommandLineInfo::AppUnregister,
     "",
     "",
     "",
     "",
     true},
    {"-unregister", {"-unregister"}, CCommandLineInfo::AppUnregister, ""},
    {"/Automation alone", {"/Automation"}, CCommandLineInfo::FileNew, "", "", "", "", false, true},
    {"an unknown switch-looking name is a file", {"/x"}, CCommandLineInfo::FileOpen, "/x"},
    {"-foo is a file", {"-foo"}, CCommandLineInfo::FileOpen, "-foo"},
    {"/pdf is not /p", {"/pdf"}, CCommandLineInfo::FileOpen, "/pdf"},
    {"--p is a file", {"--p"}, CCommandLineInfo::FileOpen, "--p"},
    {"a lone slash is a file", {"/"}, CCommandLineInfo::FileOpen, "/"},
    {"a lone dash is a file", {"-"}, CCommandLineInfo::FileOpen, "-"},
    {"/p prints the unknown-switch file", {"/p", "/x"}, CCommandLineInfo::FilePrint, "/x"},
};

CCommandLineInfo Parse(const std::vector<std::string>& arguments)
{
    CWinApp app("Parvane");
    std::vector<std::string> words{"parvane"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of words, so words must be complete before they are
    // taken: a later insertion could move the strings and leave argv dangling.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // The count includes the program name: {"/p", "a.tsv"} arrives as three arguments.
    AfxWinInit(static_cast<int>(argv.size()), argv.data());
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    return info;
}

} // namespace

TEST(CommandLine, ParsesSwitchesAndFilesByTheLinuxRule)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.name);
        const CCommandLineInfo info = Parse(c.arguments);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName.str(), c.fileName);
        EXPECT_EQ(info.m_strPrinterName.str(), c.printer);
        EXPECT_EQ(info.m_strDriverName.str(), c.driver);
        EXPECT_EQ(info.m_strPortName.str(), c.port);
        EXPECT_EQ(info.m_bRunEmbedded != FALSE, c.embedded);
        EXPECT_EQ(info.m_bRunAutomated != FALSE, c.automated);
        // The splash is expected unless a run flag is set: "/Unregister" alone keeps it,
        // "/Automation" does not.
        EXPECT_EQ(info.m_bShowSplash != FALSE, !c.embedded && !c.automated);
    }
}

TEST(CommandLine, ParseParamTakesAFlagByName)
{
    CCommandLineInfo info;
    // The name comes without its switch character; the second argument says it is a flag and the
    // third marks the last parameter. After "pt" the plain parameters fill the file name, then the
    // printer.
    info.ParseParam("pt", TRUE, FALSE);
    info.ParseParam("file.tsv", FALSE, FALSE);
    info.ParseParam("Laser", FALSE, TRUE);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FilePrintTo);
    EXPECT_EQ(info.m_strFileName, "file.tsv");
    EXPECT_EQ(info.m_strPrinterName, "Laser");
}
