// SPDX-License-Identifier: MIT
// The narrow doors between the game's moments and the speakers: a player that is asked to play
// a cue, and the output that makes the sounds heard, which the window loads as a module of its
// own so that the sound system's libraries cost the start-up nothing.
#pragma once

#include "sounds/cues.h"

namespace vardolin {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Starts the cue's sound at once and returns; a sound still playing may be cut short.
    virtual void Play(Cue cue) = 0;
};

// What makes the sounds heard: its sounds are loaded once, and it never keeps the caller waiting
// on the sound system, nor stops the game where there is no sound device.
class SoundOutput : public SoundPlayer {
  public:
    // The loudness of every sound, 0 (silent) to 1 (as the file holds it).
    virtual void SetGain(double gain) = 0;
};

// The one function the sound module exports: opens the output for the sound files in the given
// directory (UTF-8). It returns at once; loading and finding a device go on behind it.
using OpenSoundOutput = SoundOutput* (*)(const char* soundDirectory);
inline constexpr const char* kOpenSoundOutputName = "VardolinOpenSoundOutput";

}  // namespace vardolin
