// SPDX-License-Identifier: MIT
// The recipes of the game's sounds, one a cue, and the writing of them into the data directory.
#pragma once

#include <filesystem>
#include <vector>

#include "sound_maker/synth.h"
#include "sounds/cues.h"

namespace vardolin {

// The longest any sound may last, and the longest for the sounds that come with every piece
// (its settle and its turns), which must never crowd the play.
inline constexpr double kLongestSound = 0.5;
inline constexpr double kLongestFrequentSound = 0.1;

struct SoundEffect {
    Cue cue;
    Recipe recipe;
};

// Every cue's sound, in the order of the cues.
const std::vector<SoundEffect>& SoundEffects();

// Writes every sound as CUE-FILE into the folder (which must exist).
void WriteSounds(const std::filesystem::path& folder);

}  // namespace vardolin
