// SPDX-License-Identifier: MIT
// The recipes of the game's sounds. They are soft tones of the C major scale with a few
// overtones, so that sounds that meet (a settle, a clear and a new level at one lock) agree with
// each other, and quiet enough to be heard under the player's own music.
#include "sound_maker/sound_effects.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "sound_maker/wav_file.h"

namespace vardolin {

namespace {

// Pitches of the notes the sounds use, in Hz.
constexpr double kC4 = 261.63, kE4 = 329.63, kG4 = 392.00, kB3 = 246.94;
constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kA5 = 880.00;
constexpr double kC6 = 1046.50, kD6 = 1174.66, kE6 = 1318.51, kG6 = 1567.98;

// A soft, round note: a quick rise, then it fades.
Tone Note(double start, double length, double hz, double level, double decay) {
    Tone tone;
    tone.start = start;
    tone.length = length;
    tone.fromHz = tone.toHz = hz;
    tone.level = level;
    tone.overtones = {0.25, 0.08, 0.03, 0};
    tone.envelope = {0.004, decay, 0.04};
    return tone;
}

// The breath of air that sweeps under a clear: soft noise that swells and fades.
Noise Sweep(double length, double level, double brightness, uint32_t seed) {
    return {0, length, level, brightness, seed, {length * 0.3, length * 0.35, length * 0.3}};
}

Recipe Settle() {
    // A soft thud: a low tone falling in pitch under a short, dull knock of noise.
    Tone thud{0, 0.07, 170, 95, 1, {0.3, 0.1, 0, 0}, {0.002, 0.025, 0.012}};
    Noise knock{0, 0.03, 0.35, 0.15, 7, {0.0005, 0.008, 0.006}};
    return {0.07, -9, {thud}, {knock}};
}

Recipe Turn() {
    // A light tick that glides up a little.
    Tone tick{0, 0.045, 1400, 1750, 1, {0.15, 0, 0, 0}, {0.0015, 0.012, 0.008}};
    return {0.045, -15, {tick}, {}};
}

// One to four rows: as many rising notes of the chord, a little closer together the more rows.
Recipe Clear(int rows) {
    const double notes[4][4] = {{kG5}, {kE5, kA5}, {kC5, kE5, kG5}, {kC5, kE5, kG5, kC6}};
    const double gap[4] = {0, 0.08, 0.07, 0.06};
    const double length[4] = {0.22, 0.30, 0.38, 0.48};
    Recipe recipe{length[rows - 1], rows == 4 ? -6.0 : -7.5, {}, {}};
    for (int i = 0; i < rows; ++i) {
        const double start = gap[rows - 1] * i;
        recipe.tones.push_back(Note(start, recipe.length - start, notes[rows - 1][i], 1, 0.09));
    }
    recipe.noises.push_back(
        Sweep(0.12 + 0.04 * rows, 0.25, 0.3 + 0.1 * rows, 11u + unsigned(rows)));
    if (rows == 4) {
        // Four rows at once shimmer: a high chord, two of its notes a few hertz apart, rings on
        // over the last notes.
        for (const double hz : {kC6 + 2.5, kE6, kG6}) {
            Tone shimmer = Note(0.18, 0.30, hz, 0.35, 0.16);
            shimmer.envelope.attack = 0.03;
            recipe.tones.push_back(shimmer);
        }
    }
    return recipe;
}

Recipe Level() {
    // A rising sweep, then a bright two-note chime.
    Tone rise{0, 0.16, kG4, kG5, 0.6, {0.2, 0, 0, 0}, {0.06, 0, 0.03}};
    Recipe recipe{0.45, -7, {rise}, {}};
    recipe.tones.push_back(Note(0.15, 0.30, kG5, 1, 0.12));
    recipe.tones.push_back(Note(0.15, 0.30, kD6, 0.7, 0.10));
    return recipe;
}

Recipe GameOver() {
    // Three falling notes of a mellow, hollow tone (odd harmonics), the last sinking a little.
    Recipe recipe{0.5, -8, {}, {}};
    const double pitches[3] = {kG4, kE4, kC4};
    for (int i = 0; i < 3; ++i) {
        Tone note = Note(0.15 * i, i == 2 ? 0.2 : 0.17, pitches[i], 1, 0.12);
        note.overtones = {0, 0.3, 0, 0.15};
        note.envelope = {0.006, 0.12, 0.05};
        if (i == 2) note.toHz = kB3;
        recipe.tones.push_back(note);
    }
    return recipe;
}

// Pause steps down, resume steps up: the same two quiet notes either way.
Recipe TwoSteps(double first, double second) {
    Tone a = Note(0, 0.07, first, 1, 0.04);
    Tone b = Note(0.06, 0.08, second, 1, 0.04);
    for (Tone* t : {&a, &b}) {
        t->overtones = {0.1, 0, 0, 0};
        t->envelope = {0.003, 0.04, 0.02};
    }
    return {0.14, -12, {a, b}, {}};
}

}  // namespace

const std::vector<SoundEffect>& SoundEffects() {
    static const std::vector<SoundEffect> effects = {
        {Cue::Settle, Settle()},
        {Cue::Turn, Turn()},
        {Cue::Clear1, Clear(1)},
        {Cue::Clear2, Clear(2)},
        {Cue::Clear3, Clear(3)},
        {Cue::Clear4, Clear(4)},
        {Cue::Level, Level()},
        {Cue::GameOver, GameOver()},
        {Cue::Pause, TwoSteps(kE5, kC5)},
        {Cue::Resume, TwoSteps(kC5, kE5)},
    };
    return effects;
}

void WriteSounds(const std::filesystem::path& folder) {
    for (const SoundEffect& effect : SoundEffects()) {
        const std::filesystem::path path = folder / CueEntry(effect.cue).file;
        const std::string bytes = WavBytes(Render(effect.recipe), kSampleRate);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush()) throw std::runtime_error(path.string() + ": cannot be written");
    }
}

}  // namespace vardolin
