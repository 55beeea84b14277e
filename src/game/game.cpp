// SPDX-License-Identifier: MIT
// The one owner of a game: inputs through one door, the steps of a game, its pause and clock.
#include "game/game.h"

#include "game/labels.h"
#include "game/player_input.h"

namespace vardolin {

// The state and clock are moved in; the controls and view are held by reference and must outlive
// the game.
Game::Game(GameState state, GameClock clock, GameControls& controls, GameView& view, int passRate)
    : g_(std::move(state)),
      clock_(std::move(clock)),
      controls_(controls),
      view_(view),
      passRate_(passRate) {}

void Game::Handle(const Input& input) {
    // Observers see every input before and after it is handled, even one that changes nothing,
    // such as Start during a game.
    for (GameObserver* o : observers_) o->InputArriving(input);
    switch (input.kind) {
        case InputKind::Press:
            KeyDown(g_, input.code);
            break;
        case InputKind::Release:
            KeyUp(g_);
            break;
        case InputKind::Pause:
            PauseCommand(g_, paused_, controls_);
            break;
        case InputKind::SkipLevel:
            SkipLevel(g_, controls_);
            break;
        case InputKind::ShowNext:
            controls_.SetShowNextDown(input.on);
            break;
        case InputKind::Start:
            if (!g_.Playing) Start();
            break;
        case InputKind::Exit:
            // Once exiting_ is set, Pump no longer asks the autoplayer.
            g_.Playing = false;
            exiting_ = true;
            break;
    }
    for (GameObserver* o : observers_) o->InputTaken(input);
}

void Game::Start() {
    // Counts start again with every game, so Seconds and the clock begin at zero.
    counts_ = {};
    StartGame(g_, controls_, view_);
}

void Game::Pump() {
    // Autoplay is asked only while a game runs unpaused and no Exit has come.
    if (!exiting_ && g_.Playing && !paused_) AskAutoplay();
}

PassResult Game::Pass() {
    for (GameObserver* o : observers_) o->PassStarting(g_);
    const bool landed = MovePiece(g_, clock_, view_);
    ++counts_.passes;
    // The clock shows the game's own time, a second at a time.
    if (counts_.passes % passRate_ == 0) controls_.SetClockText(ClockText(Seconds()));
    for (GameObserver* o : observers_) o->PassDone(g_);
    // The lock sequence runs only for a settled piece; a next piece that does not fit still
    // counts, and the pass reports GameOver.
    if (!landed) return PassResult::Falling;
    const Lock lock = LockSequence(g_, controls_, view_);
    ++counts_.pieces;
    counts_.rows += lock.rows;
    for (GameObserver* o : observers_) o->LockDone(g_);
    return lock.fits ? PassResult::Locked : PassResult::GameOver;
}

void Game::End() {
    EndGame(g_, view_);
    for (GameObserver* o : observers_) o->GameOver(g_);
    AskAutoplay();  // the player lets go of whatever key is still down
}

void Game::Abandon() {
    // Clears the pause and its toggle without telling the observers or the view.
    paused_ = false;
    controls_.ShowPaused(false);
    g_.Playing = false;
}

void Game::AskAutoplay() {
    if (!autoplay_) return;
    // The inputs are collected first, then handled in order through Handle, so observers see them
    // just like inputs from the keyboard.
    autoplayInputs_.clear();
    autoplay_(g_, autoplayInputs_);
    for (const Input& input : autoplayInputs_) Handle(input);
}

}  // namespace vardolin
