// SPDX-License-Identifier: MIT
// Text from outside made safe to put in a message.
#include "files/safe_text.h"

#include <cstdint>
#include <cstdio>

namespace vardolin {

namespace {

// The length of the valid UTF-8 sequence at text[i] that encodes a printable character, or 0.
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return uint8_t(text[k]); };
    const uint8_t lead = byte(i);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    std::size_t length = 0;
    uint32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        code = code << 6 | (byte(i + k) & 0x3f);
    }
    // Overlong forms, surrogates, code points past Unicode, the C1 controls and the invisible
    // marks that reorder or hide text (byte order mark, direction overrides, zero widths) are
    // not printed as they are.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool invisible = (code >= 0x200b && code <= 0x200f) ||
                           (code >= 0x202a && code <= 0x202e) ||
                           (code >= 0x2060 && code <= 0x2069) || code == 0xfeff;
    if (code < smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff ||
        (code >= 0x80 && code <= 0x9f) || invisible)
        return 0;
    return length;
}

}  // namespace

std::string SafeText(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++chars) {
        if (chars == maxChars) return out + "...";
        const std::size_t length = PrintableSequence(text, i);
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(uint8_t(text[i])));
            out += hex;
            ++i;
        }
    }
    return out;
}

}  // namespace vardolin
