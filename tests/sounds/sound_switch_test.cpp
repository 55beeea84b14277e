// SPDX-License-Identifier: MIT
// The player's say over the sounds: a cue reaches the output only while the sound is on and the
// run is not muted; M, the settings and --mute each do what the player expects; the volume
// becomes a gain an ear hears as even steps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "sounds/sound_switch.h"

namespace vardolin {
namespace {

class FakeOutput : public SoundOutput {
  public:
    void Play(Cue cue) override { played.push_back(cue); }
    void SetGain(double g) override { gain = g; }
    std::vector<Cue> played;
    double gain = -1;
};

class Switch : public ::testing::Test {
  protected:
    Switch() {
        sound.Attach(&output);
        sound.started = [this](Cue cue) { started.push_back(cue); };
        sound.changed = [this](const SoundSettings& s) { saved = s; };
    }
    // Whether a cue played now reaches the output (and is told to the frame log).
    bool Heard() {
        const size_t before = output.played.size();
        sound.Play(Cue::Turn);
        EXPECT_EQ(output.played.size(), started.size());
        return output.played.size() > before;
    }
    FakeOutput output;
    SoundSwitch sound;
    std::vector<Cue> started;
    std::optional<SoundSettings> saved;
};

TEST_F(Switch, ANewPlayerHearsTheSoundsBelowFullLoudness) {
    EXPECT_TRUE(Heard());
    EXPECT_EQ(sound.Settings(), (SoundSettings{true, kDefaultVolume}));
    EXPECT_GT(output.gain, 0.0);
    EXPECT_LT(output.gain, 0.5);
}

TEST_F(Switch, MTurnsTheSoundOffAndOnAtOnceAndTheChangeIsKept) {
    sound.Toggle();
    EXPECT_FALSE(Heard());
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->on);
    sound.Toggle();
    EXPECT_TRUE(Heard());
    EXPECT_TRUE(saved->on);
    EXPECT_EQ(saved->volume, kDefaultVolume);
}

TEST_F(Switch, MuteSilencesOneRunWithoutChangingWhatIsKept) {
    sound.MuteForThisRun();
    EXPECT_FALSE(Heard());
    EXPECT_TRUE(sound.Settings().on);
    // The remembered settings, applied at start-up, do not undo it; a new volume does not either.
    sound.Apply({true, kDefaultVolume});
    sound.Apply({true, 30});
    EXPECT_FALSE(Heard());
    EXPECT_EQ(saved, (SoundSettings{true, 30}));
    // M brings the sound back, and nothing new needs keeping for it.
    saved.reset();
    sound.Toggle();
    EXPECT_TRUE(Heard());
    EXPECT_FALSE(saved);
}

TEST_F(Switch, TurningTheSoundOnInTheSettingsEndsAMute) {
    sound.MuteForThisRun();
    sound.Apply({false, 50});
    sound.Apply({true, 50});
    EXPECT_TRUE(Heard());
}

TEST_F(Switch, TheVolumeFollowsTheSettingsAndStaysInItsRange) {
    sound.Apply({true, 100});
    EXPECT_DOUBLE_EQ(output.gain, 1.0);
    sound.Apply({true, 0});
    EXPECT_EQ(output.gain, 0.0);
    sound.Apply({true, 250});
    EXPECT_EQ(sound.Settings().volume, kMaxVolume);
    sound.Apply({true, -5});
    EXPECT_EQ(sound.Settings().volume, kMinVolume);
    // An output attached later starts at the chosen volume.
    sound.Apply({true, 40});
    FakeOutput later;
    sound.Attach(&later);
    EXPECT_DOUBLE_EQ(later.gain, GainOfVolume(40));
}

TEST(SoundVolume, EachStepIsTheSameNumberOfDecibels) {
    EXPECT_EQ(GainOfVolume(0), 0.0);
    EXPECT_NEAR(20 * std::log10(GainOfVolume(1)), -40.0, 1e-9);
    EXPECT_DOUBLE_EQ(GainOfVolume(100), 1.0);
    const double step = 20 * std::log10(GainOfVolume(51) / GainOfVolume(50));
    for (int v = 1; v < 100; ++v)
        EXPECT_NEAR(20 * std::log10(GainOfVolume(v + 1) / GainOfVolume(v)), step, 1e-9) << v;
}

TEST(SoundSwitchAlone, CuesWithNoOutputYetGoNowhere) {
    SoundSwitch sound;
    std::vector<Cue> started;
    sound.started = [&started](Cue cue) { started.push_back(cue); };
    sound.Play(Cue::Settle);  // the module is still loading, or there is none
    EXPECT_EQ(started, std::vector<Cue>{Cue::Settle});
}

}  // namespace
}  // namespace vardolin
