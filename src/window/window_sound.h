// SPDX-License-Identifier: MIT
// The game's sounds in the window: the cues of its game, the player's switch over them and its
// key, a frame log line for every sound started, and the sound module, loaded once the first
// frame is shown.
#pragma once

#include <QObject>
#include <QString>
#include <Qt>
#include <memory>
#include <thread>

#include "game/game.h"
#include "sounds/sound_cues.h"
#include "sounds/sound_player.h"
#include "sounds/sound_switch.h"
#include "window/frame_log.h"

class QWidget;

namespace vardolin {

// The key that turns the sound on and off at once; the window keeps it from the game.
inline constexpr int kSoundToggleKey = Qt::Key_M;

class WindowSound {
  public:
    // The cues of the game, through the switch; muted for this run when asked (--mute). The
    // toggle key works anywhere in the window.
    WindowSound(const Game& game, FrameLog& log, bool mute, QWidget* window);
    ~WindowSound();

    // What the window's game is watched by, for its sounds.
    GameObserver* Cues() { return &cues_; }
    // On or off and the volume: the M key, the Settings dialog, what is remembered.
    SoundSwitch& Switch() { return switch_; }

    // Loads the sound module with the sounds of the data directory, on a thread of its own, a
    // quarter of a second after the widget's first paint, so that neither the start-up nor the
    // play waits for any of it. A missing module is a game without sound, said once on standard
    // error.
    void OpenAfterFirstPaint(QWidget* widget, const QString& dataDirectory);
    // Plays through this output instead of the module's (tests).
    void UseOutput(std::unique_ptr<SoundOutput> output);

  private:
    void Open(const QString& dataDirectory);

    SoundSwitch switch_;
    SoundCues cues_;
    std::unique_ptr<SoundOutput> output_;
    // Where the loader hands the module back to the window's thread; a hand-over still on its
    // way when the window goes is dropped with it.
    QObject home_;
    std::thread loader_;
};

}  // namespace vardolin
