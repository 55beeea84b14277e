// SPDX-License-Identifier: MIT
// The header of a recording: the lines ahead of a script's events that say what a replay needs
// to start where the game did (the format's version, the seed, the pace, the key repeat it was
// played with, a checksum of the catalogue) and, for a game cut short, how many passes it ran.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardolin {

constexpr int kRecordingVersion = 1;
// The word that opens a header, followed by the format's version.
constexpr std::string_view kRecordingWord = "vardolin-recording";

struct RecordingHeader {
    std::optional<uint32_t> seed;
    int rate = 0;
    std::optional<int> repeatDelay;  // the window's key repeat, in passes; none without a screen
    std::optional<int> repeatEvery;
    std::string catalogue;            // CatalogueChecksum of the catalogue the game was played with
    std::optional<long long> passes;  // the passes the game ran, when it ended before game over
    bool operator==(const RecordingHeader&) const = default;
};

// The header as lines of text, each ending in a newline.
std::string HeaderText(const RecordingHeader& header);

// Takes one line of a header, split into words, into the header; the empty string when it reads,
// else the fault in words. The first line must open the header.
std::string ReadHeaderLine(const std::vector<std::string>& words, bool first,
                           RecordingHeader& header);
// The fault of a header whose lines are all read, or the empty string.
std::string HeaderIncomplete(const RecordingHeader& header);

// A checksum of a catalogue's bytes (64-bit FNV-1a, 16 hex digits): enough to tell one catalogue
// from another, no seal against anyone.
std::string CatalogueChecksum(std::string_view bytes);

}  // namespace vardolin
