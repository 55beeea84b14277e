// SPDX-License-Identifier: MIT
// The player's say over the sounds: on or off, the volume, M and --mute.
#include "sounds/sound_switch.h"

#include <algorithm>
#include <cmath>

namespace vardolin {

namespace {

// The span in decibels from volume 1 up to full volume; volume 0 lies outside it and is plain
// silence.
constexpr double kVolumeRangeDb = 40.0;

}  // namespace

double GainOfVolume(int volume) {
    volume = std::clamp(volume, kMinVolume, kMaxVolume);
    if (volume == kMinVolume) return 0.0;
    // Each step below 100 takes away 40/99 dB. For volume 100 that is 0 dB and a gain of 1; for
    // volume 1 it is 40 dB and 0.01; for volume 60 it is about 16.2 dB and a gain of about 0.156.
    const double belowFullDb = kVolumeRangeDb * (kMaxVolume - volume) / (kMaxVolume - 1);
    return std::pow(10.0, -belowFullDb / 20.0);
}

void SoundSwitch::Attach(SoundOutput* output) {
    output_ = output;
    if (output_) output_->SetGain(GainOfVolume(settings_.volume));
}

void SoundSwitch::Apply(SoundSettings settings) {
    settings.volume = std::clamp(settings.volume, kMinVolume, kMaxVolume);
    if (settings.on && !settings_.on) mutedForRun_ = false;
    // Unchanged settings neither reach the output nor call changed.
    if (settings == settings_) return;
    settings_ = settings;
    if (output_) output_->SetGain(GainOfVolume(settings_.volume));
    if (changed) changed(settings_);
}

void SoundSwitch::Toggle() {
    if (Audible()) {
        Apply({false, settings_.volume});
        return;
    }
    // This is needed when the sound is on but muted for the run: Apply would see equal settings,
    // return early and leave the mute in place.
    mutedForRun_ = false;
    Apply({true, settings_.volume});
}

void SoundSwitch::Play(Cue cue) {
    // A silenced cue calls neither started nor the output. A heard cue still calls started when no
    // output is attached.
    if (!Audible()) return;
    if (started) started(cue);
    if (output_) output_->Play(cue);
}

}  // namespace vardolin
