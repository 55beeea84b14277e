// SPDX-License-Identifier: MIT
// The shipped sounds are exactly what the generator makes, each a plain 16-bit mono WAV file of
// its stated length and peak, silent at both ends; and the synthesiser's tones and envelopes are
// what their recipes say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "sound_maker/sound_effects.h"
#include "sound_maker/synth.h"
#include "sound_maker/wav_file.h"

namespace vardolin {
namespace {

std::string ShippedFile(Cue cue) {
    const std::string path =
        std::string(VARDOLIN_DATA_DIR) + "/sounds/" + std::string(CueEntry(cue).file);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

uint32_t LittleEndian(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | uint8_t(bytes[at + size_t(i)]);
    return value;
}

std::vector<int16_t> SamplesOf(const std::string& wav) {
    std::vector<int16_t> samples;
    for (size_t at = 44; at + 1 < wav.size(); at += 2)
        samples.push_back(int16_t(LittleEndian(wav, at, 2)));
    return samples;
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Each sound's length as it is promised to the player, and its loudest sample in dB below full
// scale: quiet beside the player's music, the frequent ones quieter still.
struct Promise {
    Cue cue;
    int milliseconds;
    double peakDb;
};
constexpr Promise kPromises[] = {
    {Cue::Settle, 70, -9},    {Cue::Turn, 45, -15},     {Cue::Clear1, 220, -7.5},
    {Cue::Clear2, 300, -7.5}, {Cue::Clear3, 380, -7.5}, {Cue::Clear4, 480, -6},
    {Cue::Level, 450, -7},    {Cue::GameOver, 500, -8}, {Cue::Pause, 140, -12},
    {Cue::Resume, 140, -12},
};

TEST(SoundFiles, TheGeneratorMakesEveryShippedSoundByteForByte) {
    ASSERT_EQ(SoundEffects().size(), kCueFiles.size());
    for (const SoundEffect& effect : SoundEffects()) {
        SCOPED_TRACE(CueName(effect.cue));
        const std::string shipped = ShippedFile(effect.cue);
        ASSERT_FALSE(shipped.empty()) << "missing; make it with the refresh-sounds target";
        EXPECT_TRUE(shipped == WavBytes(Render(effect.recipe), kSampleRate))
            << "differs from what the generator makes; make it anew with refresh-sounds";
    }
}

TEST(SoundFiles, EachIsAPlainMonoWavOfItsStatedLengthAndPeak) {
    std::set<std::string> distinct;
    for (const Promise& promise : kPromises) {
        SCOPED_TRACE(CueName(promise.cue));
        const std::string wav = ShippedFile(promise.cue);
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(LittleEndian(wav, 4, 4), wav.size() - 8);
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(LittleEndian(wav, 16, 4), 16u);     // the format chunk's size
        EXPECT_EQ(LittleEndian(wav, 20, 2), 1u);      // PCM
        EXPECT_EQ(LittleEndian(wav, 22, 2), 1u);      // mono
        EXPECT_EQ(LittleEndian(wav, 24, 4), 44100u);  // samples a second
        EXPECT_EQ(LittleEndian(wav, 28, 4), 88200u);  // bytes a second
        EXPECT_EQ(LittleEndian(wav, 32, 2), 2u);      // bytes a sample
        EXPECT_EQ(LittleEndian(wav, 34, 2), 16u);     // bits a sample
        EXPECT_EQ(wav.substr(36, 4), "data");
        EXPECT_EQ(LittleEndian(wav, 40, 4), wav.size() - 44);
        const std::vector<int16_t> samples = SamplesOf(wav);
        EXPECT_EQ(samples.size(), size_t(std::lround(44.1 * promise.milliseconds)));
        EXPECT_LE(promise.milliseconds, kLongestSound * 1000);
        EXPECT_EQ(Peak(samples), std::lround(32767 * std::pow(10, promise.peakDb / 20)));
        // No click: every sound starts and ends in silence.
        EXPECT_LE(std::abs(samples.front()), 1);
        EXPECT_LE(std::abs(samples.back()), 1);
        distinct.insert(wav);
    }
    EXPECT_EQ(distinct.size(), std::size(kPromises)) << "two cues share a sound";
}

TEST(SoundFiles, TheFrequentSoundsAreFarShorterAndFourRowsRingLongestAndLoudest) {
    for (Cue cue : {Cue::Settle, Cue::Turn})
        EXPECT_LE(SamplesOf(ShippedFile(cue)).size(), kLongestFrequentSound * kSampleRate);
    const auto clear4 = SamplesOf(ShippedFile(Cue::Clear4));
    for (Cue cue : {Cue::Clear1, Cue::Clear2, Cue::Clear3}) {
        const auto fewer = SamplesOf(ShippedFile(cue));
        EXPECT_LT(fewer.size(), clear4.size());
        EXPECT_LT(Peak(fewer), Peak(clear4));
    }
}

// Zero crossings from silence to silence: two a period of a tone.
int Crossings(const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(Synth, ATonePlaysAtItsPitchAndGlidesEvenlyInOctaves) {
    Tone steady{0, 1.0, 441, 441, 1, {}, {0.01, 0, 0.01}};
    const auto a = Render({1.0, -6, {steady}, {}});
    EXPECT_NEAR(Crossings(a, 0, a.size()), 2 * 441, 2);
    // From 200 to 800 Hz over a second: 400 Hz, two octaves' middle, at half a second.
    Tone glide{0, 1.0, 200, 800, 1, {}, {0.01, 0, 0.01}};
    const auto b = Render({1.0, -6, {glide}, {}});
    const size_t tenth = kSampleRate / 10;
    EXPECT_NEAR(Crossings(b, 5 * tenth - tenth / 2, 5 * tenth + tenth / 2), 2 * 40.0, 2);
}

TEST(Synth, TheEnvelopeRisesFallsAndFadesOutToSilence) {
    const Envelope e{0.01, 0.05, 0.02};
    const double length = 0.2;
    EXPECT_EQ(EnvelopeAt(e, 0, length), 0);
    EXPECT_DOUBLE_EQ(EnvelopeAt(e, 0.005, length), 0.5);
    EXPECT_DOUBLE_EQ(EnvelopeAt(e, 0.01, length), 1);
    EXPECT_NEAR(EnvelopeAt(e, 0.06, length), std::exp(-1.0), 1e-12);
    EXPECT_NEAR(EnvelopeAt(e, 0.19, length), std::exp(-3.6) * 0.5, 1e-12);
    EXPECT_EQ(EnvelopeAt(e, length, length), 0);
    EXPECT_EQ(EnvelopeAt(e, -0.001, length), 0);
}

TEST(Synth, NoiseAndTonesComeOutTheSameOnEveryRunAtTheAskedPeak) {
    const Recipe recipe{
        0.1, -20, {{0.01, 0.05, 300, 600, 1, {0.5, 0, 0, 0}, {}}}, {{0, 0.1, 0.7, 0.4, 99, {}}}};
    const auto once = Render(recipe);
    EXPECT_EQ(once, Render(recipe));
    EXPECT_EQ(Peak(once), std::lround(32767 * std::pow(10, -20 / 20.0)));
    Recipe otherSeed = recipe;
    otherSeed.noises[0].seed = 100;
    EXPECT_NE(once, Render(otherSeed));
}

}  // namespace
}  // namespace vardolin
