// SPDX-License-Identifier: MIT
// Outside text in messages: what is shown as it is, what is escaped, and where it is cut.
#include <gtest/gtest.h>

#include "files/safe_text.h"

namespace vardolin {
namespace {

TEST(SafeText, EscapesWhatATerminalWouldActOn) {
    const std::pair<std::string, std::string> cases[] = {
        {"Sideways", "Sideways"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},       // printable UTF-8 stays
        {"\x1b[2J", "\\x1B[2J"},              // an escape sequence
        {std::string("a\0b", 3), "a\\x00b"},  // a NUL cuts nothing short
        {"\xc2\x85", "\\xC2\\x85"},           // a C1 control
        {"caf\xe9", "caf\\xE9"},              // not UTF-8
        {"\xe2\x80\xae"
         "abc",
         "\\xE2\\x80\\xAEabc"},  // a direction override
        {"\xef\xbb\xbf"
         "432",
         "\\xEF\\xBB\\xBF432"},      // a byte order mark
        {"\xc0\xaf", "\\xC0\\xAF"},  // an overlong form
        {"\xed\xa0\x80\xed\xbf\xbf",
         "\\xED\\xA0\\x80\\xED\\xBF\\xBF"},                        // the first and last surrogates
        {"\xed\x9f\xbf\xee\x80\x80", "\xed\x9f\xbf\xee\x80\x80"},  // the characters either side
        {"tab\there", "tab\\x09here"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SafeText(in), out) << out;
}

TEST(SafeText, CutsLongWordsWithAnEllipsis) {
    EXPECT_EQ(SafeText(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(SafeText(std::string(41, 'x')), std::string(40, 'x') + "...");
    EXPECT_EQ(SafeText(std::string(10'000'000, '\x01')).size(), 40 * 4 + 3);
    EXPECT_EQ(SafeText("abcdef", 3), "abc...");
}

// Names of files must be UTF-8 throughout to be kept exactly; printable or not does not matter.
TEST(SafeText, TellsUtf8FromOtherBytes) {
    for (const char* good : {"", "plain", "caf\xc3\xa9", "\x01\x7f", "\xf0\x9f\x98\x80",
                             "\xe2\x80\xae", "\xef\xbf\xbf"})
        EXPECT_TRUE(IsUtf8(good)) << SafeText(good);
    for (const char* bad :
         {"caf\xe9", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80", "\xe2\x80"})
        EXPECT_FALSE(IsUtf8(bad)) << SafeText(bad);
}

}  // namespace
}  // namespace vardolin
