// SPDX-License-Identifier: MIT
// Text from outside made safe to put in a message.
#include "files/safe_text.h"

#include <cstdint>
#include <cstdio>

namespace vardolin {

namespace {

// The UTF-8 sequence at text[i]: its length and the character it encodes; length 0 when the
// bytes there are no valid sequence (overlong forms, surrogates and code points past Unicode
// included).
struct Sequence {
    std::size_t length = 0;
    uint32_t code = 0;
};

Sequence DecodeAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return uint8_t(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80) return {1, lead};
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
        return {};
    }
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return {};
        code = code << 6 | (byte(i + k) & 0x3f);
    }
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return {};
    return {length, code};
}

// The length of the valid UTF-8 sequence at text[i] that encodes a printable character, or 0.
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
    const Sequence s = DecodeAt(text, i);
    const uint32_t code = s.code;
    // Controls and the invisible marks that reorder or hide text (byte order mark, direction
    // overrides, zero widths) are not printed as they are.
    const bool invisible = (code >= 0x200b && code <= 0x200f) ||
                           (code >= 0x202a && code <= 0x202e) ||
                           (code >= 0x2060 && code <= 0x2069) || code == 0xfeff;
    if (s.length == 0 || code < 0x20 || code == 0x7f || (code >= 0x80 && code <= 0x9f) || invisible)
        return 0;
    return s.length;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeAt(text, i).length;
        if (length == 0) return false;
        i += length;
    }
    return true;
}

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
