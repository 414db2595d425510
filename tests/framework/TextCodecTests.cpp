// Bytes to toolkit text: well-formed UTF-8 is shown as such, anything else byte by byte through Latin-1,
// and either is text the toolkit can draw and encode again.

#include "platform/framework/TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DecodeCase
{
    const char* name;
    std::string bytes;
    std::vector<unsigned> characters; // empty: one character per byte, Latin-1
};

const DecodeCase kDecodeCases[] = {
    {"ascii", "a\tb", {'a', '\t', 'b'}},
    {"two bytes", "\xc3\xa9", {0xE9}},
    {"three bytes", "\xe2\x82\xac", {0x20AC}},
    {"four bytes", "\xf0\x9f\x98\x80", {0x1F600}},
    {"the last code point", "\xf4\x8f\xbf\xbf", {0x10FFFF}},
    {"just below the surrogates", "\xed\x9f\xbf", {0xD7FF}},
    {"just above the surrogates", "\xee\x80\x80", {0xE000}},
    {"the smallest of three bytes", "\xe0\xa0\x80", {0x800}},
    {"the smallest of four bytes", "\xf0\x90\x80\x80", {0x10000}},
    {"overlong in two bytes", "\xc0\xaf", {}},
    {"overlong in two bytes, highest", "\xc1\xbf", {}},
    {"overlong in three bytes", "\xe0\x80\xaf", {}},
    {"overlong in three bytes, highest", "\xe0\x9f\xbf", {}},
    {"overlong in four bytes", "\xf0\x8f\xbf\xbf", {}},
    {"first surrogate", "\xed\xa0\x80", {}},
    {"last surrogate", "\xed\xbf\xbf", {}},
    {"past the last code point", "\xf4\x90\x80\x80", {}},
    {"a lead byte never used", "\xf5\x80\x80\x80", {}},
    {"a five-byte form", "\xf8\x88\x80\x80\x80", {}},
    {"fe and ff", "\xfe\xff", {}},
    {"a lone continuation byte", "a\x80", {}},
    {"a sequence cut short", "\xe2\x82", {}},
    {"a sequence cut by ascii", "\xe2" "a\xac", {}},
    {"latin-1 text", "caf\xe9", {}},
};

TEST(TextCodec, DecodesWellFormedUtf8AndEverythingElseByteByByte)
{
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        const wxString text = AfxDecodeText(c.bytes);
        std::vector<unsigned> characters;
        for (const wxUniChar ch : text)
            characters.push_back(static_cast<unsigned>(ch.GetValue()));
        std::vector<unsigned> expected = c.characters;
        if (expected.empty())
            for (const char byte : c.bytes)
                expected.push_back(static_cast<unsigned char>(byte));
        EXPECT_EQ(characters, expected);
        // What is shown can be encoded again: well-formed text to the same bytes.
        const std::string encoded = AfxEncodeText(text);
        EXPECT_FALSE(encoded.empty());
        if (!c.characters.empty()) {
            EXPECT_EQ(encoded, c.bytes);
        }
    }
}

TEST(TextCodec, NoBytesAreNoText)
{
    EXPECT_TRUE(AfxDecodeText("").empty());
    EXPECT_EQ(AfxEncodeText(wxString()), "");
}

} // namespace
