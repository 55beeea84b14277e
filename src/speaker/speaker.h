// SPDX-License-Identifier: MIT
// The sound output of the game's sound module: Qt Multimedia's sound effects, each cue's sample
// loaded once and played on a thread of their own, so that the game never waits on the sound
// system, and silent, after one line on standard error, where there is no sound device.
#pragma once

#include <QString>
#include <QThread>
#include <array>
#include <atomic>

#include "sounds/sound_player.h"

class QSoundEffect;

namespace vardolin {

class Speaker : public SoundOutput {
  public:
    // Starts loading the sounds of the folder behind the caller's back, and returns.
    explicit Speaker(const QString& soundFolder);
    ~Speaker() override;

    void Play(Cue cue) override;
    void SetGain(double gain) override;

  private:
    // On the sound thread.
    void Load(const QString& soundFolder);
    void LoadEffect(Cue cue, const QString& path);

    QThread thread_;
    QObject* home_ = nullptr;  // lives on the sound thread; the effects are its children
    std::array<QSoundEffect*, kCueFiles.size()> effects_{};  // each cue's loaded sample
    std::atomic<double> gain_{1.0};
};

}  // namespace vardolin
