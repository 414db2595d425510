// The program's string table, checked against the expected texts: document string, titles, indicators,
// the commands' prompts and tooltips, and the system commands' prompts.

#include "platform/framework/FrameworkIds.h"
#include "platform/framework/String.h"
#include "platform/framework/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives field number part, counted from 0, of a string split at its line feeds. The success flag
// is dropped, so a field that isn't there comes back as an empty string. The callers first make
// sure that the id has a string.
std::string Part(UINT id, int part)
{
    CString text;
    AfxExtractSubString(text, AfxFindString(id), part);
    return text.str();
}

TEST(Strings, TheDocumentStringHasFourFieldsAndNoFilterExtension)
{
    ASSERT_NE(AfxFindString(128), nullptr);
    // EXPECT_STREQ compares characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(AfxFindString(128), "Parvane\nParvane\nParvane\nParvane Files (*.*)");
    EXPECT_EQ(Part(128, 0), "Parvane");
    EXPECT_EQ(Part(128, 1), "Parvane");
    EXPECT_EQ(Part(128, 2), "Parvane");
    EXPECT_EQ(Part(128, 3), "Parvane Files (*.*)");
    // Three line feeds make the fields 0 to 3, so 4 is the first one absent.
    for (int absent = 4; absent <= 6; ++absent) {
        // Filled beforehand so that an empty result shows the call cleared it, not merely left it
        // alone.
        CString field("not emptied");
        EXPECT_FALSE(AfxExtractSubString(field, AfxFindString(128), absent));
        EXPECT_TRUE(field.IsEmpty());
    }
}

TEST(Strings, TitleIdleTextAndIndicators)
{
    const std::vector<std::pair<UINT, std::string>> expected = {
        {57344, "Parvane"}, {57345, "Ready"}, {59137, "CAP"}, {59138, "NUM"}, {59139, "SCRL"},
    };
    for (const auto& [id, text] : expected) {
        SCOPED_TRACE(id);
        ASSERT_NE(AfxFindString(id), nullptr);
        EXPECT_EQ(AfxFindString(id), text);
    }
}

// One command string cut into its two parts: "New" for 57600 is what follows the line feed after
// "Create a new document".
struct CommandPrompt
{
    UINT id;
    const char* prompt;  // pane 0 while the item is highlighted
    const char* tooltip; // null: the string has no tooltip part
};

const std::vector<CommandPrompt> kCommandPrompts = {
    {57600, "Create a new document", "New"},
    {57601, "Open an existing document", "Open"},
    {57603, "Save the active document", "Save"},
    {57604, "Save the active document with a new name", "Save As"},
    {57665, "Quit the application; prompts to save documents", "Exit"},
    {57635, "Cut the selection and put it on the Clipboard", "Cut"},
    {57634, "Copy the selection and put it on the Clipboard", "Copy"},
    {57637, "Insert Clipboard contents", "Paste"},
    {32777, "Insert row", "Insert row"},
    {32775, "Delete row", "Delete row"},
    {32778, "Set Frozen Cells", "Set frozen cells options"},
    {59392, "Show or hide the toolbar", "Toggle ToolBar"},
    {59393, "Show or hide the status bar", "Toggle StatusBar"},
    {57664, "Display program information, version number and copyright", "About"},
    {32771, "Increase the number of fixed rows displayed", nullptr},
    {32772, "Decrease the number of fixed rows displayed", nullptr},
};

TEST(Strings, EveryCommandPromptSplitsAtTheLineFeedIntoPromptAndTooltip)
{
    for (const CommandPrompt& command : kCommandPrompts) {
        SCOPED_TRACE(command.id);
        ASSERT_NE(AfxFindString(command.id), nullptr);
        EXPECT_EQ(Part(command.id, 0), command.prompt);
        CString tooltip;
        // The result is compared with FALSE to get a real bool, which can then equal the null test
        // on the other side.
        EXPECT_EQ(AfxExtractSubString(tooltip, AfxFindString(command.id), 1) != FALSE,
                  command.tooltip != nullptr);
        EXPECT_EQ(tooltip.str(), command.tooltip ? command.tooltip : "");
        // The same CString can be reused, because its tooltip text has been checked by now.
        EXPECT_FALSE(AfxExtractSubString(tooltip, AfxFindString(command.id), 2)) << "more than two parts";
    }
}

TEST(Strings, TheRecentFilesShareOnePromptAndTheColumnStepsHaveNone)
{
    // Ten ids in a row, 57616 to 57625; the check of 57626 below marks the end of the range.
    for (UINT id = 57616; id <= 57625; ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(AfxFindString(id), nullptr);
        EXPECT_STREQ(AfxFindString(id), "Open this document");
    }
    EXPECT_EQ(AfxFindString(57626), nullptr);
    // These two are the commands of Ctrl+Right and Ctrl+Left in the accelerator table; they have
    // keys but no string.
    EXPECT_EQ(AfxFindString(32779), nullptr);
    EXPECT_EQ(AfxFindString(32780), nullptr);
}

TEST(Strings, SystemCommandPromptsAreFoundByTheirCommand)
{
    // The string ids follow the commands in steps of 16: (0xF120 - 0xF000) / 16 is 18, and 61184 +
    // 18 is 61202. The jump from 61190 to 61202 is therefore no omission.
    const std::vector<std::tuple<UINT, UINT, std::string>> expected = {
        {0xF000, 61184, "Change the window size"},
        {0xF010, 61185, "Change the window position"},
        {0xF020, 61186, "Reduce the window to an icon"},
        {0xF030, 61187, "Enlarge the window to full size"},
        {0xF040, 61188, "Switch to the next document window"},
        {0xF050, 61189, "Switch to the previous document window"},
        {0xF060, 61190, "Close the active window and prompts to save the documents"},
        {0xF120, 61202, "Restore the window to normal size"},
        {0xF130, 61203, "Activate Task List"},
    };
    for (const auto& [command, stringId, text] : expected) {
        SCOPED_TRACE(stringId);
        // Checks the mapping on its own; the text behind the number is checked below, so a failure
        // tells which half is wrong.
        EXPECT_EQ(AfxSysCommandPromptId(command), stringId);
        // A command's variants in its low four bits share its prompt.
        EXPECT_EQ(AfxSysCommandPromptId(command + 0xF), stringId);
        ASSERT_NE(AfxFindString(stringId), nullptr);
        EXPECT_EQ(AfxFindString(stringId), text);
    }
}

} // namespace
