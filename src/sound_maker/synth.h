// SPDX-License-Identifier: MIT
// A small synthesiser for the game's sounds: tones that glide in pitch and noise, each shaped by
// an envelope, mixed and brought to a set peak level as 16-bit samples. The same recipe gives the
// same samples on every run.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vardolin {

inline constexpr int kSampleRate = 44100;

// How a tone or a noise rises and falls: a straight rise from silence, then a fall by a factor of
// e every `decay` seconds (0: held), and a half-cosine fade to silence over its last `release`
// seconds, so that nothing in a sound starts or stops with a click.
struct Envelope {
    double attack = 0.002;
    double decay = 0.0;
    double release = 0.005;
};

// A tone whose pitch glides evenly (in octaves) from fromHz to toHz over its length. The
// overtones are the levels of the 2nd to 5th harmonics against the fundamental.
struct Tone {
    double start = 0;   // s from the start of the sound
    double length = 0;  // s
    double fromHz = 440;
    double toHz = 440;
    double level = 1;
    std::array<double, 4> overtones{};
    Envelope envelope;
};

// Noise softened by a one-pole low-pass filter: brightness 1 leaves it white, smaller values keep
// only its low rumble. Each noise draws from a generator of its own, started from its seed.
struct Noise {
    double start = 0;
    double length = 0;
    double level = 1;
    double brightness = 1;
    uint32_t seed = 1;
    Envelope envelope;
};

struct Recipe {
    double length = 0;   // s, the whole sound
    double peakDb = -6;  // the loudest sample, in dB below full scale
    std::vector<Tone> tones;
    std::vector<Noise> noises;
};

// The envelope's level t seconds into a tone or noise of the given length.
double EnvelopeAt(const Envelope& envelope, double t, double length);

// The sound as 16-bit samples at kSampleRate, its loudest sample at the recipe's peak.
std::vector<int16_t> Render(const Recipe& recipe);

}  // namespace vardolin
