// SPDX-License-Identifier: MIT
// The player's say over the sounds: on or off and a volume, kept as settings the window applies
// at any time, the M key's toggle, and --mute for one run; between the game's cues and the
// output, so that a silenced cue never reaches the speakers.
#pragma once

#include <functional>

#include "sounds/sound_player.h"

namespace vardolin {

// The volume runs from 0 to 100; a new player hears the sounds well below full loudness.
inline constexpr int kMinVolume = 0;
inline constexpr int kMaxVolume = 100;
inline constexpr int kDefaultVolume = 60;

// What the player chose, and what is remembered between runs.
struct SoundSettings {
    bool on = true;
    int volume = kDefaultVolume;
    bool operator==(const SoundSettings&) const = default;
};

// The gain of a volume: 0 is silent, 100 the files' own level, and every step between the same
// number of decibels (40 dB from 1 to 100), the way an ear hears loudness.
double GainOfVolume(int volume);

class SoundSwitch : public SoundPlayer {
  public:
    // The output the cues go to, once it is there (none: the cues go nowhere).
    void Attach(SoundOutput* output);

    // The player's settings, from the Settings dialog or from what was remembered. Turning the
    // sound on this way also ends a --mute.
    void Apply(SoundSettings settings);
    const SoundSettings& Settings() const { return settings_; }
    // --mute: no sound this run, until the player turns it on; the settings stay as they were.
    void MuteForThisRun() { mutedForRun_ = true; }
    // Whether a cue is heard now.
    bool Audible() const { return settings_.on && !mutedForRun_; }
    // The M key: the sound off when it is heard, else on.
    void Toggle();

    // A cue goes to the output only while the sound is heard.
    void Play(Cue cue) override;

    // Called for every cue that was started (for the frame log).
    std::function<void(Cue)> started;
    // Called when the settings have changed (for whoever remembers them).
    std::function<void(const SoundSettings&)> changed;

  private:
    SoundOutput* output_ = nullptr;
    SoundSettings settings_;
    bool mutedForRun_ = false;
};

}  // namespace vardolin
