// SPDX-License-Identifier: MIT
// The header of a recording: written as "WORD VALUE" lines, read back with every value checked.
#include "files/recording_header.h"

#include <charconv>
#include <cstdio>

#include "files/safe_text.h"

namespace vardolin {

namespace {

// All of text must be the number: "12x" stops from_chars at 'x', and " 12" or "+12" fail to parse.
// The value must also fall within [low, high].
bool Whole(const std::string& text, long long low, long long high, long long& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Reads the words after the first into numbers within their bounds.
bool Numbers(const std::vector<std::string>& words, long long low, long long high,
             std::vector<long long>& values) {
    // The count of words must match exactly, so "repeat 10" fails the two-number form and "seed 1
    // 2" fails the one-number form.
    if (words.size() != values.size() + 1) return false;
    for (size_t i = 0; i < values.size(); ++i)
        if (!Whole(words[i + 1], low, high, values[i])) return false;
    return true;
}

// Accepts only what CatalogueChecksum writes: exactly 16 lowercase hex digits, so "ABCDEF..." is
// refused.
bool Hex(const std::string& text) {
    return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string HeaderText(const RecordingHeader& h) {
    std::string text = std::string(kRecordingWord) + " " + std::to_string(kRecordingVersion) +
                       "\nseed " + std::to_string(h.seed.value_or(0)) + "\nrate " +
                       std::to_string(h.rate) + "\n";
    // Repeat is written only when both of its values are known, and passes only when set, so a
    // reader fills in just what was written.
    if (h.repeatDelay && h.repeatEvery)
        text += "repeat " + std::to_string(*h.repeatDelay) + " " + std::to_string(*h.repeatEvery) +
                "\n";
    text += "catalogue " + h.catalogue + "\n";
    if (h.passes) text += "passes " + std::to_string(*h.passes) + "\n";
    return text;
}

std::string ReadHeaderLine(const std::vector<std::string>& words, bool first, RecordingHeader& h) {
    const std::string& word = words[0];
    if (!first && word == kRecordingWord) return "a second header in one recording";
    std::vector<long long> one(1), two(2);
    if (word == kRecordingWord) {
        // A version outside 1..1000 or not a number gets this message; one in range but different
        // is refused with its number below.
        if (!Numbers(words, 1, 1000, one)) return "a recording's version is a number";
        if (one[0] != kRecordingVersion)
            return "a recording of version " + std::to_string(one[0]) + ", which this game " +
                   "cannot read (it reads version " + std::to_string(kRecordingVersion) + ")";
        return "";
    }
    if (word == "seed" && Numbers(words, 0, 4294967295LL, one))
        return h.seed = uint32_t(one[0]), "";
    if (word == "rate" && Numbers(words, 30, 2000, one)) return h.rate = int(one[0]), "";
    if (word == "passes" && Numbers(words, 1, 1LL << 62, one)) return h.passes = one[0], "";
    if (word == "repeat" && Numbers(words, 1, 2000, two)) {
        h.repeatDelay = int(two[0]);
        h.repeatEvery = int(two[1]);
        return "";
    }
    if (word == "catalogue" && words.size() == 2 && Hex(words[1]))
        return h.catalogue = words[1], "";
    // A known word whose value is out of range also ends here, e.g. "rate 10" is below the 30
    // floor.
    return "\"" + SafeText(word) +
           "\" is not a line a recording's header holds, or its value "
           "is out of range";
}

std::string HeaderIncomplete(const RecordingHeader& h) {
    if (!h.seed) return "the recording's header gives no seed";
    // A rate that was read is always at least 30, so 0 means no rate line was seen.
    if (h.rate == 0) return "the recording's header gives no rate";
    if (h.catalogue.empty()) return "the recording's header gives no catalogue";
    return "";
}

std::string CatalogueChecksum(std::string_view bytes) {
    // The 64-bit FNV-1a offset basis; each byte is XORed in, then multiplied by the FNV prime,
    // with wraparound modulo 2^64.
    uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
    char text[17];
    // Zero-padding keeps the result at 16 digits even for a small hash, and 17 bytes leave room
    // for the NUL.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace vardolin
