// SPDX-License-Identifier: MIT
// A small synthesiser for the game's sounds: gliding tones and soft noise under envelopes.
#include "sound_maker/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vardolin {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The samples a span of time covers, from its first to the one before its end.
struct SampleSpan {
    size_t first;
    size_t end;
};

// Turns a start and a length into sample indices, clamped between 0 and the mix's size, so a part
// that runs past the sound is cut at its end: start 0.15 s and length 0.30 s give samples 6615 to
// 19845.
SampleSpan SpanOf(double start, double length, size_t total) {
    const auto at = [total](double seconds) {
        return std::min(total, size_t(std::llround(std::max(0.0, seconds) * kSampleRate)));
    };
    return {at(start), at(start + length)};
}

void AddTone(const Tone& tone, std::vector<double>& mix) {
    const SampleSpan span = SpanOf(tone.start, tone.length, mix.size());
    // How many octaves the glide covers, which is 0 for a steady note; the pitch then rises or
    // falls evenly in octaves, not in hertz.
    const double octaves = std::log2(tone.toHz / tone.fromHz);
    double phase = 0;
    for (size_t i = span.first; i < span.end; ++i) {
        const double t = double(i - span.first) / kSampleRate;
        double value = std::sin(phase);
        for (size_t k = 0; k < tone.overtones.size(); ++k)
            value += tone.overtones[k] * std::sin(double(k + 2) * phase);
        mix[i] += tone.level * EnvelopeAt(tone.envelope, t, tone.length) * value;
        // The pitch reaches toHz at the tone's end: a tick from 1400 to 1750 Hz over 0.045 s is
        // near 1565 Hz halfway.
        const double hz = tone.fromHz * std::exp2(octaves * t / tone.length);
        // The phase is built up sample by sample from the current pitch, so a glide stays without
        // jumps; fmod keeps it below 2π.
        phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
    }
}

// A plain xorshift generator: the same numbers on every machine and with every library.
class NoiseSource {
  public:
    // A zero state would stay zero for ever, so a zero seed starts at 1.
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483647.5 - 1.0;
    }

  private:
    uint32_t state_;
};

void AddNoise(const Noise& noise, std::vector<double>& mix) {
    const SampleSpan span = SpanOf(noise.start, noise.length, mix.size());
    NoiseSource source(noise.seed);
    double filtered = 0;
    for (size_t i = span.first; i < span.end; ++i) {
        const double t = double(i - span.first) / kSampleRate;
        // The filter moves each step by a brightness share of the way to the new sample; at 1 it
        // takes the sample whole.
        filtered += noise.brightness * (source.Next() - filtered);
        mix[i] += noise.level * EnvelopeAt(noise.envelope, t, noise.length) * filtered;
    }
}

}  // namespace

double EnvelopeAt(const Envelope& envelope, double t, double length) {
    if (t < 0 || t >= length) return 0;
    double level = 1;
    if (t < envelope.attack)
        level = t / envelope.attack;
    else if (envelope.decay > 0)
        level = std::exp(-(t - envelope.attack) / envelope.decay);
    const double releaseFrom = length - envelope.release;
    if (envelope.release > 0 && t > releaseFrom)
        level *= 0.5 * (1 + std::cos(std::numbers::pi * (t - releaseFrom) / envelope.release));
    return level;
}

std::vector<int16_t> Render(const Recipe& recipe) {
    std::vector<double> mix(size_t(std::llround(recipe.length * kSampleRate)), 0.0);
    for (const Tone& tone : recipe.tones) AddTone(tone, mix);
    for (const Noise& noise : recipe.noises) AddNoise(noise, mix);
    double loudest = 0;
    for (double v : mix) loudest = std::max(loudest, std::abs(v));
    std::vector<int16_t> samples(mix.size(), 0);
    if (loudest == 0) return samples;
    // A peak of -6 dB puts the loudest sample near 16423; an all-silent mix returns zeros above,
    // so loudest is never 0 here.
    const double scale = 32767.0 * std::pow(10.0, recipe.peakDb / 20.0) / loudest;
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double v) { return int16_t(std::lround(v * scale)); });
    return samples;
}

}  // namespace vardolin
