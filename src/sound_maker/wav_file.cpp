// SPDX-License-Identifier: MIT
// Mono 16-bit PCM WAV files, written byte by byte so that they are the same on every machine.
#include "sound_maker/wav_file.h"

namespace vardolin {

namespace {

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string WavBytes(const std::vector<int16_t>& samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = uint32_t(samples.size() * kBytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // the size of the format chunk
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, uint32_t(sampleRate), 4);
    PutLittleEndian(out, uint32_t(sampleRate * kChannels * kBytesPerSample), 4);
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);
    PutLittleEndian(out, 8 * kBytesPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (int16_t sample : samples) PutLittleEndian(out, uint16_t(sample), 2);
    return out;
}

}  // namespace vardolin
