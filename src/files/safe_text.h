// SPDX-License-Identifier: MIT
// Text from outside (a file, a script, the command line) made safe to put in a message: nothing
// in it can move the terminal's cursor, clear it, cut the message short or flood it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vardolin {

// Printable UTF-8 stays as it is; every other byte (control characters, the 0x80-0x9F block,
// invalid sequences, NUL) is shown as \xNN. More than maxChars characters are cut, with "...".
std::string SafeText(std::string_view text, std::size_t maxChars = 40);

// True when the bytes are UTF-8 throughout: no stray byte, overlong form, surrogate or code point
// past Unicode. Names of files that the toolkit opens must be, or it would open another file.
bool IsUtf8(std::string_view text);

}  // namespace vardolin
