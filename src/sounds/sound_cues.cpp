// SPDX-License-Identifier: MIT
// Which sound goes with which moment of a game, asked for once as the moment happens.
#include "sounds/sound_cues.h"

#include <algorithm>

namespace vardolin {

void SoundCues::PassDone(const GameState& g) {
    // The lock sequence of a settled piece follows right after this pass.
    if (!g.Landed) return;
    rowsBeforeLock_ = game_.Counts().rows;
    levelBeforeLock_ = g.Level;
}

void SoundCues::LockDone(const GameState& g) {
    player_.Play(Cue::Settle);
    const long long rows = game_.Counts().rows - rowsBeforeLock_;
    if (rows > 0) player_.Play(ClearCue(int(std::min(rows, 4LL))));
    if (g.Level > levelBeforeLock_) player_.Play(Cue::Level);
}

void SoundCues::GameOver(const GameState&) {
    player_.Play(Cue::GameOver);
}

void SoundCues::InputArriving(const Input&) {
    const GameState& g = game_.State();
    shapeBeforeInput_ = g.CurShape;
    playingBeforeInput_ = g.Playing;
    pausedBeforeInput_ = game_.Paused();
    levelBeforeInput_ = g.Level;
}

void SoundCues::InputTaken(const Input& input) {
    // Only what an input changed in a game in play is heard: a turn the well refused, a pause
    // with no game, or a start are silent.
    const GameState& g = game_.State();
    if (!playingBeforeInput_ || !g.Playing) return;
    switch (input.kind) {
        case InputKind::Press:
            if (g.CurShape != shapeBeforeInput_) player_.Play(Cue::Turn);
            break;
        case InputKind::Pause:
            if (game_.Paused() != pausedBeforeInput_)
                player_.Play(game_.Paused() ? Cue::Pause : Cue::Resume);
            break;
        case InputKind::SkipLevel:
            if (g.Level > levelBeforeInput_) player_.Play(Cue::Level);
            break;
        default:
            break;
    }
}

}  // namespace vardolin
