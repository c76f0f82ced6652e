/*
 * Table-driven checks that IsUtf8Text accepts exactly the well-formed inputs and that RepairUtf8
 * turns each bad byte into one replacement character. Every repaired result must itself pass
 * IsUtf8Text. A one-megabyte input checks that bytes far into the buffer, and at its very end, are
 * handled too.
 */
#include "base/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zonero {

namespace {

using namespace std::string_view_literals;

// One case holds the input, whether it is valid, and the expected repaired text.
struct Utf8Case {
    std::string_view bytes;
    bool valid;
    std::string_view repaired;  // RepairUtf8's answer
};

// U+FFFD, what each bad byte becomes.
#define REPL "\xEF\xBF\xBD"

// REPL is glued to neighbouring literals by string concatenation, so each expected value is one
// literal.
TEST(Utf8TextTest, ValidTextPassesAndEachBadByteBecomesOneReplacement) {
    const Utf8Case cases[] = {
        {""sv, true, ""sv},
        {"plain ASCII"sv, true, "plain ASCII"sv},
        {"K\xC3\xA4se \xE2\x82\xAC \xF0\x9F\x8E\xB2"sv, true,
         "K\xC3\xA4se \xE2\x82\xAC \xF0\x9F\x8E\xB2"sv},
        {"U+10FFFF \xF4\x8F\xBF\xBF"sv, true, "U+10FFFF \xF4\x8F\xBF\xBF"sv},
        {"a\0b"sv, false, "a" REPL "b"sv},
        {"stray \x80 byte"sv, false, "stray " REPL " byte"sv},
        // Overlong forms, a surrogate, past U+10FFFF, a lead byte that leads nothing.
        {"\xC0\xAF"sv, false, REPL REPL ""sv},
        {"\xE0\x80\xAF"sv, false, REPL REPL REPL ""sv},
        {"\xED\xA0\x80"sv, false, REPL REPL REPL ""sv},
        {"\xF4\x90\x80\x80"sv, false, REPL REPL REPL REPL ""sv},
        {"\xF5\x80"sv, false, REPL REPL ""sv},
        // Cut short at the end, and cut short before ASCII: the ASCII stays.
        {"end \xE2\x82"sv, false, "end " REPL REPL ""sv},
        {"\xE2\x82x \xC3\xA4"sv, false, REPL REPL "x \xC3\xA4"sv},
    };
    for (const Utf8Case& c : cases) {
        const std::string shown(c.bytes);
        EXPECT_EQ(IsUtf8Text(c.bytes), c.valid) << shown;
        EXPECT_EQ(RepairUtf8(c.bytes), c.repaired) << shown;
        // Repair must always produce valid text, whatever the input.
        EXPECT_TRUE(IsUtf8Text(RepairUtf8(c.bytes))) << shown;
    }
}

#undef REPL

TEST(Utf8TextTest, LongTextIsRepairedWhole) {
    // 1 << 20 is 1048576 bytes of ASCII, with one stray byte in the middle and a lone lead byte at
    // the very end.
    std::string text(1 << 20, 'a');
    text[1000] = '\xFF';
    text[text.size() - 1] = '\xC3';
    const std::string repaired = RepairUtf8(text);
    EXPECT_FALSE(IsUtf8Text(text));
    // Each of the two bad bytes becomes three bytes, adding two each, so the size is 1048576 + 4 =
    // 1048580.
    EXPECT_EQ(repaired.size(), text.size() + 4);
    EXPECT_EQ(repaired.substr(1000, 3), "\xEF\xBF\xBD");
    EXPECT_EQ(repaired.substr(repaired.size() - 3), "\xEF\xBF\xBD");
    // The ASCII right after the first replacement starts at 1003, showing nothing was lost or
    // shifted.
    EXPECT_EQ(repaired.substr(1003, 10), std::string(10, 'a'));
}

}  // namespace

}  // namespace zonero
