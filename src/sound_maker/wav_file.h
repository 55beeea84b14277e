// SPDX-License-Identifier: MIT
// The game's sound files: mono 16-bit PCM in a plain RIFF WAVE file, the form every sound
// system reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vardolin {

// The whole file: the 44-byte header (RIFF, fmt and data chunks) and the samples, little-endian.
std::string WavBytes(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace vardolin
