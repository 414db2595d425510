// How a dialog reads an integer from an edit.

#include "platform/framework/DataExchange.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(DialogIntegers, AreAnOptionalSignAndDigitsBetweenBlanks)
{
    struct Case
    {
        std::string text;
        bool integer;
        int value;
    };
    // A number too large for int still counts as an integer and is clamped, so "99999999999" gives
    // INT_MAX. A sign before nothing but zeros is refused, although "000" is accepted. Tabs and
    // spaces are blanks around the number, but a newline is not.
    const Case cases[] = {
        {"7", true, 7},
        {" 7 ", true, 7},
        {"\t 7\t ", true, 7},
        {"+5", true, 5},
        {"-1", true, -1},
        {"007", true, 7},
        {"0", true, 0},
        {"000", true, 0},
        {"  -42", true, -42},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"99999999999", true, INT_MAX},
        {"-99999999999", true, INT_MIN},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"12a", false, 0},
        {"a12", false, 0},
        {"1 2", false, 0},
        {"1.5", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"+0", false, 0},
        {"-0", false, 0},
        {"-000", false, 0},
        {"--1", false, 0},
        {"+-1", false, 0},
        {"- 1", false, 0},
        {"1\n", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // No row expects 12345, so finding it afterwards shows that a refused text wrote nothing
        // to the output.
        int value = 12345;
        EXPECT_EQ(AfxParseDialogInt(c.text, value) != FALSE, c.integer);
        EXPECT_EQ(value, c.integer ? c.value : 12345) << "a failed read leaves the value";
    }
}

} // namespace
